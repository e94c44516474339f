// Where a window goes on a screen that may be too small for it, with the screens given.
#include "ui/common/screen_fit.h"

#include <QTest>

using sorvanta::ui::FitOnScreen;
using sorvanta::ui::ScreenFit;

class ScreenFitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fitsInsideTheFreeArea_data();
    void fitsInsideTheFreeArea();
};

// Each row gives the client size wanted, where the frame's top-left starts and the free area, then
// the client size, frame position and scroll bars the fit must come to.
void ScreenFitTest::fitsInsideTheFreeArea_data() {
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QPoint>("frameTopLeft");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QPoint>("placed");
    QTest::addColumn<bool>("across");
    QTest::addColumn<bool>("down");

    // A frame of one pixel a side with a 20-pixel title bar, scroll bars 15 pixels thick.
    const QRect laptop(0, 0, 1280, 800);
    const QRect halfLaptop(0, 0, 640, 400); // 1280 x 800 at scale 2
    // clang-format off
    QTest::addRow("fits where it is") << QSize(504, 321) << QPoint(100, 100) << laptop << QSize(504, 321) << QPoint(100, 100) << false << false;
    // The outer frame is 754 + 2 = 756 wide, and 700 + 756 overruns 1280, so the frame moves back
    // to x = 524.
    QTest::addRow("past the right edge: moved left") << QSize(754, 321) << QPoint(700, 100) << laptop << QSize(754, 321) << QPoint(1280 - 756, 100) << false << false;
    // The outer height is 321 + 21 = 342, so the frame moves up to y = 458.
    QTest::addRow("past the bottom: moved up") << QSize(504, 321) << QPoint(100, 600) << laptop << QSize(504, 321) << QPoint(100, 800 - 342) << false << false;
    QTest::addRow("left of a second screen's area: moved right") << QSize(504, 321) << QPoint(1200, 0) << QRect(1280, 0, 1920, 1080) << QSize(504, 321) << QPoint(1280, 0) << false << false;
    QTest::addRow("under a top panel: moved down") << QSize(504, 321) << QPoint(100, 0) << QRect(0, 30, 1280, 770) << QSize(504, 321) << QPoint(100, 30) << false << false;
    // A 756-wide frame cannot fit in 640, so the client is cut to 638 and the bar across adds 15
    // to the height: 321 + 15 = 336.
    QTest::addRow("the wide window at scale 2") << QSize(754, 321) << QPoint(67, 39) << halfLaptop << QSize(638, 336) << QPoint(0, 39) << true << false;
    // 370 + 15 + 21 = 406 overruns 400, so the height is capped at 400 - 21 = 379 and a bar down
    // appears too.
    QTest::addRow("the bar across makes it too tall") << QSize(754, 370) << QPoint(0, 0) << halfLaptop << QSize(638, 379) << QPoint(0, 0) << true << true;
    // The bar down widens the client to 504 + 15 = 519, and a frame as tall as the area has to
    // start at y = 0.
    QTest::addRow("too tall only") << QSize(504, 500) << QPoint(10, 10) << halfLaptop << QSize(519, 379) << QPoint(10, 0) << false << true;
    // Once capped at 379, the bar down makes the frame 630 + 15 + 2 = 647 wide, which needs a bar
    // across as well.
    QTest::addRow("the bar down makes it too wide") << QSize(630, 500) << QPoint(0, 0) << halfLaptop << QSize(638, 379) << QPoint(0, 0) << true << true;
    // A 640 x 400 frame fills the area, so no bar is needed, but the frame has to move to 0, 0.
    QTest::addRow("exactly the free area") << QSize(638, 379) << QPoint(5, 5) << halfLaptop << QSize(638, 379) << QPoint(0, 0) << false << false;
    // clang-format on
}

void ScreenFitTest::fitsInsideTheFreeArea() {
    QFETCH(QSize, wanted);
    QFETCH(QPoint, frameTopLeft);
    QFETCH(QRect, available);
    QFETCH(QSize, client);
    QFETCH(QPoint, placed);
    QFETCH(bool, across);
    QFETCH(bool, down);

    // The same margins the rows were worked out with: 2 pixels added across, 21 down.
    const QMargins frame(1, 20, 1, 1);
    const ScreenFit fit = FitOnScreen(wanted, frame, frameTopLeft, available, 15);
    QCOMPARE(fit.client, client);
    QCOMPARE(fit.frameTopLeft, placed);
    QCOMPARE(fit.scrollsAcross, across);
    QCOMPARE(fit.scrollsDown, down);
    // Whatever the case, the whole frame is inside the area.
    const QRect outer(fit.frameTopLeft, fit.client.grownBy(frame));
    QVERIFY(available.contains(outer));
}

// The test runs without a QApplication object, since the fit is plain geometry.
QTEST_APPLESS_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
