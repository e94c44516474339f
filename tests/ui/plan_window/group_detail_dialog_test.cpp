// A group's details edited in their own window: opened on the one selected group by Alt+Enter
// (or from the row's sub-stream cell), window-modal without a loop of its own; the event
// clips and the sub-stream filled in with the keyboard and the mouse, the share and the figures
// shown as the edit stands, and OK making the whole edit one step of the history.
#include "plan_fixture.h"
#include "ui/common/focus_walk.h" // tests/ on the include path
#include "ui/plan_window/group_detail_dialog.h"
#include "ui/plan_window/plan_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <functional>
#include <optional>

using namespace sorvanta;
using namespace sorvanta::ui;
using namespace plan_test;
using namespace Qt::StringLiterals;
using sorvanta::ui::testing::FocusName;
using sorvanta::ui::testing::Walk;

namespace {

QTableView* Groups(const QWidget& window) {
    return Find<QTableView>(window, u"Table_Groups"_s);
}

std::optional<int> ColumnOf(const QTableView* table, const QString& heading) {
    for (int column = 0; column < table->model()->columnCount(); ++column) {
        if (table->model()->headerData(column, Qt::Horizontal).toString().remove(u'\n') ==
            heading) {
            return column;
        }
    }
    return std::nullopt;
}

QString Cell(const QTableView* table, int row, const QString& heading) {
    const std::optional<int> column = ColumnOf(table, heading);
    if (!column) {
        qFatal("no column %s", qPrintable(heading));
    }
    return table->model()->index(row, *column).data().toString();
}

void SelectRows(const QWidget& window, std::initializer_list<int> rows) {
    QTableView* table = Groups(window);
    table->setFocus();
    table->clearSelection();
    for (const int row : rows) {
        table->selectionModel()->select(table->model()->index(row, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

// The details window open on the window, once it shows; none where none opened.
GroupDetailDialog* OpenDetail(const QWidget& window) {
    auto* dialog = window.findChild<GroupDetailDialog*>(u"Dialog_GroupDetail"_s);
    if (dialog != nullptr && !QTest::qWaitForWindowExposed(dialog)) {
        return nullptr;
    }
    return dialog;
}

// Picks a list's text as a user does with the keyboard: from the top, down until it shows.
void Choose(const QWidget& dialog, const QString& name, const QString& text) {
    auto* combo = Find<QComboBox>(dialog, name);
    QVERIFY2(combo->isEnabled(), qPrintable(name));
    QVERIFY2(combo->findText(text) >= 0, qPrintable(text));
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < combo->count() && combo->currentText() != text; ++i) {
        QTest::keyClick(combo, Qt::Key_Down);
    }
    QCOMPARE(combo->currentText(), text);
}

// Types a number over a box's text.
template <typename Box> void Type(const QWidget& dialog, const QString& name, const QString& text) {
    auto* box = Find<Box>(dialog, name);
    QVERIFY2(box->isEnabled(), qPrintable(name));
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

void Toggle(const QWidget& dialog, const QString& name) {
    auto* check = Find<QCheckBox>(dialog, name);
    const bool was = check->isChecked();
    check->setFocus();
    QTest::keyClick(check, Qt::Key_Space);
    QCOMPARE(check->isChecked(), !was);
}

void Press(GroupDetailDialog* dialog, QDialogButtonBox::StandardButton which) {
    const QPointer<GroupDetailDialog> open(dialog);
    QTest::mouseClick(Find<QDialogButtonBox>(*dialog, QString())->button(which), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(open.isNull() || !open->isVisible(), 5000);
}

// The plan's first group with a sub-stream, estimated or measured.
model::CameraGroup WithSubStream(std::optional<double> measured) {
    model::CameraGroup group = model::DefaultGroup();
    group.name = "半球";
    group.subStream = model::SubStream{};
    group.subStream->measuredBitrate = measured;
    return group;
}

// An event group counting its clips, with a sub-stream.
model::CameraGroup WithClips() {
    model::CameraGroup group = WithSubStream(std::nullopt);
    group.eventRecording = true;
    group.eventShare = 40;
    group.eventsPerDay = 48;
    group.secondsPerEvent = 30;
    return group;
}

// A window of one group, shown and active, the group selected.
struct OneGroup {
    explicit OneGroup(const model::CameraGroup& group) : window(desktop.Services()) {
        window.Show(InputsFor(StartUpChoices()));
        model::SitePlan plan = window.SitePlan();
        plan.groups = {group};
        window.PlanDocument().Reset(plan);
        SelectRows(window, {0});
    }
    FakeDesktop desktop;
    PlanWindow window;
};

using Edit = std::function<void(const QWidget& dialog)>;
// What an edit should have changed of the group.
using Change = std::function<void(model::CameraGroup& group)>;

} // namespace

Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(sorvanta::model::CameraGroup)
Q_DECLARE_METATYPE(Change)

class GroupDetailDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Clips and a sub-stream filled in: the dialog shows the share and the figures as they
    // will be, OK puts them on the group as one step, which undo takes back whole and redo
    // puts back.
    void clipsAndSubStreamAreOneStep() {
        model::CameraGroup before = model::DefaultGroup();
        before.name = "半球";
        OneGroup site(before);
        PlanWindow& window = site.window;
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTableView* table = Groups(window);
        const QString requiredBefore = Cell(table, 0, u"所需容量(TB)"_s);
        const int steps = window.PlanDocument().History().count();

        QTest::keyClick(table, Qt::Key_Return, Qt::AltModifier);
        GroupDetailDialog* dialog = OpenDetail(window);
        QVERIFY(dialog != nullptr);
        // Opened, not run: the test goes on while it shows, and the plan window waits for it.
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(dialog->windowTitle(), u"分组详情 — 半球"_s);
        QVERIFY(!Find<QSpinBox>(*dialog, u"Spin_DetailEventsPerDay"_s)->isEnabled());
        QVERIFY(!Find<QComboBox>(*dialog, u"Combo_SubStreamSource"_s)->isEnabled());

        Choose(*dialog, u"Combo_DetailRecording"_s, u"事件（按次数）"_s);
        Type<QSpinBox>(*dialog, u"Spin_DetailEventsPerDay"_s, u"48"_s);
        Type<QSpinBox>(*dialog, u"Spin_DetailSecondsPerEvent"_s, u"30"_s);
        QCOMPARE(Find<QLabel>(*dialog, u"Label_DetailShare"_s)->text(), u"事件 48次×30秒 = 1.7%"_s);
        Toggle(*dialog, u"Check_SubStream"_s);
        Choose(*dialog, u"Combo_SubStreamResolution"_s, u"720p (1280x720)"_s);
        Choose(*dialog, u"Combo_SubStreamFrames"_s, u"10"_s);
        Type<QSpinBox>(*dialog, u"Spin_SubStreamDays"_s, u"60"_s);

        model::CameraGroup expected = before;
        expected.eventRecording = true;
        expected.eventsPerDay = 48;
        expected.secondsPerEvent = 30;
        expected.subStream =
            model::SubStream{.resolution = *model::ListEntry<model::ListId::ResolvingPowerNum>::Of(
                                 "720p (1280x720)"),
                             .frames = *model::ListEntry<model::ListId::FrameNum>::Of("10"),
                             .measuredBitrate = std::nullopt,
                             .days = 60};
        const model::GroupFigures figures = model::CalculateGroup(expected);
        const model::FigureTexts texts = model::FormatFigures(figures);
        QVERIFY(texts.required != requiredBefore.toStdString());
        // The figures line follows the edit before anything is applied.
        const QString shown = Find<QLabel>(*dialog, u"Label_DetailFigures"_s)->text();
        for (const std::string& part : {texts.bandwidth, texts.dayStorage, texts.required,
                                        model::SubStreamText(expected, figures)}) {
            QVERIFY2(shown.contains(QString::fromStdString(part)), qPrintable(shown));
        }
        QCOMPARE(window.PlanDocument().History().count(), steps);

        Press(dialog, QDialogButtonBox::Ok);
        QVERIFY(window.SitePlan().groups.at(0) == expected);
        QCOMPARE(Cell(table, 0, u"录像方式"_s), u"事件 48次×30秒 = 1.7%"_s);
        QCOMPARE(Cell(table, 0, u"所需容量(TB)"_s), QString::fromStdString(texts.required));
        QUndoStack& history = window.PlanDocument().History();
        QCOMPARE(history.count(), steps + 1);
        QCOMPARE(history.undoText(), u"修改分组"_s);

        history.undo();
        QVERIFY(window.SitePlan().groups.at(0) == before);
        QCOMPARE(Cell(table, 0, u"录像方式"_s), u"连续"_s);
        QCOMPARE(Cell(table, 0, u"所需容量(TB)"_s), requiredBefore);
        history.redo();
        QVERIFY(window.SitePlan().groups.at(0) == expected);
    }

    // Cancel, and OK on what was not changed, leave the group and the history as they were.
    void noStepWithoutAChange_data() {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<int>("button");
        const Edit clips = [](const QWidget& dialog) {
            Choose(dialog, u"Combo_DetailRecording"_s, u"事件（按次数）"_s);
            Type<QSpinBox>(dialog, u"Spin_DetailEventsPerDay"_s, u"48"_s);
            Toggle(dialog, u"Check_SubStream"_s);
        };
        QTest::addRow("cancelled after an edit") << clips << int(QDialogButtonBox::Cancel);
        QTest::addRow("OK untouched") << Edit([](const QWidget&) {}) << int(QDialogButtonBox::Ok);
        QTest::addRow("OK after a mode chosen and chosen back") << Edit([](const QWidget& dialog) {
            Choose(dialog, u"Combo_DetailRecording"_s, u"事件（按比例）"_s);
            Choose(dialog, u"Combo_DetailRecording"_s, u"事件（按次数）"_s);
        }) << int(QDialogButtonBox::Ok);
    }
    void noStepWithoutAChange() {
        QFETCH(Edit, edit);
        QFETCH(int, button);
        // A group with clips and a measured sub-stream of three decimals, which the boxes
        // show to two: OK untouched keeps them as they are.
        model::CameraGroup before = WithSubStream(1.234);
        before.eventRecording = true;
        before.eventsPerDay = 20;
        before.secondsPerEvent = 45;
        OneGroup site(before);
        QVERIFY(QTest::qWaitForWindowActive(&site.window));
        const int steps = site.window.PlanDocument().History().count();
        QTest::keyClick(Groups(site.window), Qt::Key_Return, Qt::AltModifier);
        GroupDetailDialog* dialog = OpenDetail(site.window);
        QVERIFY(dialog != nullptr);
        edit(*dialog);
        Press(dialog, QDialogButtonBox::StandardButton(button));
        QVERIFY(site.window.SitePlan().groups.at(0) == before);
        QCOMPARE(site.window.PlanDocument().History().count(), steps);
    }

    // Each choice stores what it says: the sub-stream's source keeps a measured bitrate or
    // clears it, unchecking 录制子码流 takes the sub-stream away, a share takes the place of
    // the clips, and 连续 keeps the clips for a later return to events.
    void oneEditOfTheGroup_data() {
        QTest::addColumn<model::CameraGroup>("before");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<Change>("change");
        QTest::addRow("实测 stores the bitrate")
            << WithSubStream(std::nullopt) << Edit([](const QWidget& dialog) {
                   Choose(dialog, u"Combo_SubStreamSource"_s, u"实测"_s);
                   auto* box = Find<QDoubleSpinBox>(dialog, u"Spin_SubStreamBitrate"_s);
                   Type<QDoubleSpinBox>(dialog, u"Spin_SubStreamBitrate"_s,
                                        box->textFromValue(1.5));
               })
            << Change([](model::CameraGroup& group) { group.subStream->measuredBitrate = 1.5; });
        QTest::addRow("估算 clears it") << WithSubStream(2.0) << Edit([](const QWidget& dialog) {
            Choose(dialog, u"Combo_SubStreamSource"_s, u"估算"_s);
            QVERIFY(!Find<QDoubleSpinBox>(dialog, u"Spin_SubStreamBitrate"_s)->isEnabled());
        }) << Change([](model::CameraGroup& group) { group.subStream->measuredBitrate.reset(); });
        QTest::addRow("unchecked removes the sub-stream")
            << WithSubStream(2.0) << Edit([](const QWidget& dialog) {
                   Toggle(dialog, u"Check_SubStream"_s);
                   QVERIFY(!Find<QComboBox>(dialog, u"Combo_SubStreamResolution"_s)->isEnabled());
               })
            << Change([](model::CameraGroup& group) { group.subStream.reset(); });
        QTest::addRow("a share in place of the clips")
            << WithClips() << Edit([](const QWidget& dialog) {
                   Choose(dialog, u"Combo_DetailRecording"_s, u"事件（按比例）"_s);
                   Type<QSpinBox>(dialog, u"Spin_DetailEventShare"_s, u"25"_s);
                   QCOMPARE(Find<QLabel>(dialog, u"Label_DetailShare"_s)->text(), u"事件 25%"_s);
               })
            << Change([](model::CameraGroup& group) {
                   group.eventShare = 25;
                   group.eventsPerDay.reset();
                   group.secondsPerEvent.reset();
               });
        QTest::addRow("连续 keeps the clips") << WithClips() << Edit([](const QWidget& dialog) {
            Choose(dialog, u"Combo_DetailRecording"_s, u"连续"_s);
            QVERIFY(!Find<QSpinBox>(dialog, u"Spin_DetailEventsPerDay"_s)->isEnabled());
        }) << Change([](model::CameraGroup& group) { group.eventRecording = false; });
    }
    void oneEditOfTheGroup() {
        QFETCH(model::CameraGroup, before);
        QFETCH(Edit, edit);
        QFETCH(Change, change);
        OneGroup site(before);
        QVERIFY(QTest::qWaitForWindowActive(&site.window));
        QTest::keyClick(Groups(site.window), Qt::Key_Return, Qt::AltModifier);
        GroupDetailDialog* dialog = OpenDetail(site.window);
        QVERIFY(dialog != nullptr);
        edit(*dialog);
        Press(dialog, QDialogButtonBox::Ok);
        model::CameraGroup after = before;
        change(after);
        QVERIFY(after != before);
        QVERIFY(site.window.SitePlan().groups.at(0) == after);
        QCOMPARE(site.window.PlanDocument().History().count(), 1);
    }

    // Details accepted after their group changed elsewhere (the main window opened another
    // plan, say) are not put on whatever group now holds the row; the status line says so.
    void aGroupChangedMeanwhileKeepsItsChange() {
        OneGroup site(WithSubStream(std::nullopt));
        PlanWindow& window = site.window;
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(Groups(window), Qt::Key_Return, Qt::AltModifier);
        GroupDetailDialog* dialog = OpenDetail(window);
        QVERIFY(dialog != nullptr);
        Toggle(*dialog, u"Check_SubStream"_s);
        model::CameraGroup elsewhere = WithClips();
        elsewhere.name = "枪机";
        window.PlanDocument().ChangeGroup(0, elsewhere);
        Press(dialog, QDialogButtonBox::Ok);
        QVERIFY(window.SitePlan().groups.at(0) == elsewhere);
        QCOMPARE(window.PlanDocument().History().count(), 1);
        QCOMPARE(Find<QLabel>(window, u"Label_Status"_s)->text(),
                 u"分组“半球”已在别处修改或删除，分组详情未应用"_s);
    }

    // The command acts on exactly one selected group; otherwise it is off and its key opens
    // nothing.
    void oneSelectedGroupOnly_data() {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<bool>("opens");
        QTest::addRow("none") << QList<int>{} << false;
        QTest::addRow("one") << QList<int>{1} << true;
        QTest::addRow("two") << QList<int>{0, 2} << false;
    }
    void oneSelectedGroupOnly() {
        QFETCH(QList<int>, rows);
        QFETCH(bool, opens);
        OneGroup site(model::DefaultGroup());
        PlanWindow& window = site.window;
        QVERIFY(QTest::qWaitForWindowActive(&window));
        model::SitePlan plan = window.SitePlan();
        for (const char* name : {"枪机", "球机"}) {
            plan.groups.push_back(model::DefaultGroup());
            plan.groups.back().name = name;
        }
        window.PlanDocument().Reset(plan);
        QTableView* table = Groups(window);
        table->setFocus();
        table->clearSelection();
        for (const int row : rows) {
            table->selectionModel()->select(table->model()->index(row, 0),
                                            QItemSelectionModel::Select |
                                                QItemSelectionModel::Rows);
        }
        QCOMPARE(Find<QAction>(window, u"Action_GroupDetail"_s)->isEnabled(), opens);
        QTest::keyClick(table, Qt::Key_Return, Qt::AltModifier);
        GroupDetailDialog* dialog = OpenDetail(window);
        QCOMPARE(dialog != nullptr, opens);
        if (dialog != nullptr) {
            QCOMPARE(dialog->windowTitle(), u"分组详情 — 枪机"_s);
        }
    }

    // Tab walks the details top to bottom, the main stream's column then the sub-stream's,
    // and on to the buttons.
    void tabWalksTopToBottom() {
        model::CameraGroup group = WithSubStream(1.0);
        group.eventRecording = true;
        group.eventsPerDay = 48;
        group.secondsPerEvent = 30;
        OneGroup site(group);
        QVERIFY(QTest::qWaitForWindowActive(&site.window));
        QTest::keyClick(Groups(site.window), Qt::Key_Return, Qt::AltModifier);
        GroupDetailDialog* dialog = OpenDetail(site.window);
        QVERIFY(dialog != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QCOMPARE(FocusName(), u"Combo_DetailRecording"_s);
        // 事件占比 is off while the clips count.
        const QStringList forward = {
            u"Spin_DetailEventsPerDay"_s,   u"Spin_DetailSecondsPerEvent"_s,
            u"Check_SubStream"_s,           u"Combo_SubStreamSource"_s,
            u"Combo_SubStreamResolution"_s, u"Combo_SubStreamFrames"_s,
            u"Spin_SubStreamBitrate"_s,     u"Spin_SubStreamDays"_s,
            u"Button_DetailOk"_s,           u"Button_DetailCancel"_s,
            u"Combo_DetailRecording"_s,
        };
        QCOMPARE(Walk(*dialog, forward.size(), true), forward);
        QStringList back = forward;
        std::reverse(back.begin(), back.end());
        back = back.mid(1) << back.first();
        QCOMPARE(Walk(*dialog, back.size(), false), back);
    }

    // Filled in, on the screen CTest gives it (a laptop's 1366 x 768 at twice the scale too),
    // the details lie within the screen's available area and no control is cut short.
    void fitsTheScreen() {
        model::CameraGroup group = WithSubStream(1.0);
        group.name = "东门出入口半球摄像机";
        group.eventRecording = true;
        group.eventsPerDay = 86400;
        group.secondsPerEvent = 86400;
        OneGroup site(group);
        QVERIFY(QTest::qWaitForWindowActive(&site.window));
        QTest::keyClick(Groups(site.window), Qt::Key_Return, Qt::AltModifier);
        GroupDetailDialog* dialog = OpenDetail(site.window);
        QVERIFY(dialog != nullptr);
        Choose(*dialog, u"Combo_SubStreamResolution"_s, u"1.3MP(1280x1024)"_s);
        const QRect available = dialog->screen()->availableGeometry();
        QVERIFY2(available.contains(dialog->frameGeometry()),
                 qPrintable(u"%1,%2 %3x%4 in %5x%6"_s.arg(dialog->x())
                                .arg(dialog->y())
                                .arg(dialog->width())
                                .arg(dialog->height())
                                .arg(available.width())
                                .arg(available.height())));
        for (QWidget* control : dialog->findChildren<QWidget*>()) {
            if (!control->isVisible() || control->objectName().startsWith(u"qt_"_s)) {
                continue;
            }
            const QSize least = control->minimumSizeHint();
            QVERIFY2(control->width() >= least.width() && control->height() >= least.height(),
                     qPrintable(control->objectName() + u" "_s +
                                QString::fromLatin1(control->metaObject()->className())));
            const QRect shown(control->mapTo(dialog, QPoint(0, 0)), control->size());
            QVERIFY2(dialog->rect().contains(shown), qPrintable(control->objectName()));
        }
    }

    // A double click, Enter or F2 on a row's 子码流 cell opens that group's details.
    void subStreamCellOpensTheDetails_data() {
        QTest::addColumn<int>("key"); // none: a double click
        QTest::addRow("double click") << 0;
        QTest::addRow("Enter") << int(Qt::Key_Return);
        QTest::addRow("F2") << int(Qt::Key_F2);
    }
    void subStreamCellOpensTheDetails() {
        QFETCH(int, key);
        OneGroup site(WithSubStream(std::nullopt));
        PlanWindow& window = site.window;
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTableView* table = Groups(window);
        const std::optional<int> column = ColumnOf(table, u"子码流"_s);
        QVERIFY(column);
        const QModelIndex cell = table->model()->index(0, *column);
        table->setFocus();
        table->setCurrentIndex(cell);
        if (key == 0) {
            table->scrollTo(cell);
            const QPoint at = table->visualRect(cell).center();
            // A double click is a press, a release, then the second press.
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
        } else {
            QTest::keyClick(table, Qt::Key(key));
        }
        GroupDetailDialog* dialog = OpenDetail(window);
        QVERIFY(dialog != nullptr);
        QVERIFY(Find<QCheckBox>(*dialog, u"Check_SubStream"_s)->isChecked());
    }
};

QTEST_MAIN(GroupDetailDialogTest)
#include "group_detail_dialog_test.moc"
