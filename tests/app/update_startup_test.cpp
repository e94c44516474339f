// Start-up of the program with its real update check (network fetch and message box) against
// a server of the test's own, run in the application's real event loop. Only the wiring is
// checked here; what the notice says and what is offered is the update check's own business.
#include "app/program.h"
#include "app/update_startup_check.h"
#include "event_loop.h"
#include "fake_url_opener.h"
#include "notice_server.h"
#include "ui/main_window/window_driver.h" // tests/ on the include path
#include "update/message_box_prompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using sorvanta::app::Program;
using sorvanta::app::UpdateStartupCheck;
using sorvanta::app::testing::kGaveUp;
using sorvanta::app::testing::RunEventLoop;
using sorvanta::ui::SystemSettings;
using sorvanta::ui::testing::FixedSettings;
using sorvanta::ui::testing::TextOf;
using sorvanta::update::MessageBoxPrompt;
using sorvanta::update::VersionNumbers;
using sorvanta::update::testing::CannedResponse;
using sorvanta::update::testing::FakeUrlOpener;
using sorvanta::update::testing::NoticeServer;
using sorvanta::update::testing::RefusingPort;

Q_DECLARE_METATYPE(CannedResponse)

namespace {

constexpr VersionNumbers kVersion{18, 12, 18};

// How the test answers the prompt.
enum class Answer { Ok, Cancel, CloseBox };

// Status with which a test's own loop ends once the main window is on screen.
constexpr int kShown = 7;

// The program with the update check pointed at `folder`; `opener` stands in for the browser.
std::unique_ptr<Program> MakeProgram(const QUrl& folder, FakeUrlOpener*& opener,
                                     std::chrono::milliseconds limit,
                                     SystemSettings settings = FixedSettings()) {
    auto ownedOpener = std::make_unique<FakeUrlOpener>();
    opener = ownedOpener.get();
    return std::make_unique<Program>(
        std::make_unique<UpdateStartupCheck>(folder, kVersion, std::make_unique<MessageBoxPrompt>(),
                                             std::move(ownedOpener), limit),
        std::move(settings));
}

QMessageBox* OpenPrompt() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box != nullptr && box->isVisible() ? box : nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Answer)

class UpdateStartupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startUpAgainstTheServer_data();
    void startUpAgainstTheServer();
    void quitWhileTheNoticeIsAwaitedEndsCleanly();
    void theLimitCountsFromTheRequest();
};

void UpdateStartupTest::startUpAgainstTheServer_data() {
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<CannedResponse>("response");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("expectPrompt");
    QTest::addColumn<QByteArray>("expectedFile"); // null: nothing opened

    const auto notice = [](const char* version, int delayMs = 0) {
        CannedResponse response = CannedResponse::text(u"版本号：v"_s.toUtf8() + version +
                                                       u" \r\n文件名：Sorvanta.exe"_s.toUtf8());
        response.delayMs = delayMs;
        return response;
    };
    QTest::addRow("same version") << false << notice("18.12.18") << Answer::Ok << false
                                  << QByteArray();
    QTest::addRow("newer version, OK")
        << false << notice("18.12.19") << Answer::Ok << true << QByteArray("Sorvanta.exe");
    QTest::addRow("newer version, Cancel")
        << false << notice("18.12.19") << Answer::Cancel << true << QByteArray();
    QTest::addRow("newer version, prompt closed")
        << false << notice("18.12.19") << Answer::CloseBox << true << QByteArray();
    // Long after the window's own start-up is over, but within the limit.
    QTest::addRow("newer version answered late, OK")
        << false << notice("18.12.19", 1500) << Answer::Ok << true << QByteArray("Sorvanta.exe");
    QTest::addRow("connection refused")
        << true << CannedResponse() << Answer::Ok << false << QByteArray();
}

