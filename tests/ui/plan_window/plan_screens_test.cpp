// The plan window as it first opens beside the main window, on the screen CTest gives it
// (1366 x 768, 1920 x 1080, 1280 x 800 at scale 2, and the default 1920 x 1200): the whole
// window inside the available area; at scale 1 every command of the tool bar in view, and
// the two windows side by side where the screen is wide enough for both; at scale 2 every
// command either in view or behind the tool bar's overflow arrow; and, where the screen is
// wide enough, the two windows kept apart once ">>" widens the main window.
#include "plan_fixture.h"
#include "ui/plan_window/plan_window.h"
#include "ui/plan_window/plan_window_opener.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace sorvanta::ui;
using namespace plan_test;
using namespace Qt::StringLiterals;

namespace {

// The main window at its narrow width, where the window manager first puts it: centred.
QRect MainFrame(const QRect& available) {
    QRect frame(0, 0, 505, 341);
    frame.moveCenter(available.center());
    return frame;
}

} // namespace

class PlanScreensTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstOpeningFitsTheScreen() {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        const bool scaled = qgetenv("QT_SCALE_FACTOR").toDouble() > 1;
        FakeDesktop desktop;
        PlanWindowOpener opener(desktop.Services());
        QRect main = MainFrame(available);
        if (const auto moved = opener.Open(InputsFor(StartUpChoices()), main)) {
            main.moveTopLeft(*moved);
        }
        PlanWindow& window = *opener.Window();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY2(available.contains(window.frameGeometry()),
                 qPrintable(u"%1,%2 %3x%4"_s.arg(window.x())
                                .arg(window.y())
                                .arg(window.width())
                                .arg(window.height())));
        QVERIFY(available.contains(main));

        const auto* bar = window.findChild<QToolBar*>();
        QVERIFY(bar != nullptr);
        QStringList hidden;
        int commands = 0;
        for (QAction* action : bar->actions()) {
            if (action->isSeparator()) {
                continue;
            }
            ++commands;
            const QWidget* button = bar->widgetForAction(action);
            const QRect shown(button->mapTo(&window, QPoint(0, 0)), button->size());
            if (!button->isVisible() || !window.rect().contains(shown)) {
                hidden << button->objectName();
            }
        }
        QVERIFY(commands >= 13);
        if (!scaled) {
            QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(u", "_s)));
            // Where the screen holds both, neither covers the other.
            if (available.width() >= 1920) {
                QVERIFY(!main.intersects(window.frameGeometry()));
            }
            return;
        }
        // The commands that do not fit are behind the overflow arrow, which is in view.
        if (!hidden.isEmpty()) {
            const auto* more = bar->findChild<QToolButton*>(u"qt_toolbar_ext_button"_s);
            QVERIFY(more != nullptr && more->isVisible());
            const QRect shown(more->mapTo(&window, QPoint(0, 0)), more->size());
            QVERIFY(window.rect().contains(shown));
        }
    }

    // ">>" then widens the main window to the right, from 505 to 760 outer pixels: the plan
    // window or the main window moves, and neither covers the other.
    void widenedMainWindowKeepsClear() {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        if (available.width() < 1280) {
            QSKIP("the wide main window and a plan window do not fit side by side at this scale");
        }
        FakeDesktop desktop;
        PlanWindowOpener opener(desktop.Services());
        QRect main = MainFrame(available);
        if (const auto moved = opener.Open(InputsFor(StartUpChoices()), main)) {
            main.moveTopLeft(*moved);
        }
        PlanWindow& window = *opener.Window();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        main.setWidth(760);
        if (main.right() > available.right()) {
            main.moveRight(available.right()); // as the main window keeps itself on screen
        }
        if (const auto moved = opener.KeepClearOf(main)) {
            main.moveTopLeft(*moved);
        }
        const QString notClear = NotClear(main, window, available);
        QVERIFY2(notClear.isEmpty(), qPrintable(notClear));
    }
};

QTEST_MAIN(PlanScreensTest)
#include "plan_screens_test.moc"
