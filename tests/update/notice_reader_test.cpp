/*
 * Table-driven checks of the plain text side of the update check. ReadNotice pulls the remote
 * version and file name out of a notice, or gives nothing when the presence marker is absent.
 * LocalVersionText writes this program's version numbers, and UpdatePromptTitle and
 * UpdatePromptText build the question shown to the user. Each _data method fills a table whose
 * rows are run one by one through the method of the same name.
 */
#include "update/notice_reader.h"
#include "update/prompt_text.h"

#include <QTest>

using namespace Qt::StringLiterals;
using sorvanta::update::LocalVersionText;
using sorvanta::update::ReadNotice;
using sorvanta::update::UpdatePromptText;
using sorvanta::update::UpdatePromptTitle;
using sorvanta::update::VersionNumbers;

class NoticeReaderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsTheNotice_data();
    void readsTheNotice();
    void textWithoutPresenceMarkerIsNoNotice_data();
    void textWithoutPresenceMarkerIsNoNotice();
    void writesTheLocalVersionText_data();
    void writesTheLocalVersionText();
    void promptTextJoinsItsPieces_data();
    void promptTextJoinsItsPieces();
};

void NoticeReaderTest::readsTheNotice_data() {
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("remoteVersion");
    QTest::addColumn<QString>("fileName");

    // The version field follows the presence marker with its full-width colon and a lower-case v.
    // A nine-character field such as 01.02.103 is read whole.
    QTest::addRow("example notice")
        << u"版本号：v01.02.103\r\n文件名：Setup.exe"_s << u"01.02.103"_s << u"Setup.exe"_s;
    // Spaces, tabs and line breaks inside the field are dropped, so the trailing space and the CR
    // LF never reach remoteVersion.
    QTest::addRow("eight characters and a space")
        << u"版本号：v01.02.03 \r\n文件名：Setup.exe"_s << u"01.02.03"_s << u"Setup.exe"_s;
    QTest::addRow("line break inside the field")
        << u"版本号：v01.02.03\r\n文件名：Setup.exe"_s << u"01.02.03"_s << u"Setup.exe"_s;
    QTest::addRow("line breaks inside a short field")
        << u"版本号：v1.0\r\n\r\n\r\n文件名：a.exe"_s << u"1.0"_s << u"a.exe"_s;
    QTest::addRow("space after the first point")
        << u"版本号：v01. 02.03\r\n文件名：a.exe"_s << u"01.02.03"_s << u"a.exe"_s;
    QTest::addRow("field beginning with a space")
        << u"版本号：v 01.02.03\r\n文件名：a.exe"_s << u"01.02.03"_s << u"a.exe"_s;
    QTest::addRow("tab anywhere in the field")
        << u"版本号：v01.\t02.03\r\n文件名：a.exe"_s << u"01.02.03"_s << u"a.exe"_s;
    // Only ASCII whitespace is dropped; the ideographic space U+3000 is kept in the version.
    QTest::addRow("full-width space stays")
        << u"版本号：v01.\u300002.03\r\n文件名：a.exe"_s << u"01.\u300002.03"_s << u"a.exe"_s;
    // When the text after the marker is not exactly the full-width colon and v, the field starts
    // at the fifth character from the marker. Here that is the v itself, which then stays in the
    // version.
    QTest::addRow("ASCII colon: field from the fifth character")
        << u"版本号:v01.02.03\r\n文件名：a.exe"_s << u"v01.02.03"_s << u"a.exe"_s;
    QTest::addRow("upper-case V: field from the fifth character")
        << u"版本号：V01.02.03\r\n文件名：a.exe"_s << u"V01.02.03"_s << u"a.exe"_s;
    // The file name runs from its marker to the end of the text (up to the length cap), with
    // nothing trimmed. A version marker with nothing after it gives an empty version.
    QTest::addRow("version marker last: empty version, name runs on")
        << u"文件名：a.exe\r\n版本号：v"_s << QString() << u"a.exe\r\n版本号：v"_s;
    QTest::addRow("short text after the marker") << u"版本号：v1.0"_s << u"1.0"_s << u"：v1.0"_s;
    // Without the file-name marker, the name is taken from the fourth character of the notice on.
    // Here that is the full-width colon.
    QTest::addRow("no file-name marker: name from the fourth character")
        << u"版本号：v01.02.04"_s << u"01.02.04"_s << u"：v01.02.04"_s;
    // The presence marker alone is still a notice: has_value is true, with both fields empty.
    QTest::addRow("only the presence marker") << u"版本号"_s << QString() << QString();
    QTest::addRow("name cut to fifty characters")
        << u"版本号：v01.02.04 \r\n文件名："_s + QString(60, u'x') << u"01.02.04"_s
        << QString(50, u'x');
    // U+20000 takes two UTF-16 code units, so 26 of them are 52 units. The cap at 50 units keeps
    // exactly 25 whole characters.
    QTest::addRow("fifty code units, not fifty characters")
        << u"版本号：v01.02.04 \r\n文件名："_s + u"\U00020000"_s.repeated(26) << u"01.02.04"_s
        << u"\U00020000"_s.repeated(25);
    QTest::addRow("entries in the other order, text around them")
        << u"说明\r\n文件名：b.exe\r\n版本号：v02.00.105\r\n"_s << u"02.00.105"_s
        << u"b.exe\r\n版本号：v02.00.105\r\n"_s;
    // Later markers are not searched for again; they simply become part of the file name.
    QTest::addRow("first occurrence of each marker counts")
        << u"版本号：v01.02.05 文件名：a.exe版本号：v09.09.09文件名：b.exe"_s << u"01.02.05"_s
        << u"a.exe版本号：v09.09.09文件名：b.exe"_s;
}

