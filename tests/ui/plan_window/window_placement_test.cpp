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

    // A plan window that would like 1400 x 900 and shows everything from 760 wide, beside a
    // 505 x 341 main window.
    void placeWindows_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QRect>("expected");
        QTest::addColumn<QPoint>("mainMovedTo"); // (-1, -1): left where it is

        const QPoint stays(-1, -1);
        QTest::addRow("room for the whole width beside")
            << QRect(0, 0, 2560, 1400) << QRect(100, 100, 505, 341) << QRect(613, 100, 1400, 900)
            << stays;
        QTest::addRow("narrowed to the room beside")
            << QRect(0, 0, 1920, 1040) << QRect(300, 100, 505, 341) << QRect(813, 100, 1107, 900)
            << stays;
        // Centred on 1920: 699 on either side is less than 760; at the left edge, 1407.
        QTest::addRow("main window moved to the edge")
            << QRect(0, 0, 1920, 1040) << QRect(707, 349, 505, 341) << QRect(513, 140, 1400, 900)
            << QPoint(0, 349);
        QTest::addRow("laptop: main window moved, plan narrowed")
            << QRect(0, 0, 1366, 768) << QRect(430, 213, 505, 341) << QRect(513, 0, 853, 768)
            << QPoint(0, 213);
        // Too small for both: over the main window, inside the area.
        QTest::addRow("no room for both")
            << QRect(0, 0, 640, 400) << QRect(67, 29, 505, 341) << QRect(0, 0, 640, 400) << stays;
    }

    void placeWindows() {
        QFETCH(QRect, available);
        QFETCH(QRect, main);
        QFETCH(QRect, expected);
        QFETCH(QPoint, mainMovedTo);
        const Placement placement = PlaceWindows(main, QSize(1400, 900), 760, available);
        QCOMPARE(placement.frame, expected);
        QCOMPARE(placement.mainTopLeft.value_or(QPoint(-1, -1)), mainMovedTo);
        QVERIFY(available.contains(placement.frame));
    }
};

QTEST_GUILESS_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
