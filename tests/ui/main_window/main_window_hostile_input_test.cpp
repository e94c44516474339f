// Whatever a user types or pastes into the two input boxes, the window keeps running and
// every figure it shows is either the one it showed before or a well-formed number.
#include "window_driver.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace sorvanta::ui::testing;

namespace {

// Accepted form of the capacity figure: optional minus, digits, optional fraction, then optionally
// a capital E with a sign and at least two digits, so "2.031" and "1E+40" match while "1e5" does
// not.
const QRegularExpression kPlainNumber(u"^-?[0-9]+(\\.[0-9]+)?(E[+-][0-9]{2,})?$"_s);
// The days box always has exactly one digit after the point, as in "7.4"; the disk count is digits
// only, as in "17".
const QRegularExpression kDays(u"^-?[0-9]+\\.[0-9]$"_s);
const QRegularExpression kWhole(u"^-?[0-9]+$"_s);

// The three output boxes read together, taken before each keystroke so a box left as it was passes
// whatever its text.
struct Figures {
    QString result, days, number;
};

Figures FiguresOf(const QWidget& window) {
    return {TextOf(window, u"Text_Result"), TextOf(window, u"Text_Days"),
            TextOf(window, u"Text_Number")};
}

// Each figure is unchanged or has the form its box always has.
void CheckFigures(const Figures& before, const Figures& now, const QString& typed) {
    // A figure passes when it equals the earlier one or matches its box's form; QFAIL here leaves
    // only the lambda, so callers must ask QTest::currentTestFailed afterwards.
    const auto check = [&](const QString& was, const QString& is, const QRegularExpression& form,
                           const char* box) {
        if (is != was && !form.match(is).hasMatch()) {
            // Both texts are cut to 80 characters so rows such as ten thousand digits still give a
            // readable failure message.
            QFAIL(qPrintable(u"%1 shows \"%2\" after typing \"%3\""_s.arg(
                QString::fromLatin1(box), is.left(80), typed.left(80))));
        }
    };
    check(before.result, now.result, kPlainNumber, "Text_Result");
    check(before.days, now.days, kDays, "Text_Days");
    check(before.number, now.number, kWhole, "Text_Number");
}

// One key with the character as its text. Qt Test's own key clicks know only Latin-1.
void TypeCharacter(QWidget* box, QChar character) {
    // Printable ASCII goes through QTest::keyClick; NUL and everything above 0x7F, including each
    // half of a surrogate pair, is sent as a raw press and release whose event text is that one
    // code unit.
    if (character.unicode() > 0 && character.unicode() < 0x80) {
        QTest::keyClick(box, character.toLatin1());
        return;
    }
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
    QApplication::sendEvent(box, &press);
    QApplication::sendEvent(box, &release);
}

} // namespace

class MainWindowHostileInputTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typedCharacterByCharacter_data() {
        QTest::addColumn<QString>("text");

        QTest::addRow("beyond a single") << u"1E39"_s;
        QTest::addRow("below a single") << u"1E-46"_s;
        QTest::addRow("beyond a double") << u"1E400"_s;
        QTest::addRow("huge exponent") << u"1E99999999999999999999"_s;
        QTest::addRow("negative zero") << u"-0"_s;
        QTest::addRow("lone separator") << u"."_s;
        QTest::addRow("signs and separators") << u"+-.-+E"_s;
        QTest::addRow("two separators") << u"1..2"_s;
        QTest::addRow("ten thousand digits") << QString(10000, u'9');
        QTest::addRow("long fraction") << QString(u"0." + QString(3000, u'0') + u"1");
        // The _s literal keeps its full length, so the NUL stays inside the text instead of ending
        // it.
        QTest::addRow("NUL bytes") << QString(u"1\u0000"
                                              "2"_s);
        QTest::addRow("unpaired high surrogate") << QString(u"1"_s + QChar(0xD800) + u"5"_s);
        QTest::addRow("unpaired low surrogate") << QString(QChar(0xDC00) + u"7"_s);
        QTest::addRow("right-to-left marks") << u"\u200F12\u202E.5"_s;
        QTest::addRow("full-width digits") << u"１２．５"_s;
        QTest::addRow("Arabic-Indic digits") << u"١٢٫٥"_s;
        QTest::addRow("words for numbers") << u"inf"_s;
        QTest::addRow("not a number") << u"NaN"_s;
        QTest::addRow("infinity sign") << u"∞"_s;
        QTest::addRow("hexadecimal") << u"0x1p3"_s;
        QTest::addRow("grouping") << u"1,000,000"_s;
        QTest::addRow("blanks") << u"  \t 4 \t "_s;
        QTest::addRow("emoji") << u"4😀"_s;
        QTest::addRow("negative capacity") << u"-123.456E2"_s;
        QTest::addRow("largest single") << u"3.4028234E38"_s;
        QTest::addRow("smallest denormal") << u"1.4E-45"_s;
    }

    void typedCharacterByCharacter() {
        QFETCH(QString, text);
        auto window = LoadedWindow();
        window->show();

        // Both input boxes get the same treatment: emptied, typed one code unit at a time with a
        // check after each, then set whole as a paste.
        for (const QStringView box : {u"Text_CapacityNum", u"Text_CapacityNums"}) {
            auto* edit = Find<QLineEdit>(*window, box);
            TypeInto(*window, box, QString());
            for (qsizetype i = 0; i < text.size(); ++i) {
                const Figures before = FiguresOf(*window);
                TypeCharacter(edit, text.at(i));
                CheckFigures(before, FiguresOf(*window), text.left(i + 1));
                // Stops at the first failure, since a failure inside the check lambda does not end
                // this function.
                if (QTest::currentTestFailed()) {
                    return;
                }
            }
            // The same text pasted whole, as one change.
            const Figures before = FiguresOf(*window);
            edit->setText(text);
            CheckFigures(before, FiguresOf(*window), text);
            if (QTest::currentTestFailed()) {
                return;
            }
        }

        // The window still answers: a list choice recomputes, and a plain capacity and disk
        // size give their figures again.
        Choose(*window, u"Combo_CameraNum", u"16"_s);
        // Only the form of the recovered figures is checked, not their values, because the hostile
        // text may have changed what the window last accepted.
        TypeInto(*window, u"Text_CapacityNum", u"1"_s);
        TypeInto(*window, u"Text_CapacityNums", u"1"_s);
        QVERIFY(kPlainNumber.match(TextOf(*window, u"Text_Result")).hasMatch());
        QVERIFY(kDays.match(TextOf(*window, u"Text_Days")).hasMatch());
        QVERIFY(kWhole.match(TextOf(*window, u"Text_Number")).hasMatch());
        QVERIFY(window->isVisible());
    }
};

QTEST_MAIN(MainWindowHostileInputTest)
#include "main_window_hostile_input_test.moc"
