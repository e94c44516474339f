// Closing the main window ends the program and takes every other window with it.
#include "ui/main_window/main_window.h"
#include "window_driver.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

using sorvanta::ui::testing::LoadedWindow;

class MainWindowCloseTest : public QObject {
    Q_OBJECT

private slots:
    void closingEndsTheProgramAndClosesOtherWindows();
};

void MainWindowCloseTest::closingEndsTheProgramAndClosesOtherWindows() {
    // Only the main window's own close may end the event loop here.
    QApplication::setQuitOnLastWindowClosed(false);

    const auto window = LoadedWindow();
    QWidget sponsor; // an independent top-level window, as the sponsor window is
    window->show();
    sponsor.show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(QTest::qWaitForWindowExposed(&sponsor));

    QTimer::singleShot(0, window.get(), [&window] { window->close(); });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    giveUp.start(10000);

    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!window->isVisible());
    QVERIFY(!sponsor.isVisible());
}

QTEST_MAIN(MainWindowCloseTest)
#include "main_window_close_test.moc"
