#include "ui/plan_window/window_placement.h"

#include <QTest>

using namespace sorvanta::ui;

class WindowPlacementTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void placeBeside_data() {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("expected");

        // A 1920 x 1040 work area; the main window is 510 x 330 (narrow).
        QTest::addRow("room on the right")
            << QRect(700, 355, 510, 330) << QSize(600, 500) << QPoint(1218, 355);
        QTest::addRow("room on the left only")
            << QRect(1300, 100, 510, 330) << QSize(600, 500) << QPoint(692, 100);
        QTest::addRow("bottom kept on screen")
            << QRect(700, 800, 510, 330) << QSize(600, 500) << QPoint(1218, 540);
        // Neither side has the whole width: the left one, moved inside the area, still leaves
        // the main window free.
        QTest::addRow("no room either side")
            << QRect(600, 355, 760, 330) << QSize(600, 500) << QPoint(0, 355);
        // Wide windows: nothing fits beside; below it covers nothing.
        QTest::addRow("below") << QRect(100, 100, 1700, 330) << QSize(1500, 500)
                               << QPoint(100, 438);
        QTest::addRow("above") << QRect(100, 600, 1700, 330) << QSize(1500, 500) << QPoint(100, 92);
        // Nowhere free: the least covered, and inside the area.
        QTest::addRow("least overlap")
            << QRect(100, 300, 1700, 500) << QSize(1500, 500) << QPoint(100, 0);
        // The title bar stays on screen however tall the window is.
        QTest::addRow("taller than the area")
            << QRect(700, 355, 510, 330) << QSize(600, 1100) << QPoint(1218, 0);
    }

    void placeBeside() {
        QFETCH(QRect, main);
        QFETCH(QSize, size);
        QFETCH(QPoint, expected);
        QCOMPARE(PlaceBeside(main, size, QRect(0, 0, 1920, 1040)), expected);
    }
};

QTEST_GUILESS_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
