/*
 * Starts the real MainWindow with its update check replaced by a lambda that runs UpdateChecker
 * against a local NoticeServer. It then checks that start-up finishes both the check and the
 * window's own computation, whatever the server does. Rows cover equal, newer and older versions,
 * a refused connection, a server that never answers, a 404, a redirect, a GB18030 body without a
 * charset, a notice without markers, and awkward file names. After each start-up the test checks
 * the question asked, the single address handed to the opener, and how many requests reached the
 * server.
 */
#include "fake_prompt.h"
#include "fake_url_opener.h"
#include "notice_server.h"
#include "ui/main_window/main_window.h"
#include "update/update_checker.h"

#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using sorvanta::ui::MainWindow;
using sorvanta::ui::SystemSettings;
using sorvanta::update::UpdateChecker;
using sorvanta::update::VersionNumbers;
using sorvanta::update::testing::CannedResponse;
using sorvanta::update::testing::FakePrompt;
using sorvanta::update::testing::FakeUrlOpener;
using sorvanta::update::testing::NoticeServer;
using sorvanta::update::testing::refusingFolderUrl;

// Lets CannedResponse serve as a QTest data column type.
Q_DECLARE_METATYPE(CannedResponse)

namespace {

// The program is version 18.12.18, which the notice writes as 18.12.18.
constexpr VersionNumbers kProgramVersion{18, 12, 18};

QString question(const QString& version) {
    return u"检测到新版本[ v"_s + version +
           u" ]！是否立即更新？\r\n[确定]立即下载新版本，[取消]下次再提醒。"_s;
}

// The single-argument CannedResponse::text sends the notice as UTF-8 bytes.
CannedResponse utf8Notice(const QString& text) {
    return CannedResponse::text(text.toUtf8());
}

} // namespace

// Start-up of the real main window with the update check pointed at a server of the test's own.
class UpdateStartupTest : public QObject {
    Q_OBJECT

private slots:
    void startUpRunsTheCheckAndFinishes_data();
    void startUpRunsTheCheckAndFinishes();
};

void UpdateStartupTest::startUpRunsTheCheckAndFinishes_data() {
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<CannedResponse>("response");
    QTest::addColumn<bool>("answer");
    // The test checks isNull rather than isEmpty, so rows pass the default-constructed none and
    // nothing for "expected absent".
    QTest::addColumn<QString>("expectedVersion"); // null: no question
    QTest::addColumn<QByteArray>("expectedFile"); // null: nothing opened

    const QString none;
    const QByteArray nothing;
    QTest::addRow("same version") << false
                                  << utf8Notice(u"版本号：v18.12.18 \r\n文件名：Sorvanta.exe"_s)
                                  << true << none << nothing;
    QTest::addRow("newer version, OK")
        << false << utf8Notice(u"版本号：v18.12.19 \r\n文件名：Sorvanta.exe"_s) << true
        << u"18.12.19"_s << QByteArray("Sorvanta.exe");
    QTest::addRow("newer version, Cancel")
        << false << utf8Notice(u"版本号：v18.12.19 \r\n文件名：Sorvanta.exe"_s) << false
        << u"18.12.19"_s << nothing;
    QTest::addRow("older version, OK")
        << false << utf8Notice(u"版本号：v18.12.17 \r\n文件名：Sorvanta.exe"_s) << true
        << u"18.12.17"_s << QByteArray("Sorvanta.exe");
    // The refused row never reaches the server, so the final request count expects 0 for it.
    QTest::addRow("connection refused") << true << CannedResponse() << true << none << nothing;
    // Even when the server never answers, the test asserts straight after Form_Load that the check
    // ran, so a hanging fetch must still end the check.
    QTest::addRow("server never answers")
        << false << CannedResponse::hanging() << true << none << nothing;

    // The body here is a valid newer notice, but under status 404 it must raise no question.
    CannedResponse notFound = utf8Notice(u"版本号：v18.12.19 \r\n文件名：Sorvanta.exe"_s);
    notFound.status = 404;
    notFound.reason = "Not Found";
    QTest::addRow("404 with a body") << false << notFound << true << none << nothing;
    // %PORT% becomes the test server's port: the other host name reaches the same server.
    QTest::addRow("redirect to another host")
        << false << CannedResponse::redirect("http://localhost:%PORT%/u/UpData/Dravelin/UpData.txt")
        << true << none << nothing;
    // "版本号：v18.12.19 \r\n文件名：新版.exe" in GB18030, sent without a charset.
    QTest::addRow("GB18030 notice")
        << false
        << CannedResponse::text("\xB0\xE6\xB1\xBE\xBA\xC5\xA3\xBAv18.12.19 \r\n"
                                "\xCE\xC4\xBC\xFE\xC3\xFB\xA3\xBA\xD0\xC2\xB0\xE6.exe",
                                "text/plain")
        << true << u"18.12.19"_s << QByteArray("%E6%96%B0%E7%89%88.exe");
    QTest::addRow("notice without markers")
        << false << utf8Notice(u"Sorvanta 18.12.19\r\nSorvanta.exe"_s) << true << none << nothing;

    const auto withName = [](const QString& name) {
        return utf8Notice(u"版本号：v18.12.19 \r\n文件名："_s + name);
    };
    // Each slash is percent-encoded, so the name cannot leave the folder in the opened address.
    QTest::addRow("file name with a slash")
        << false << withName(u"../../../etc/Sorvanta.exe"_s) << true << u"18.12.19"_s
        << QByteArray("..%2F..%2F..%2Fetc%2FSorvanta.exe");
    QTest::addRow("file name '..'")
        << false << withName(u".."_s) << true << u"18.12.19"_s << nothing;
    // '?', '=' and '#' are encoded, so the name cannot turn into a query or a fragment of the
    // address.
    QTest::addRow("file name with '?'") << false << withName(u"Sorvanta.exe?x=1"_s) << true
                                        << u"18.12.19"_s << QByteArray("Sorvanta.exe%3Fx%3D1");
    QTest::addRow("file name with '#'") << false << withName(u"Sorvanta.exe#x"_s) << true
                                        << u"18.12.19"_s << QByteArray("Sorvanta.exe%23x");
    // The space becomes %20, and the Chinese characters become UTF-8 escapes.
    QTest::addRow("file name in Chinese")
        << false << withName(u"视频监控 安装包.exe"_s) << true << u"18.12.19"_s
        << QByteArray("%E8%A7%86%E9%A2%91%E7%9B%91%E6%8E%A7%20%E5%AE%89%E8%A3%85%E5%8C%85.exe");
}

