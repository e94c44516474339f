// The plan window with the keyboard alone: the first focus on something to act on, Tab
// through every button and field in a fixed order without being caught by a table, a group's
// cells edited with the keyboard, and on a 1280 x 800 screen every button within reach.
// CTest runs it at scale 1, 1.5 and 2.
#include "plan_fixture.h"
#include "ui/common/focus_walk.h" // tests/ on the include path
#include "ui/plan_window/plan_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QTableView>
#include <QTest>

using namespace sorvanta::ui;
using namespace plan_test;
using namespace Qt::StringLiterals;
using sorvanta::ui::testing::FocusName;
using sorvanta::ui::testing::Walk;

namespace {

// From the first focus, "加入方案", round to it again.
const QStringList kChain = {
    u"Button_DuplicateGroup"_s,
    // 分组详情… is off: the two groups added with Ctrl held are both selected.
    u"Button_RemoveGroup"_s,
    u"Button_Copy"_s,
    u"Button_Csv"_s,
    u"Button_Xlsx"_s,
    u"Button_Pdf"_s,
    u"Button_Import"_s,
    u"Table_Groups"_s,
    u"TabBar_Site"_s, // 录像机分配 | 阵列比较; the hidden page's table is passed over
    u"Table_Recorders"_s,
    // The disks' class stands above the layouts, on the page not shown.
    u"Combo_DiskClass"_s,
    u"Text_DiskWorkload"_s,
    u"Text_DiskUre"_s,
    u"Text_DiskRebuild"_s,
    u"Table_Layouts"_s,
    u"Text_DiskSize"_s,
    u"Combo_Layout"_s,
    u"Text_RecorderChannels"_s,
    u"Text_RecorderBandwidth"_s,
    u"Text_RecorderBays"_s,
    u"Text_HotSpares"_s,
    u"Check_SeparateDays"_s,
    u"Check_StreamQuotas"_s,
    u"Text_Reserve"_s,
    u"Text_DisksPerRecorder"_s,
    u"Text_RecorderCount"_s,
    u"Table_Order"_s,
    // Under the order list: the recorder model bought, and the customer's appendix.
    u"Combo_RecorderModel"_s,
    u"Check_ComparisonAppendix"_s,
    u"Check_SettingsAppendix"_s,
    u"Text_Customer"_s,
    u"Text_Site"_s,
    u"Text_Author"_s,
    u"Text_PlanNumber"_s,
    u"Text_Company"_s,
    u"Button_Logo"_s,
    u"Button_InstallerNote"_s,
    u"Button_New"_s,
    u"Button_Open"_s,
    u"Button_Save"_s,
    u"Button_SaveAs"_s,
    u"Button_Recent"_s,
    u"Button_Undo"_s, // 重做 is off with nothing to redo, and out of the way
    u"Button_AddGroup"_s,
};

} // namespace

class PlanKeyboardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { desktop_ = FakeDesktop{}; }

    void tabWalksEveryControlInOrder() {
        PlanWindow window(desktop_.Services());
        window.Show(InputsFor(StartUpChoices()));
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Where the tool bar is wider than the window (scale 2), the commands past its end
        // are in its overflow menu and out of the Tab chain; the rest keep their order.
        // Two groups added by their key, so that 撤销 is on and Tab must leave a full table.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(window.SitePlan().groups.size(), 3u);
        QStringList cycle;
        for (const QString& name :
             QStringList{u"Button_AddGroup"_s} + kChain.mid(0, kChain.size() - 1)) {
            if (window.findChild<QWidget*>(name)->isVisible()) {
                cycle << name;
            }
        }
        QVERIFY(cycle.contains(u"Table_Groups"_s));
        QCOMPARE(FocusName(), cycle.first());
        const QStringList forward = cycle.mid(1) << cycle.first();
        // With groups in the table, Tab still leaves it at once.
        QCOMPARE(Walk(window, forward.size(), true), forward);
        QStringList back = cycle;
        std::reverse(back.begin(), back.end());
        QCOMPARE(Walk(window, back.size(), false), back);
    }

    // Enter opens nothing, F2 edits the current cell, arrows move, Enter commits.
    void aGroupsCellsByKeyboard() {
        PlanWindow window(desktop_.Services());
        window.Show(InputsFor(StartUpChoices()));
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The plan's first group, of the main window's 8 cameras, is there already.
        auto* table = window.findChild<QTableView*>(u"Table_Groups"_s);
        while (FocusName() != u"Table_Groups"_s) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        table->setCurrentIndex(table->model()->index(0, 0));
        QTest::keyClick(table, Qt::Key_Right); // the place's column
        QTest::keyClick(table, Qt::Key_Right); // the cameras'
        QTest::keyClick(table, Qt::Key_F2);
        auto* count = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(count != nullptr);
        count->selectAll();
        QTest::keyClicks(count, u"12"_s);
        QTest::keyClick(count, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(table->model()->index(0, 2).data().toString(), u"12"_s, 5000);
        QCOMPARE(window.findChild<QLineEdit*>(u"Text_TotalCameras"_s)->text(), u"12"_s);
        // Delete removes it, from the keyboard too.
        QTRY_COMPARE_WITH_TIMEOUT(FocusName(), u"Table_Groups"_s, 5000);
        QTest::keyClick(table, Qt::Key_Delete);
        QCOMPARE(table->model()->rowCount(), 0);
    }

    // Whatever the screen, the window fits its available area and every button can be
    // scrolled into view and reached.
    void everyButtonWithinReach() {
        PlanWindow window(desktop_.Services());
        window.Update(InputsFor(StartUpChoices()));
        window.Show(InputsFor(StartUpChoices()));
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QRect available = window.screen()->availableGeometry();
        window.resize(window.size().boundedTo(available.size()));
        QVERIFY(window.width() <= available.width() && window.height() <= available.height());
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            if (button->objectName().startsWith(u"Button_"_s)) {
                button->setFocus(Qt::TabFocusReason);
                auto* scroll = window.findChild<QScrollArea*>();
                if (scroll != nullptr && scroll->widget()->isAncestorOf(button)) {
                    scroll->ensureWidgetVisible(button);
                }
                const QRect shown(button->mapTo(&window, QPoint(0, 0)), button->size());
                QVERIFY2(window.rect().contains(shown.center()), qPrintable(button->objectName()));
            }
        }
    }

private:
    FakeDesktop desktop_;
};

QTEST_MAIN(PlanKeyboardTest)
#include "plan_keyboard_test.moc"
