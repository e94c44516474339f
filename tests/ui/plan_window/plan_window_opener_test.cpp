/*
 * Tests for PlanWindowOpener, which keeps at most one plan window and feeds it the main window's
 * choices. Open shows the window beside a given main-window frame. A second Open reuses the same
 * window with the new inputs. Update changes the window only once it exists, and after CloseWindow
 * it leaves the window hidden. Open and KeepClearOf may return a new top-left for the main window,
 * which the tests apply to their own rectangle. The helpers read the window's state back through
 * widget object names.
 */
#include "plan_fixture.h"
#include "ui/plan_window/plan_window.h"
#include "ui/plan_window/plan_window_opener.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

using namespace sorvanta::ui;
using namespace plan_test;
using namespace Qt::StringLiterals;

namespace {

// The bitrate per camera of what "加入方案" would add, as the line above the groups says it.
QString BitrateShown(const PlanWindowOpener& opener) {
    const QString line = opener.Window()->findChild<QLabel*>(u"Label_AddPreview"_s)->text();
    // Captures the text between 每路码流 and the closing " Mbit/s", so "…每路码流1.57 Mbit/s" yields
    // "1.57"; with no match the result is empty.
    return QRegularExpression(u"每路码流(\\S+) Mbit/s$"_s).match(line).captured(1);
}

int PlanWindowsOnScreen() {
    int count = 0;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        // Only visible top-level widgets named FangAn count, so a hidden plan window adds nothing.
        count += window->objectName() == u"FangAn"_s && window->isVisible() ? 1 : 0;
    }
    return count;
}

MainWindowChoices Mjpeg() {
    MainWindowChoices choices = StartUpChoices();
    // Only the fourth list changes, which moves the shown bitrate per camera from 1.57 to 15.97
    // Mbit/s.
    choices.lists[3] = u"MJPEG"_s;
    return choices;
}

} // namespace

class PlanWindowOpenerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void nothingBeforeTheFirstOpen() {
        FakeDesktop desktop;
        PlanWindowOpener opener(desktop.Services());
        // Neither Update nor CloseWindow creates a window when nothing has been opened yet.
        opener.Update(InputsFor(StartUpChoices()));
        opener.CloseWindow();
        QVERIFY(opener.Window() == nullptr);
    }

    void oneWindowAtATime() {
        FakeDesktop desktop;
        PlanWindowOpener opener(desktop.Services());
        opener.Open(InputsFor(StartUpChoices()), QRect(0, 0, 100, 100));
        PlanWindow* first = opener.Window();
        QVERIFY(QTest::qWaitForWindowExposed(first));
        // A second Open is not a new window: the same pointer comes back, still alone on screen,
        // now showing the MJPEG figure.
        opener.Open(InputsFor(Mjpeg()), QRect(0, 0, 100, 100));
        QCOMPARE(opener.Window(), first);
        QCOMPARE(PlanWindowsOnScreen(), 1);
        QCOMPARE(BitrateShown(opener), u"15.97"_s);
    }

    void followsTheMainWindowWhileOpen() {
        FakeDesktop desktop;
        PlanWindowOpener opener(desktop.Services());
        opener.Open(InputsFor(StartUpChoices()), QRect(0, 0, 100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(opener.Window()));
        opener.Update(InputsFor(Mjpeg()));
        QCOMPARE(BitrateShown(opener), u"15.97"_s);

        opener.CloseWindow();
        QCOMPARE(PlanWindowsOnScreen(), 0);
        // Window() stays non-null after CloseWindow, so the hidden window can be checked, and the
        // next Open shows it with the latest inputs.
        opener.Update(InputsFor(StartUpChoices()));
        QVERIFY(!opener.Window()->isVisible());
        opener.Open(InputsFor(StartUpChoices()), QRect(0, 0, 100, 100));
        QCOMPARE(BitrateShown(opener), u"1.57"_s);
        QCOMPARE(PlanWindowsOnScreen(), 1);
    }

    void opensBesideTheMainWindow() {
        FakeDesktop desktop;
        PlanWindowOpener opener(desktop.Services());
        const QRect mainFrame(0, 0, 100, 100);
        opener.Open(InputsFor(StartUpChoices()), mainFrame);
        QVERIFY(QTest::qWaitForWindowExposed(opener.Window()));
        const QRect frame = opener.Window()->frameGeometry();
        const QRect available = opener.Window()->screen()->availableGeometry();
        // The test screen is wide enough; a narrower one would leave this test nothing to
        // show, so it fails rather than passing unchecked.
        QVERIFY2(frame.width() + mainFrame.width() <= available.width(),
                 "the test screen is too narrow for the two windows side by side");
        QVERIFY2(!frame.intersects(mainFrame),
                 qPrintable(u"%1,%2"_s.arg(frame.x()).arg(frame.y())));
        QVERIFY(available.contains(frame));
    }

    // ">>" has widened the main window to the right, under the open plan window: one of
    // them moves, and neither covers the other. Nothing moves while they are apart.
    void keepsClearOfTheWidenedMainWindow() {
        FakeDesktop desktop;
        PlanWindowOpener opener(desktop.Services());
        // With no window yet, KeepClearOf returns an empty optional.
        QVERIFY(!opener.KeepClearOf(QRect(0, 0, 760, 341)));
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QRect main(0, 0, 505, 341);
        main.moveCenter(available.center());
        // A returned point is the main window's new top-left, so the test moves its rectangle to
        // match.
        if (const auto moved = opener.Open(InputsFor(StartUpChoices()), main)) {
            main.moveTopLeft(*moved);
        }
        PlanWindow& window = *opener.Window();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect opened = window.frameGeometry();
        QVERIFY(!main.intersects(opened));
        // While the two windows are apart, KeepClearOf returns nothing and leaves the plan window
        // where it is.
        QVERIFY(!opener.KeepClearOf(main));
        QCOMPARE(window.frameGeometry(), opened);

        main.setWidth(760);
        QVERIFY(main.intersects(opened));
        // Either the main window gets a new top-left here, or the plan window moved itself;
        // NotClear must then report nothing.
        if (const auto moved = opener.KeepClearOf(main)) {
            main.moveTopLeft(*moved);
        }
        const QString notClear = NotClear(main, window, available);
        QVERIFY2(notClear.isEmpty(), qPrintable(notClear));
    }
};

QTEST_MAIN(PlanWindowOpenerTest)
#include "plan_window_opener_test.moc"