void UpdateStartupTest::startUpAgainstTheServer() {
    QFETCH(bool, refuse);
    QFETCH(CannedResponse, response);
    QFETCH(Answer, answer);
    QFETCH(bool, expectPrompt);
    QFETCH(QByteArray, expectedFile);

    NoticeServer server;
    QVERIFY(server.listen());
    server.serveNotice(response);
    const RefusingPort refusing;
    FakeUrlOpener* opener = nullptr;
    const auto program =
        MakeProgram(refuse ? refusing.folderUrl() : server.folderUrl(), opener, 10s);

    program->Start();
    QVERIFY(!program->Window().isVisible());
    bool prompted = false;
    bool shownBeforeAnswer = false;
    const int status = RunEventLoop([&] {
        if (QMessageBox* box = OpenPrompt(); box != nullptr && !prompted) {
            prompted = true;
            shownBeforeAnswer = program->Window().isVisible();
            switch (answer) {
            case Answer::Ok:
                box->button(QMessageBox::Ok)->click();
                break;
            case Answer::Cancel:
                box->button(QMessageBox::Cancel)->click();
                break;
            case Answer::CloseBox:
                box->close();
                break;
            }
        }
        if (program->Window().isVisible()) {
            QCoreApplication::exit(kShown);
        }
    });

    // A Cancel that ended the program would end the loop with 0 and the window hidden.
    QVERIFY2(status != kGaveUp, "start-up never ended");
    QCOMPARE(status, kShown);
    QCOMPARE(prompted, expectPrompt);
    QVERIFY2(!shownBeforeAnswer, "the main window came up before the question was answered");
    QCOMPARE(TextOf(program->Window(), u"Text_Result"), u"2.031"_s);
    if (expectedFile.isNull()) {
        QVERIFY(opener->opened().isEmpty());
    } else {
        QCOMPARE(opener->opened(), QList{server.url(NoticeServer::folderPath() + expectedFile)});
    }
    QCOMPARE(server.requests().size(), refuse ? 0 : 1);
}

void UpdateStartupTest::quitWhileTheNoticeIsAwaitedEndsCleanly() {
    NoticeServer server;
    QVERIFY(server.listen());
    server.serveNotice(CannedResponse::hanging());
    FakeUrlOpener* opener = nullptr;
    {
        const auto program = MakeProgram(server.folderUrl(), opener, 10s);
        program->Start();
        // Quit once the request is with the server, well before the limit.
        const int status = RunEventLoop([&server] {
            if (!server.requests().isEmpty()) {
                QCoreApplication::quit();
            }
        });
        QCOMPARE(status, 0);
        QVERIFY(!program->Window().isVisible());
        QVERIFY(!program->Started());
        QCOMPARE(OpenPrompt(), nullptr);
    }
    // Nothing of the abandoned fetch comes back once the program is gone: the fetch hung up
    // as the program went, and whatever was queued before is handled in one pass.
    QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 0, 20000);
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::topLevelWidgets().size(), 0);
}

// The window's own start-up is made slower than the limit (a clock that takes its time to
// answer). Counted from the request, the limit is over once start-up is, so the window comes
// up with the first pass over the events; counted from anywhere later, it would not.
void UpdateStartupTest::theLimitCountsFromTheRequest() {
    NoticeServer server;
    QVERIFY(server.listen());
    server.serveNotice(CannedResponse::hanging());
    FakeUrlOpener* opener = nullptr;
    const auto program = MakeProgram(server.folderUrl(), opener, 200ms,
                                     SystemSettings{[] {
                                                        QThread::msleep(500);
                                                        return QDate(2024, 6, 2);
                                                    },
                                                    QLocale(QLocale::Chinese, QLocale::China)});
    program->Start();
    QVERIFY(!program->Window().isVisible());
    QCoreApplication::processEvents();
    QVERIFY2(program->Window().isVisible(), "not shown in the first pass after start-up");
    QCOMPARE(TextOf(program->Window(), u"Text_Result"), u"2.031"_s);
    QVERIFY(opener->opened().isEmpty());
}

QTEST_MAIN(UpdateStartupTest)
#include "update_startup_test.moc"
