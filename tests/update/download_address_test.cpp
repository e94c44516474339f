/*
 * Checks DownloadAddress, which joins a folder URL and a file name into one download address, or
 * gives no value when the name names no file. Valid rows compare the encoded result byte for byte,
 * then strip the file name to get the folder back, so whatever the name holds stays inside one
 * path segment of that folder. Invalid rows cover empty and dot names, including names that only
 * become dots once tabs and line breaks are dropped, and a folder that lacks its final slash.
 */
#include "update/download_address.h"

#include <QTest>

using namespace Qt::StringLiterals;
using sorvanta::update::DownloadAddress;

class DownloadAddressTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void nameBecomesOneSegmentOfTheFolder_data();
    void nameBecomesOneSegmentOfTheFolder();
    void namesThatNameNoFileGiveNoAddress_data();
    void namesThatNameNoFileGiveNoAddress();
};

void DownloadAddressTest::nameBecomesOneSegmentOfTheFolder_data() {
    QTest::addColumn<QByteArray>("folder");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("address");

    const QByteArray folder = "https://updates.sorvanta.example/u/UpData/Dravelin/";
    QTest::addRow("plain name") << folder << u"Setup.exe"_s << folder + "Setup.exe";
    // The slash becomes %2F, so it cannot open a subfolder.
    QTest::addRow("slash") << folder << u"a/b.exe"_s << folder + "a%2Fb.exe";
    QTest::addRow("climbing out") << folder << u"../../etc/passwd"_s
                                  << folder + "..%2F..%2Fetc%2Fpasswd";
    QTest::addRow("query") << folder << u"x.exe?evil=1"_s << folder + "x.exe%3Fevil%3D1";
    QTest::addRow("fragment") << folder << u"x.exe#frag"_s << folder + "x.exe%23frag";
    QTest::addRow("Chinese characters")
        << folder << u"新版本.exe"_s << folder + "%E6%96%B0%E7%89%88%E6%9C%AC.exe";
    QTest::addRow("space") << folder << u"Setup 2.exe"_s << folder + "Setup%202.exe";
    // A browser drops tabs and line breaks from an address it is handed.
    QTest::addRow("line break behind the name") << folder << u"a.exe\r\n"_s << folder + "a.exe";
    QTest::addRow("tabs and line breaks inside the name")
        << folder << u"\tSe\rtup\n.exe\t"_s << folder + "Setup.exe";
    QTest::addRow("other white space stays")
        << folder << u" a\u3000b\v.exe"_s << folder + "%20a%E3%80%80b%0B.exe";
    // The percent sign itself is encoded as %25, so %2e%2e stays text and is never read as two
    // dots.
    QTest::addRow("encoded dots stay literal") << folder << u"%2e%2e"_s << folder + "%252e%252e";
    QTest::addRow("backslashes") << folder << u"\\..\\x"_s << folder + "%5C..%5Cx";
    QTest::addRow("another host") << folder << u"https://evil.example/x"_s
                                  << folder + "https%3A%2F%2Fevil.example%2Fx";
    // Only . and .. exactly are path steps; three dots are an ordinary name and pass through
    // unencoded.
    QTest::addRow("three dots are a name") << folder << u"..."_s << folder + "...";
    QTest::addRow("local test server")
        << QByteArray("http://127.0.0.1:8080/u/UpData/Dravelin/") << u"a.exe"_s
        << QByteArray("http://127.0.0.1:8080/u/UpData/Dravelin/a.exe");
}

void DownloadAddressTest::nameBecomesOneSegmentOfTheFolder() {
    QFETCH(QByteArray, folder);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, address);

    // StrictMode makes fromEncoded reject a malformed folder rather than repair it, so each row
    // starts from exactly the bytes it gives.
    const auto result = DownloadAddress(QUrl::fromEncoded(folder, QUrl::StrictMode), fileName);
    QVERIFY(result.has_value());
    QCOMPARE(result->toEncoded(), address);
    // RemoveFilename drops everything after the last slash; getting the folder back shows the name
    // added no slash, as when a%2Fb.exe is removed whole.
    QCOMPARE(result->adjusted(QUrl::RemoveFilename).toEncoded(), folder);
}

void DownloadAddressTest::namesThatNameNoFileGiveNoAddress_data() {
    QTest::addColumn<QByteArray>("folder");
    QTest::addColumn<QString>("fileName");

    const QByteArray folder = "https://updates.sorvanta.example/u/UpData/Dravelin/";
    QTest::addRow("empty") << folder << QString();
    QTest::addRow("dot") << folder << u"."_s;
    QTest::addRow("two dots") << folder << u".."_s;
    QTest::addRow("line break only") << folder << u"\r\n"_s;
    // Line breaks are dropped before the dot check, so ..\r\n reduces to .. and is refused the
    // same way.
    QTest::addRow("two dots and a line break") << folder << u"..\r\n"_s;
    // Without the trailing slash, the folder's last segment would read as a file name, and the
    // test expects no address then.
    QTest::addRow("folder without its slash")
        << QByteArray("https://updates.sorvanta.example/u/UpData/Dravelin") << u"a.exe"_s;
}

void DownloadAddressTest::namesThatNameNoFileGiveNoAddress() {
    QFETCH(QByteArray, folder);
    QFETCH(QString, fileName);
    QVERIFY(!DownloadAddress(QUrl::fromEncoded(folder, QUrl::StrictMode), fileName).has_value());
}

// No application object is needed, since only URL handling runs.
QTEST_APPLESS_MAIN(DownloadAddressTest)
#include "download_address_test.moc"
