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
        QTest::addRow("no room either side")
            << QRect(600, 355, 760, 330) << QSize(600, 500) << QPoint(660, 270);
        QTest::addRow("taller than the area")
            << QRect(700, 355, 510, 330) << QSize(600, 1100) << QPoint(660, -30);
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
