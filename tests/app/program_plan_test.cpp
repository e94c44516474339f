// The plan window as the program wires it to the main window: "[方案]" opens the one plan
// window, it follows every change made in the main window, and it closes with it.
#include "app/program.h"
#include "ui/main_window/window_driver.h" // tests/ on the include path
#include "ui/plan_window/plan_window.h"

#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;
using sorvanta::app::Program;
using sorvanta::ui::testing::Choose;
using sorvanta::ui::testing::Find;
using sorvanta::ui::testing::FixedSettings;
using sorvanta::ui::testing::TextOf;
using sorvanta::ui::testing::TypeInto;

namespace {

QWidget& MainWindowOf(Program& program) {
    return program.Window();
}

QList<QWidget*> PlanWindowsOnScreen() {
    QList<QWidget*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == u"FangAn"_s && window->isVisible()) {
            found << window;
        }
    }
    return found;
}

// The one plan window on screen; fails the test when there is none or more than one.
QWidget* PlanWindow() {
    const QList<QWidget*> windows = PlanWindowsOnScreen();
    if (windows.size() != 1) {
        qWarning("%d plan windows on screen", int(windows.size()));
        return nullptr;
    }
    return windows.first();
}

void ClickPlanLabel(Program& program) {
    QTest::mouseClick(Find<QLabel>(MainWindowOf(program), u"Lab_FangAn"), Qt::LeftButton);
}

QTableView* Layouts(const QWidget& plan) {
    return Find<QTableView>(plan, u"Table_Layouts");
}

// The text of a cell of the layouts' comparison.
QString LayoutCell(const QWidget& plan, int row, int column) {
    return Layouts(plan)->model()->index(row, column).data().toString();
}

QString DiskCount(const QWidget& plan, int row) {
    return LayoutCell(plan, row, 2); // 硬盘(块)
}

QList<int> SelectedRows(const QWidget& plan) {
    QList<int> rows;
    for (const QModelIndex& index : Layouts(plan)->selectionModel()->selectedRows()) {
        rows << index.row();
    }
    return rows;
}

// The plan window's texts that copy the main window's must read as the main window shows
// them now: the choices "加入方案" adds, the required capacity and the chosen layout. Its disk
// count holds the whole requirement, so it is never below the main window's quick count, which can
// only leave a last disk out (RAID 10's fours aside).
void CheckPlanMatchesMainWindow(QWidget& main, const QWidget& plan) {
    const auto choice = [&main](QStringView list) {
        return Find<QComboBox>(main, list)->currentText();
    };
    const QString added = u"加入方案将添加：%1路 %2 %3 %4 %5帧 %6小时 %7天，"_s.arg(
        choice(u"Combo_CameraNum"), choice(u"Combo_ResolvingPowerNum"), choice(u"Combo_FormatNum"),
        choice(u"Combo_QualityNum"), choice(u"Combo_FrameNum"), choice(u"Combo_TimesNum"),
        choice(u"Combo_DaysNum"));
    const QString shown = Find<QLabel>(plan, u"Label_AddPreview")->text();
    QVERIFY2(shown.startsWith(added), qPrintable(shown));
    QCOMPARE(TextOf(plan, u"Text_Result"), TextOf(main, u"Text_Result"));
    const int layout = Find<QComboBox>(main, u"Combo_Array")->currentIndex();
    QCOMPARE(SelectedRows(plan), QList<int>{layout});
    // "3 (约 2.73 TiB)": TB first, then what a recorder displays.
    const double usable = LayoutCell(plan, layout, 2).section(u' ', 0, 0).toDouble();
    QVERIFY2(usable >= TextOf(main, u"Text_Result").toDouble(),
             qPrintable(DiskCount(plan, layout)));
    if (layout != 4) {
        QVERIFY(DiskCount(plan, layout).toDouble() >= TextOf(main, u"Text_Number").toDouble());
    }
}

} // namespace

class ProgramPlanTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        // A window left over from a failed row would be counted by the next one.
        QVERIFY(PlanWindowsOnScreen().isEmpty());
    }

    void labelOpensThePlanOfTheStartUpChoices() {
        Program program({}, FixedSettings());
        program.Start();
        QVERIFY(PlanWindowsOnScreen().isEmpty());
        ClickPlanLabel(program);
        QWidget* plan = PlanWindow();
        QVERIFY(plan != nullptr);
        QCOMPARE(plan, program.PlanOpener().Window());
        QVERIFY(
            Find<QLabel>(*plan, u"Label_AddPreview")->text().endsWith(u"每路码流1.57 Mbit/s"_s));
        QCOMPARE(TextOf(*plan, u"Text_Bandwidth"), u"12.54"_s);
        QCOMPARE(TextOf(*plan, u"Text_DayStorage"), u"135.4"_s);
        QCOMPARE(TextOf(*plan, u"Text_DiskSize"), u"1"_s);
        // 2.031 TB: three disks of 1 TB, where the main window's quick count says two.
        const QStringList counts = {u"3"_s, u"3"_s, u"6"_s, u"4"_s, u"6"_s, u"5"_s};
        QCOMPARE(Layouts(*plan)->model()->rowCount(), counts.size());
        for (int row = 0; row < counts.size(); ++row) {
            QCOMPARE(DiskCount(*plan, row), counts.at(row));
        }
        CheckPlanMatchesMainWindow(MainWindowOf(program), *plan);
    }

    void secondClickRaisesTheSameWindow() {
        Program program({}, FixedSettings());
        program.Start();
        QVERIFY(QTest::qWaitForWindowExposed(&MainWindowOf(program)));
        ClickPlanLabel(program);
        QWidget* first = PlanWindow();
        QVERIFY(first != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(first));
        // Modeless and without an owner: the main window stays usable.
        QCOMPARE(first->parentWidget(), nullptr);
        QVERIFY(!first->isModal());
        QVERIFY(MainWindowOf(program).isEnabled());

        MainWindowOf(program).activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&MainWindowOf(program)));
        ClickPlanLabel(program);
        QCOMPARE(PlanWindow(), first);
        QVERIFY(QTest::qWaitForWindowActive(first));

        // Closed by the user, it comes back on the next click, still the only one.
        QVERIFY(first->close());
        QVERIFY(PlanWindowsOnScreen().isEmpty());
        ClickPlanLabel(program);
        QVERIFY(PlanWindow() != nullptr);
    }

    void currentChoicesFollowTheMainWindow_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("planBox");
        QTest::addColumn<QString>("shown");

        QTest::addRow("codec")
            << u"Combo_FormatNum"_s << u"MJPEG"_s << u"Label_AddPreview"_s
            << u"加入方案将添加：8路 1080p (1920x1080) MJPEG 中 12帧 24小时 15天，每路码流15.97 Mbit/s"_s;
        QTest::addRow("cameras")
            << u"Combo_CameraNum"_s << u"16"_s << u"Label_AddPreview"_s
            << u"加入方案将添加：16路 1080p (1920x1080) H.265 中 12帧 24小时 15天，每路码流1.57 Mbit/s"_s;
        QTest::addRow("activity")
            << u"Combo_ActFreNum"_s << u"高"_s << u"Label_AddPreview"_s
            << u"加入方案将添加：8路 1080p (1920x1080) H.265 中 12帧 24小时 15天，每路码流1.65 Mbit/s"_s;
        // The plan's disk size and layout are its own from the start on.
        QTest::addRow("disk size")
            << u"Text_CapacityNums"_s << u"0.5"_s << u"Text_DiskSize"_s << u"1"_s;
        QTest::addRow("RAID 6") << u"Combo_Array"_s << u"带区集与双重奇偶校验(RAID6)"_s
                                << u"Text_DiskSize"_s << u"1"_s;
    }

    // One change in the main window, with the plan window open: the current choices on the
    // plan's left follow, for "加入方案"; the plan itself, its figures and its layout, stays.
    void currentChoicesFollowTheMainWindow() {
        QFETCH(QString, control);
        QFETCH(QString, input);
        QFETCH(QString, planBox);
        QFETCH(QString, shown);

        Program program({}, FixedSettings());
        program.Start();
        QWidget& main = MainWindowOf(program);
        ClickPlanLabel(program);
        QWidget* plan = PlanWindow();
        QVERIFY(plan != nullptr);
        const QString required = TextOf(*plan, u"Text_Result");

        if (control.startsWith(u"Combo_"_s)) {
            Choose(main, control, input);
        } else {
            TypeInto(main, control, input);
        }
        const auto* line = plan->findChild<QLabel*>(planBox);
        QCOMPARE(line != nullptr ? line->text() : TextOf(*plan, planBox), shown);
        QCOMPARE(TextOf(*plan, u"Text_Result"), required);
        QCOMPARE(SelectedRows(*plan), QList<int>{0});
        QVERIFY(!plan->isWindowModified());
    }

    // Every layout in turn, chosen in the plan: its row is the one selected, and its disk
    // count holds the requirement.
    void theChosenLayoutsRowIsSelected() {
        Program program({}, FixedSettings());
        program.Start();
        QWidget& main = MainWindowOf(program);
        TypeInto(main, u"Text_CapacityNums", u"0.3"_s);
        ClickPlanLabel(program);
        QWidget* plan = PlanWindow();
        QVERIFY(plan != nullptr);
        CheckPlanMatchesMainWindow(main, *plan);
        auto* layouts = Find<QComboBox>(*plan, u"Combo_Layout");
        for (int layout = layouts->count() - 1; layout >= 0; --layout) {
            layouts->setCurrentIndex(layout);
            Q_EMIT layouts->activated(layout);
            QCOMPARE(SelectedRows(*plan), QList<int>{layout});
            const double usable = LayoutCell(*plan, layout, 2).section(u' ', 0, 0).toDouble();
            QVERIFY(usable >= TextOf(*plan, u"Text_Result").toDouble());
        }
    }

    // ">>" widens the main window to the right, where the plan window opened beside it: the
    // two still leave each other free.
    void widenedMainWindowStaysClearOfThePlan() {
        Program program({}, FixedSettings());
        program.Start();
        QWidget& main = MainWindowOf(program);
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        ClickPlanLabel(program);
        QWidget* plan = PlanWindow();
        QVERIFY(plan != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(plan));
        QVERIFY(!main.frameGeometry().intersects(plan->frameGeometry()));
        const int narrow = main.width();
        QTest::mouseClick(Find<QLabel>(main, u"Label_More"), Qt::LeftButton);
        QVERIFY(main.width() > narrow);
        QVERIFY(!main.frameGeometry().intersects(plan->frameGeometry()));
    }

    void closingTheMainWindowClosesThePlanWindow() {
        Program program({}, FixedSettings());
        program.Start();
        ClickPlanLabel(program);
        QVERIFY(PlanWindow() != nullptr);
        QVERIFY(MainWindowOf(program).close());
        QVERIFY(PlanWindowsOnScreen().isEmpty());
        QVERIFY(!MainWindowOf(program).isVisible());
    }
};

QTEST_MAIN(ProgramPlanTest)
#include "program_plan_test.moc"
