/*
 * Runs UpdateChecker end to end against a local NoticeServer, with a fake prompt and a fake URL
 * opener, for a range of local versions and notice texts. Each data row gives the local version
 * parts, the notice body, the prompt's canned answer, and the expected question and file tail,
 * where an empty value means nothing is expected. The test serves the notice, runs one
 * CheckForUpdate, and then reads what the fakes recorded. It also checks that the server saw
 * exactly one request.
 */
#include "fake_prompt.h"
#include "fake_url_opener.h"
#include "notice_server.h"
#include "update/update_checker.h"

#include <QTest>

using namespace Qt::StringLiterals;
using sorvanta::update::UpdateChecker;
using sorvanta::update::VersionNumbers;
using sorvanta::update::testing::CannedResponse;
using sorvanta::update::testing::FakePrompt;
using sorvanta::update::testing::FakeUrlOpener;
using sorvanta::update::testing::NoticeServer;

namespace {

// Builds the exact prompt text for a version fragment. The fragment is inserted as given, so rows
// can expect odd slices such as "01.02.03\r" or "v01.02.".
QString question(const QString& version) {
    return u"检测到新版本[ v"_s + version +
           u" ]！是否立即更新？\r\n[确定]立即下载新版本，[取消]下次再提醒。"_s;
}

} // namespace

class UpdateCheckerTest : public QObject {
    Q_OBJECT

private slots:
    void comparesWithTheLocalVersionAndOffersTheFile_data();
    void comparesWithTheLocalVersionAndOffersTheFile();
};

void UpdateCheckerTest::comparesWithTheLocalVersionAndOffersTheFile_data() {
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("expectedQuestion"); // empty: no question
    QTest::addColumn<QByteArray>("expectedFile");  // empty: nothing opened

    // Version 2.0.105 is written "02.00.105" in the notice and is treated as equal, so the local
    // parts are compared as two-digit fields, with longer numbers kept whole.
    QTest::addRow("same nine-character version")
        << 2 << 0 << 105 << u"版本号：v02.00.105\r\n文件名：Setup.exe"_s << true << QString()
        << QByteArray();
    QTest::addRow("same version padded with a space")
        << 1 << 2 << 3 << u"版本号：v01.02.03 \r\n文件名：Setup.exe"_s << true << QString()
        << QByteArray();
    // The spaces in this row and the next do not stop the versions matching, yet a space right
    // after the colon does. There, the question shows a slice that begins at the "v".
    QTest::addRow("space inside the field")
        << 1 << 2 << 3 << u"版本号：v01. 02.03\r\n文件名：Setup.exe"_s << true << QString()
        << QByteArray();
    QTest::addRow("space before the version")
        << 1 << 2 << 3 << u"版本号：v 01.02.03\r\n文件名：Setup.exe"_s << true << QString()
        << QByteArray();
    QTest::addRow("space behind the colon hides the marker")
        << 1 << 2 << 3 << u"版本号： v01. 02.03\r\n文件名：Setup.exe"_s << false
        << question(u"v01.02."_s) << QByteArray();
    QTest::addRow("line break inside the field, Cancel")
        << 1 << 2 << 3 << u"版本号：v01.02.03\r\n文件名：Setup.exe"_s << false
        << question(u"01.02.03\r"_s) << QByteArray();
    // An older notice still asks and opens its file, so any difference from the local version
    // counts, not only a higher one.
    QTest::addRow("older version, OK") << 1 << 2 << 3 << u"版本号：v01.02.02 \r\n文件名：Old.exe"_s
                                       << true << question(u"01.02.02"_s) << QByteArray("Old.exe");
    QTest::addRow("ASCII colon") << 1 << 2 << 3 << u"版本号:v01.02.03\r\n文件名：Setup.exe"_s
                                 << false << question(u"v01.02.03"_s) << QByteArray();
    // With the marker at the very end, the version text is empty, and a question is still asked.
    QTest::addRow("version marker last") << 1 << 2 << 3 << u"文件名：Setup.exe\r\n版本号：v"_s
                                         << false << question(QString()) << QByteArray();
    // Without the file-name marker, the opened name is built from the text after the version
    // marker, percent-encoded.
    QTest::addRow("OK without file-name marker")
        << 1 << 2 << 3 << u"版本号：v01.02.04"_s << true << question(u"01.02.04"_s)
        << QByteArray("%EF%BC%9Av01.02.04");
    // Slashes in the name are percent-encoded, so the opened address stays directly under the
    // folder.
    QTest::addRow("name that climbs out, OK")
        << 1 << 2 << 3 << u"版本号：v01.02.04 \r\n文件名：../../x.exe"_s << true
        << question(u"01.02.04"_s) << QByteArray("..%2F..%2Fx.exe");
    // The names ".." and the empty name open nothing, even though the user confirmed.
    QTest::addRow("name '..', OK: no download")
        << 1 << 2 << 3 << u"版本号：v01.02.04 \r\n文件名：.."_s << true << question(u"01.02.04"_s)
        << QByteArray();
    QTest::addRow("empty name, OK: no download")
        << 1 << 2 << 3 << u"版本号：v01.02.04 \r\n文件名："_s << true << question(u"01.02.04"_s)
        << QByteArray();
    // A notice lacking the version marker raises no question at all, whatever it claims.
    QTest::addRow("no presence marker") << 1 << 2 << 3 << u"版本：v09.09.09\r\n文件名：x.exe"_s
                                        << true << QString() << QByteArray();
}

void UpdateCheckerTest::comparesWithTheLocalVersionAndOffersTheFile() {
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, revision);
    QFETCH(QString, notice);
    QFETCH(bool, answer);
    QFETCH(QString, expectedQuestion);
    QFETCH(QByteArray, expectedFile);

    NoticeServer server;
    QVERIFY(server.listen());
    server.serveNotice(CannedResponse::text(notice.toUtf8()));
    FakePrompt prompt(answer);
    FakeUrlOpener opener;
    // VersionNumbers takes 16-bit parts, hence the casts from the int columns.
    const VersionNumbers local{static_cast<std::uint16_t>(major), static_cast<std::uint16_t>(minor),
                               static_cast<std::uint16_t>(revision)};

    // The fakes are read right after this returns, so the check must have asked and opened
    // everything before CheckForUpdate returns.
    UpdateChecker(server.folderUrl(), local, prompt, opener).CheckForUpdate();

    if (expectedQuestion.isEmpty()) {
        QVERIFY(prompt.questions().isEmpty());
    } else {
        QCOMPARE(prompt.questions().size(), 1);
        QCOMPARE(prompt.questions().first().title, u"温馨提示"_s);
        QCOMPARE(prompt.questions().first().text, expectedQuestion);
    }
    if (expectedFile.isEmpty()) {
        QVERIFY(opener.opened().isEmpty());
    } else {
        QCOMPARE(opener.opened().size(), 1);
        // The addresses are compared as encoded bytes, so the percent escapes in the rows must
        // match literally.
        QCOMPARE(opener.opened().first().toEncoded(),
                 server.folderUrl().toEncoded() + expectedFile);
    }
    // The check only reads the notice; the download is the browser's.
    QCOMPARE(server.requests().size(), 1);
}

QTEST_GUILESS_MAIN(UpdateCheckerTest)
#include "tst_update_checker.moc"
