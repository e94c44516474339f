// Closing the main window ends the program and says so, so that windows of its own can go
// with it.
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
    void closingEndsTheProgram();
};

void MainWindowCloseTest::closingEndsTheProgram() {
    // Only the main window's own close may end the event loop here.
    QApplication::setQuitOnLastWindowClosed(false);

    const auto window = LoadedWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QSignalSpy unloading(window.get(), &MainWindow::Unloading);

    QTimer::singleShot(0, window.get(), [&window] { window->close(); });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    giveUp.start(10000);

    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!window->isVisible());
    QCOMPARE(unloading.count(), 1);
}

QTEST_MAIN(MainWindowCloseTest)
#include "main_window_close_test.moc"
