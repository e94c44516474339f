// The real program, started as a user starts it, ends when its window is closed: also when
// the system's proxy settings name a proxy auto-config file whose server accepts the
// connection and never answers, so that the notice request is stuck in the proxy lookup for
// as long as the program runs. The window is closed by the close probe (close_probe.cpp),
// which the program loads through the environment. The update check's trace is off unless
// the environment turns it on.
#include <QList>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Until the window appears: the notice's whole time limit, on a busy machine.
constexpr int kShowDeadlineMs = 30000;
// From the window's close to the process's end: the program ends within a second; more than
// this is a program that does not end.
constexpr int kExitDeadlineMs = 5000;

// A server on 127.0.0.1 that accepts every connection and never answers nor closes one.
class SilentServer final : public QObject {
public:
    bool Listen() {
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                ++connections_;
                QObject::connect(socket, &QTcpSocket::disconnected, this,
                                 [this] { ++disconnections_; });
            }
        });
        return server_.listen(QHostAddress::LocalHost);
    }

    quint16 Port() const { return server_.serverPort(); }
    int Connections() const { return connections_; }
    int Disconnections() const { return disconnections_; }

private:
    QTcpServer server_;
    int connections_ = 0;
    int disconnections_ = 0;
};

QProcessEnvironment ProgramEnvironment(const QString& proxy, bool trace) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name :
         {u"http_proxy"_s, u"https_proxy"_s, u"HTTP_PROXY"_s, u"HTTPS_PROXY"_s, u"all_proxy"_s,
          u"ALL_PROXY"_s, u"no_proxy"_s, u"NO_PROXY"_s}) {
        environment.remove(name);
    }
    if (!proxy.isEmpty()) {
        environment.insert(u"http_proxy"_s, proxy);
        environment.insert(u"https_proxy"_s, proxy);
    }
    if (trace) {
        environment.insert(u"QT_LOGGING_RULES"_s, u"sorvanta.update=true"_s);
    }
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"QT_PLUGIN_PATH"_s, QStringLiteral(SORVANTA_TEST_PLUGINS));
    environment.insert(u"QT_QPA_GENERIC_PLUGINS"_s, u"closeprobe"_s);
    return environment;
}

} // namespace

class ProgramExitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void closingTheWindowEndsTheProgram_data();
    void closingTheWindowEndsTheProgram();
};

void ProgramExitTest::closingTheWindowEndsTheProgram_data() {
    QTest::addColumn<bool>("stuckProxy");
    QTest::addColumn<bool>("trace");
    QTest::addColumn<QByteArray>("traced"); // null: no line of the trace

    // The placeholder update host does not exist: the request fails, with a line only when
    // the trace is on.
    QTest::addRow("no proxy") << false << false << QByteArray();
    QTest::addRow("no proxy, trace on")
        << false << true << QByteArray("sorvanta.update: notice request failed");
    QTest::addRow("proxy auto-config that never answers, trace on")
        << true << true << QByteArray("sorvanta.update: notice request: no answer within 3000 ms");
}

void ProgramExitTest::closingTheWindowEndsTheProgram() {
    QFETCH(bool, stuckProxy);
    QFETCH(bool, trace);
    QFETCH(QByteArray, traced);

    SilentServer pacServer;
    QVERIFY(pacServer.Listen());
    const QString proxy =
        stuckProxy ? u"pac+http://127.0.0.1:%1/proxy.pac"_s.arg(pacServer.Port()) : QString();

    QProcess program;
    program.setProgram(QStringLiteral(SORVANTA_PROGRAM));
    program.setProcessEnvironment(ProgramEnvironment(proxy, trace));
    program.start();
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));

    QByteArray errors;
    QTRY_VERIFY2_WITH_TIMEOUT((errors += program.readAllStandardError()).contains("closing\n") ||
                                  program.state() == QProcess::NotRunning,
                              "the main window never appeared", kShowDeadlineMs);
    QVERIFY2(errors.contains("closing\n"),
             qPrintable(u"the program ended before its window appeared:\n"_s +
                        QString::fromLocal8Bit(errors)));
    if (stuckProxy) {
        // The lookup went to the server and is still waiting on it as the window closes.
        QVERIFY(pacServer.Connections() > 0);
        QCOMPARE(pacServer.Disconnections(), 0);
    }

    QTRY_VERIFY2_WITH_TIMEOUT(program.state() == QProcess::NotRunning,
                              "the program did not end after its window was closed",
                              kExitDeadlineMs);
    errors += program.readAllStandardError();
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 0, errors.constData());
    if (traced.isNull()) {
        QVERIFY2(!errors.contains("sorvanta.update"), errors.constData());
    } else {
        QVERIFY2(errors.contains(traced), errors.constData());
    }
}

QTEST_GUILESS_MAIN(ProgramExitTest)
#include "program_exit_test.moc"
