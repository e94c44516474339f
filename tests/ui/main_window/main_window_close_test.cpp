// Closing the main window says so, so that whoever holds the program's windows can close the
// others and end the program; the window does not end the program itself.
#include "ui/main_window/main_window.h"
#include "window_driver.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using sorvanta::ui::MainWindow;
using sorvanta::ui::testing::LoadedWindow;

class MainWindowCloseTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void closingSaysSoAndLeavesTheEndToTheProgram();
};

void MainWindowCloseTest::closingSaysSoAndLeavesTheEndToTheProgram() {
    // Only the test's own calls may end the event loop here.
    QApplication::setQuitOnLastWindowClosed(false);
    constexpr int kLoopWentOn = 5;

    const auto window = LoadedWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QSignalSpy unloading(window.get(), &MainWindow::Unloading);

    // Handled in this order: were the close to end the loop, it would end with the status
    // of that end before the second call is handled.
    QTimer::singleShot(0, window.get(), [&window] { window->close(); });
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(kLoopWentOn); });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    giveUp.start(10000);

    QCOMPARE(QCoreApplication::exec(), kLoopWentOn);
    QVERIFY(!window->isVisible());
    QCOMPARE(unloading.count(), 1);
}

QTEST_MAIN(MainWindowCloseTest)
#include "main_window_close_test.moc"
