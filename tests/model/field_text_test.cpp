// One-line texts of a plan: the limit counts characters, not bytes or UTF-16 units; no line
// break or other control character; direction controls can be taken out of a text.
#include "model/field_text.h"

#include <QString>
#include <QTest>

using namespace sorvanta::model;
using namespace Qt::StringLiterals;

// Tests CheckFieldText and WithoutBidiControls through QTest data-driven pairs: each `_data` slot
// fills a table of rows, and its matching slot fetches one row at a time and compares the result.
// The declaration registers FieldProblem with Qt's meta-type system, which
// `QTest::addColumn<FieldProblem>` and `QFETCH` need before they can store the enum in a row.
Q_DECLARE_METATYPE(sorvanta::model::FieldProblem)

class FieldTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void checkFieldText_data() {
        // The column holds bytes rather than a QString, so rows can carry invalid UTF-8 that a
        // QString would replace on conversion.
        QTest::addColumn<QByteArray>("text"); // UTF-8, or bytes that are not
        QTest::addColumn<int>("most");
        QTest::addColumn<FieldProblem>("problem");
        QTest::addRow("empty") << QByteArray() << 1 << FieldProblem::None;
        // Four characters of three UTF-8 bytes each, twelve bytes in all, pass a limit of 4, so
        // the limit counts characters.
        QTest::addRow("Chinese at the limit") << u"华东物流"_s.toUtf8() << 4 << FieldProblem::None;
        QTest::addRow("one over") << u"华东物流园"_s.toUtf8() << 4 << FieldProblem::TooLong;
        // Each emoji is two UTF-16 units and four UTF-8 bytes, yet two of them meet a limit of 2.
        QTest::addRow("emoji count once") << u"😀😀"_s.toUtf8() << 2 << FieldProblem::None;
        QTest::addRow("a line feed") << QByteArray("a\nb") << 10 << FieldProblem::ControlCharacter;
        QTest::addRow("a tab") << QByteArray("a\tb") << 10 << FieldProblem::ControlCharacter;
        // The explicit length of 3 keeps the bytes after the NUL, which a plain C string would cut
        // off.
        QTest::addRow("a NUL") << QByteArray("a\0b", 3) << 10 << FieldProblem::ControlCharacter;
        QTest::addRow("DEL") << QByteArray("a\x7f") << 10 << FieldProblem::ControlCharacter;
        QTest::addRow("C1 next line")
            << u"a\u0085b"_s.toUtf8() << 10 << FieldProblem::ControlCharacter;
        QTest::addRow("line separator")
            << u"a\u2028b"_s.toUtf8() << 10 << FieldProblem::ControlCharacter;
        QTest::addRow("a right-to-left override")
            << u"\u202E右"_s.toUtf8() << 10 << FieldProblem::DirectionControl;
        QTest::addRow("a left-to-right embedding")
            << u"a\u202Ab"_s.toUtf8() << 10 << FieldProblem::DirectionControl;
        QTest::addRow("an isolate")
            << u"a\u2069"_s.toUtf8() << 10 << FieldProblem::DirectionControl;
        QTest::addRow("a direction mark is text")
            << u"a\u200Fb"_s.toUtf8() << 10 << FieldProblem::None;
        QTest::addRow("U+FFFF") << QByteArray("a\xEF\xBF\xBF") << 10 << FieldProblem::Noncharacter;
        QTest::addRow("U+FFFE") << QByteArray("\xEF\xBF\xBE") << 10 << FieldProblem::Noncharacter;
        QTest::addRow("U+FDD0") << QByteArray("\xEF\xB7\x90") << 10 << FieldProblem::Noncharacter;
        QTest::addRow("U+10FFFF") << QByteArray("\xF4\x8F\xBF\xBF") << 10
                                  << FieldProblem::Noncharacter;
        QTest::addRow("U+FFFD is text") << QByteArray("\xEF\xBF\xBD") << 10 << FieldProblem::None;
        // The text has four characters against a limit of 2, and TooLong is expected rather than
        // Noncharacter, so length is judged before the bad character.
        QTest::addRow("too long before a bad character")
            << u"\uFFFFabc"_s.toUtf8() << 2 << FieldProblem::TooLong;
        QTest::addRow("a lone continuation byte")
            << QByteArray("a\x80") << 10 << FieldProblem::NotUtf8;
        QTest::addRow("a surrogate in UTF-8")
            << QByteArray("\xED\xA0\x80") << 10 << FieldProblem::NotUtf8;
        QTest::addRow("an overlong slash") << QByteArray("\xC0\xAF") << 10 << FieldProblem::NotUtf8;
        QTest::addRow("cut inside a character")
            << QByteArray("\xE5\x8D") << 10 << FieldProblem::NotUtf8;
    }

    void checkFieldText() {
        QFETCH(QByteArray, text);
        QFETCH(int, most);
        QFETCH(FieldProblem, problem);
        // The view takes the array's own size, so embedded NUL bytes reach CheckFieldText.
        QCOMPARE(CheckFieldText(std::string_view(text.constData(), std::size_t(text.size())),
                                std::size_t(most)),
                 problem);
    }

    // The installer's note runs over several lines: a line feed ends one, and nothing else a
    // one-line text may not hold stands in it; its limit counts characters, so that a character
    // outside the first plane (an emoji, a CJK Extension B character) counts once.
    void checkSeveralLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("most");
        QTest::addColumn<FieldProblem>("problem");
        QTest::addRow("line feeds") << u"质保三年。\n\n含安装调试。"_s << 20 << FieldProblem::None;
        QTest::addRow("BEL") << u"质保\a三年"_s << 20 << FieldProblem::ControlCharacter;
        QTest::addRow("ESC") << u"\x1b[31m红"_s << 20 << FieldProblem::ControlCharacter;
        QTest::addRow("a carriage return")
            << u"质保\r\n三年"_s << 20 << FieldProblem::ControlCharacter;
        QTest::addRow("a tab") << u"质保\t三年"_s << 20 << FieldProblem::ControlCharacter;
        QTest::addRow("a paragraph separator")
            << u"质保\u2029三年"_s << 20 << FieldProblem::ControlCharacter;
        QTest::addRow("U+202E") << u"\u202E年三保质"_s << 20 << FieldProblem::DirectionControl;
        QTest::addRow("U+FFFF") << u"质保\uFFFF"_s << 20 << FieldProblem::Noncharacter;
        QTest::addRow("U+20000 at the limit")
            << u"\U00020000"_s.repeated(20) << 20 << FieldProblem::None;
        // 2000 emoji are 4000 UTF-16 units but only 2000 characters, so they meet the limit
        // exactly.
        QTest::addRow("emoji at the limit") << u"😀"_s.repeated(2000) << 2000 << FieldProblem::None;
        QTest::addRow("an emoji over") << u"😀"_s.repeated(2001) << 2000 << FieldProblem::TooLong;
        // 1000 pairs plus the final letter make 2001 characters, so the line feeds count toward
        // the limit; without them the text would pass.
        QTest::addRow("line feeds count")
            << u"a\n"_s.repeated(1000) + u"b"_s << 2000 << FieldProblem::TooLong;
    }

    void checkSeveralLines() {
        QFETCH(QString, text);
        QFETCH(int, most);
        QFETCH(FieldProblem, problem);
        // `toStdString` hands the text over as UTF-8, the same form as the byte rows of the
        // one-line test.
        QCOMPARE(CheckFieldText(text.toStdString(), std::size_t(most), TextLines::Several),
                 problem);
        // One line: a line feed alone is enough to refuse it.
        if (problem == FieldProblem::None && text.contains(u'\n')) {
            // Only rows that pass as several lines and hold a line feed are rechecked with the
            // one-line default.
            QCOMPARE(CheckFieldText(text.toStdString(), std::size_t(most)),
                     FieldProblem::ControlCharacter);
        }
    }

    void withoutBidiControls_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("without");
        QTest::addRow("override") << u"客户\u202Efdp.exe\u202C"_s << u"客户fdp.exe"_s;
        // U+200F is removed here, while the row "a direction mark is text" accepts it in
        // CheckFieldText. WithoutBidiControls therefore strips marks that the check lets through.
        QTest::addRow("isolates and marks") << u"\u2066a\u2069\u200Eb\u200F\u061C"_s << u"ab"_s;
        // Text with no direction control, including a character outside the first plane, comes
        // back unchanged.
        QTest::addRow("plain") << u"华东 😀"_s << u"华东 😀"_s;
    }

    void withoutBidiControls() {
        QFETCH(QString, text);
        QFETCH(QString, without);
        QCOMPARE(QString::fromStdString(WithoutBidiControls(text.toStdString())), without);
    }
};

QTEST_GUILESS_MAIN(FieldTextTest)
#include "field_text_test.moc"