void NoticeReaderTest::readsTheNotice() {
    QFETCH(QString, notice);
    QFETCH(QString, remoteVersion);
    QFETCH(QString, fileName);

    const auto reading = ReadNotice(notice);
    QVERIFY(reading.has_value());
    QCOMPARE(reading->remoteVersion, remoteVersion);
    QCOMPARE(reading->fileName, fileName);
}

void NoticeReaderTest::textWithoutPresenceMarkerIsNoNotice_data() {
    QTest::addColumn<QString>("notice");

    // Each of these rows lacks the exact presence marker. That includes the shorter 版本 and the
    // traditional form 號, so ReadNotice must give nothing at all, not empty fields.
    QTest::addRow("empty") << QString();
    QTest::addRow("error page") << u"<html><body>404 Not Found</body></html>"_s;
    QTest::addRow("version in other words") << u"版本：v01.02.03\r\n文件名：a.exe"_s;
    QTest::addRow("markers in traditional characters") << u"版本號：v01.02.03"_s;
}

void NoticeReaderTest::textWithoutPresenceMarkerIsNoNotice() {
    QFETCH(QString, notice);
    QVERIFY(!ReadNotice(notice).has_value());
}

void NoticeReaderTest::writesTheLocalVersionText_data() {
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("text");

    // Each number is written with at least two digits, padding with a zero. Wider numbers such as
    // 105 or 65535 keep all their digits.
    QTest::addRow("1.2.3") << 1 << 2 << 3 << u"01.02.03"_s;
    QTest::addRow("12.3.45") << 12 << 3 << 45 << u"12.03.45"_s;
    QTest::addRow("10.0.5") << 10 << 0 << 5 << u"10.00.05"_s;
    QTest::addRow("2.0.105") << 2 << 0 << 105 << u"02.00.105"_s;
    QTest::addRow("0, 9 and 10") << 0 << 9 << 10 << u"00.09.10"_s;
    QTest::addRow("this program") << 18 << 12 << 18 << u"18.12.18"_s;
    QTest::addRow("largest numbers") << 65535 << 65535 << 65535 << u"65535.65535.65535"_s;
}

void NoticeReaderTest::writesTheLocalVersionText() {
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, revision);
    QFETCH(QString, text);

    // The int columns are narrowed to std::uint16_t, which holds every value in the table, up to
    // 65535.
    const VersionNumbers version{static_cast<std::uint16_t>(major),
                                 static_cast<std::uint16_t>(minor),
                                 static_cast<std::uint16_t>(revision)};
    QCOMPARE(LocalVersionText(version), text);
}

void NoticeReaderTest::promptTextJoinsItsPieces_data() {
    QTest::addColumn<QString>("remoteVersion");
    QTest::addColumn<QString>("text");

    QTest::addRow("a version")
        << u"18.12.19"_s
        << u"检测到新版本[ v18.12.19 ]！是否立即更新？\r\n[确定]立即下载新版本，[取消]下次再提醒。"_s;
    // An empty version still leaves the brackets and the v, giving "[ v ]".
    QTest::addRow("no version")
        << QString()
        << u"检测到新版本[ v ]！是否立即更新？\r\n[确定]立即下载新版本，[取消]下次再提醒。"_s;
}

void NoticeReaderTest::promptTextJoinsItsPieces() {
    QFETCH(QString, remoteVersion);
    QFETCH(QString, text);

    QCOMPARE(UpdatePromptTitle(), u"温馨提示"_s);
    QCOMPARE(UpdatePromptText(remoteVersion), text);
}

QTEST_APPLESS_MAIN(NoticeReaderTest)
#include "notice_reader_test.moc"
