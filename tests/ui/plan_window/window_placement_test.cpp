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

    // The main window just widened by ">>" to 760 x 341, and the plan window beside it, which
    // shows everything from 580 wide.
    void placeClear_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QRect>("plan");
        QTest::addColumn<QPoint>("mainTo");
        QTest::addColumn<QRect>("planTo");

        const QRect desktop(0, 0, 1920, 1040);
        const QRect laptop(0, 0, 1366, 728);
        QTest::addRow("apart") << desktop << QRect(0, 100, 760, 341) << QRect(1000, 100, 900, 900)
                               << QPoint(0, 100) << QRect(1000, 100, 900, 900);
        // The free side has room: the main window grows toward it instead.
        QTest::addRow("plan on the right, main window moved left")
            << desktop << QRect(400, 100, 760, 341) << QRect(913, 100, 1000, 900)
            << QPoint(145, 100) << QRect(913, 100, 1000, 900);
        QTest::addRow("plan on the left, main window moved right")
            << desktop << QRect(1000, 100, 760, 341) << QRect(100, 100, 950, 900)
            << QPoint(1058, 100) << QRect(100, 100, 950, 900);
        // The laptop as the plan window first opened there: the main window at the left edge
        // already; the plan window narrows to the room beside the wider main window.
        QTest::addRow("laptop: plan window narrowed")
            << laptop << QRect(0, 193, 760, 341) << QRect(513, 0, 853, 728) << QPoint(0, 193)
            << QRect(768, 0, 598, 728);
        QTest::addRow("laptop, main window off the edge: moved to it")
            << laptop << QRect(200, 193, 760, 341) << QRect(713, 0, 653, 728) << QPoint(0, 193)
            << QRect(768, 0, 598, 728);
        QTest::addRow("plan on the left, main window at the right edge")
            << laptop << QRect(606, 193, 760, 341) << QRect(0, 0, 853, 728) << QPoint(606, 193)
            << QRect(0, 0, 598, 728);
    }

    void placeClear() {
        QFETCH(QRect, available);
        QFETCH(QRect, main);
        QFETCH(QRect, plan);
        QFETCH(QPoint, mainTo);
        QFETCH(QRect, planTo);
        const ClearPlaces places = PlaceClear(main, plan, 580, available);
        QCOMPARE(places.mainTopLeft, mainTo);
        QCOMPARE(places.planFrame, planTo);
        QVERIFY(!QRect(places.mainTopLeft, main.size()).intersects(places.planFrame));
        QVERIFY(available.contains(QRect(places.mainTopLeft, main.size())));
        QVERIFY(available.contains(places.planFrame));
    }

    // Where the room beside is narrower than the plan window's least width, it keeps its
    // size, inside the area, covering the least of the main window.
    void placeClearWithoutRoom() {
        const QRect available(0, 0, 1366, 728);
        const ClearPlaces places =
            PlaceClear(QRect(0, 193, 760, 341), QRect(513, 0, 853, 728), 700, available);
        QCOMPARE(places.mainTopLeft, QPoint(0, 193));
        QCOMPARE(places.planFrame, QRect(513, 0, 853, 728));
    }
};

QTEST_GUILESS_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