void UpdateStartupTest::startUpRunsTheCheckAndFinishes() {
    QFETCH(bool, refuse);
    QFETCH(CannedResponse, response);
    QFETCH(bool, answer);
    QFETCH(QString, expectedVersion);
    QFETCH(QByteArray, expectedFile);

    NoticeServer server;
    QVERIFY(server.listen());
    // The port is known only after listen(), so the redirect's Location header is completed here,
    // before the response is handed to the server.
    for (auto& header : response.headers) {
        header.second.replace("%PORT%", QByteArray::number(server.port()));
    }
    server.serveNotice(response);
    // refusingFolderUrl gives an address where the connection is refused, not the test server.
    const QUrl folder = refuse ? refusingFolderUrl() : server.folderUrl();

    FakePrompt prompt(answer);
    FakeUrlOpener opener;
    UpdateChecker checker(folder, kProgramVersion, prompt, opener);

    // The fixed date and the Chinese locale make the window's own computation fixed, which the
    // "2.031" comparison below relies on.
    MainWindow window(SystemSettings{[] { return QDate(2018, 12, 18); },
                                     QLocale(QLocale::Chinese, QLocale::China)});
    auto* result = window.findChild<QLineEdit*>(u"Text_Result"_s);
    QVERIFY(result != nullptr);
    bool checked = false;
    // The lambda captures checker, result and checked by reference, and all three outlive
    // Form_Load, which calls it.
    window.setUpdateCheck([&] {
        // Blanked here, the capacity can only come back from the computation after the check.
        result->clear();
        checker.CheckForUpdate();
        checked = true;
    });

    // Form_Load must call the update check synchronously, since checked and the result text are
    // asserted right after it.
    window.Form_Load();
    window.show();

    QVERIFY(checked);
    QCOMPARE(result->text(), u"2.031"_s);
    // The window must still be exposed after the check, including after a hanging fetch.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    if (expectedVersion.isNull()) {
        QVERIFY(prompt.questions().isEmpty());
    } else {
        QCOMPARE(prompt.questions().size(), 1);
        QCOMPARE(prompt.questions().first().title, u"温馨提示"_s);
        QCOMPARE(prompt.questions().first().text, question(expectedVersion));
    }
    if (expectedFile.isNull()) {
        QVERIFY(opener.opened().isEmpty());
    } else {
        QCOMPARE(opener.opened().size(), 1);
        QCOMPARE(opener.opened().first().toEncoded(),
                 "http://127.0.0.1:" + QByteArray::number(server.port()) + "/u/UpData/Dravelin/" +
                     expectedFile);
    }
    // Only the notice is ever asked for: no redirect away, no download by the program itself.
    QCOMPARE(server.requests().size(), refuse ? 0 : 1);
}

// QTEST_MAIN creates the application the widgets need.
QTEST_MAIN(UpdateStartupTest)
#include "tst_update_startup.moc"
