// The plan of a whole site: groups added from the main window's choices, edited in place
// with editors that take only valid values, removed by button or Delete key, and totals,
// layouts and the recorder check that follow every edit.
#include "exports/group_import.h"
#include "plan_fixture.h"
#include "project/sample_plans.h"
#include "ui/plan_window/plan_window.h"
#include "ui/plan_window/window_placement.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>

using namespace sorvanta::ui;
using namespace plan_test;
using namespace Qt::StringLiterals;

namespace {

QTableView* Groups(const QWidget& window) {
    return Find<QTableView>(window, u"Table_Groups"_s);
}

int ColumnOf(const QTableView* table, const QString& heading) {
    for (int column = 0; column < table->model()->columnCount(); ++column) {
        if (table->model()->headerData(column, Qt::Horizontal).toString().remove(u'\n') ==
            heading) {
            return column;
        }
    }
    qFatal("no column %s", qPrintable(heading));
}

QString Cell(const QTableView* table, int row, const QString& heading) {
    return table->model()->index(row, ColumnOf(table, heading)).data().toString();
}

// Opens the cell's editor with F2, as a user does, and hands it to `edit`; Enter commits,
// once the event loop has run, and closes the editor.
template <typename Editor, typename Edit>
void EditCell(QTableView* table, int row, const QString& heading, Edit edit) {
    table->setFocus();
    table->setCurrentIndex(table->model()->index(row, ColumnOf(table, heading)));
    QTest::keyClick(table, Qt::Key_F2);
    auto* editor = qobject_cast<Editor*>(QApplication::focusWidget());
    QVERIFY2(editor != nullptr, qPrintable(heading));
    edit(editor);
    const QPointer<QWidget> open(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(open.isNull(), 5000);
}

MainWindowChoices Choices(const QString& cameras, const QString& days, const QString& resolution,
                          const QString& frames) {
    MainWindowChoices choices = StartUpChoices();
    choices.lists[0] = cameras;
    choices.lists[1] = days;
    choices.lists[4] = resolution;
    choices.lists[7] = frames;
    choices.diskSize = u"8"_s;
    choices.layout = 3; // RAID 5
    return choices;
}

void Click(const QWidget& window, const QString& button) {
    QTest::mouseClick(Find<QAbstractButton>(window, button), Qt::LeftButton);
}

// A step taken in the window, as a user takes it; `folder` holds any file it reads.
using Step = std::function<void(PlanWindow& window, FakeDesktop& desktop, const QString& folder)>;

void SelectRows(const QWidget& window, std::initializer_list<int> rows) {
    QTableView* table = Groups(window);
    table->clearSelection();
    for (const int row : rows) {
        table->selectionModel()->select(table->model()->index(row, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

} // namespace

Q_DECLARE_METATYPE(Step)

class PlanGroupsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A new plan starts from the main window's choices as "分组1"; "加入方案" adds them again.
    void addingTakesTheMainWindowsChoices() {
        FakeDesktop desktop;
        PlanWindow window(desktop.Services());
        window.Show(InputsFor(StartUpChoices()));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.isWindowModified());

        QTableView* table = Groups(window);
        QCOMPARE(table->model()->rowCount(), 1);
        QCOMPARE(Cell(table, 0, u"名称"_s), u"分组1"_s);
        QCOMPARE(Cell(table, 0, u"分辨率"_s), u"1080p (1920x1080)"_s);
        QCOMPARE(Cell(table, 0, u"录像方式"_s), u"连续"_s);
        // One group of the current choices has the main window's figures.
        QCOMPARE(TextOf(window, u"Text_Result"_s), u"2.031"_s);
        QCOMPARE(Cell(table, 0, u"所需容量(TB)"_s), u"2.031"_s);

        window.Update(InputsFor(Choices(u"16"_s, u"30"_s, u"4MP (2688x1520)"_s, u"25"_s)));
        Click(window, u"Button_AddGroup"_s);
        QCOMPARE(Cell(table, 1, u"名称"_s), u"分组2"_s);
        QCOMPARE(Cell(table, 1, u"数量"_s), u"16"_s);
        QCOMPARE(TextOf(window, u"Text_TotalCameras"_s), u"24"_s);
        // The line above the groups still says what the main window's choices add, live.
        QCOMPARE(
            Find<QLabel>(window, u"Label_AddPreview"_s)->text(),
            u"加入方案将添加：16路 4MP (2688x1520) H.265 中 25帧 24小时 30天，每路码流6.43 Mbit/s"_s);
    }

    // On a laptop's 1366 x 768 screen, less its task bar, the plan window as it first opens
    // beside the main window shows at least six whole rows of ten groups.
    void groupsInViewOnALaptop() {
        FakeDesktop desktop;
        PlanWindow window(desktop.Services());
        window.Update(InputsFor(StartUpChoices()));
        // As MoveBeside places it, on that screen: a title bar's height for the frame.
        const QRect available(0, 0, 1366, 728);
        QRect main(0, 0, 505, 341);
        main.moveCenter(available.center());
        const QSize margins(8, window.style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8);
        const Placement placement =
            PlaceWindows(main, window.sizeHint() + margins,
                         window.minimumSizeHint().width() + margins.width(), available);
        window.resize(placement.frame.size() - margins);
        window.Show(InputsFor(StartUpChoices()));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int added = 1; added < 10; ++added) {
            Click(window, u"Button_AddGroup"_s);
        }
        QTableView* table = Groups(window);
        QCOMPARE(table->model()->rowCount(), 10);
        table->scrollToTop();
        int whole = 0;
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            const int top = table->rowViewportPosition(row);
            whole += top >= 0 && top + table->rowHeight(row) <= table->viewport()->height() ? 1 : 0;
        }
        QVERIFY2(whole >= 6, qPrintable(u"%1 rows in a window of %2 x %3"_s.arg(whole)
                                            .arg(window.width())
                                            .arg(window.height())));
    }

    // Cells edited with the keyboard; the totals, the layouts and the recorders follow.
    void editedCellsRefigureTheSite() {
        FakeDesktop desktop;
        PlanWindow window(desktop.Services());
        window.Show(InputsFor(Choices(u"16"_s, u"30"_s, u"4MP (2688x1520)"_s, u"25"_s)));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTableView* table = Groups(window);
        const QString before = TextOf(window, u"Text_Result"_s);
        const QString layoutsBefore =
            Find<QTableView>(window, u"Table_Layouts"_s)->model()->index(3, 2).data().toString();

        EditCell<QLineEdit>(table, 0, u"数量"_s, [](QLineEdit* spin) {
            spin->selectAll();
            QTest::keyClicks(spin, u"32"_s);
        });
        QCOMPARE(Cell(table, 0, u"数量"_s), u"32"_s);
        QCOMPARE(TextOf(window, u"Text_TotalCameras"_s), u"32"_s);
        // Twice the cameras, twice the capacity, to the rounding of the last decimal.
        QVERIFY(qAbs(TextOf(window, u"Text_Result"_s).toDouble() - 2 * before.toDouble()) <=
                0.0015);
        QVERIFY(
            Find<QTableView>(window, u"Table_Layouts"_s)->model()->index(3, 2).data().toString() !=
            layoutsBefore);

        // A number beyond the range is typed whole, then refused with its reason; the group
        // keeps its 32, not a number cut to four digits.
        EditCell<QLineEdit>(table, 0, u"数量"_s, [](QLineEdit* count) {
            count->selectAll();
            QTest::keyClicks(count, u"12000"_s);
            QCOMPARE(count->text(), u"12000"_s);
        });
        QCOMPARE(Cell(table, 0, u"数量"_s), u"32"_s);
        QCOMPARE(Find<QLabel>(window, u"Label_Status"_s)->text(), u"数量应为1–9999"_s);

        EditCell<QComboBox>(table, 0, u"分辨率"_s, [](QComboBox* combo) {
            combo->setCurrentIndex(combo->findText(u"8MP (4K)"_s));
        });
        QCOMPARE(Cell(table, 0, u"分辨率"_s), u"8MP (4K)"_s);

        EditCell<QLineEdit>(table, 0, u"名称"_s, [](QLineEdit* edit) {
            edit->selectAll();
            edit->insert(u"大门球机"_s); // typed through an input method
        });
        QCOMPARE(Cell(table, 0, u"名称"_s), u"大门球机"_s);
    }

    // 位置 follows 名称, and its heading says under the pointer what a place is: the room the
    // cameras are cabled to, not a floor.
    void thePlaceFollowsTheName() {
        FakeDesktop desktop;
        PlanWindow window(desktop.Services());
        window.Update(InputsFor(StartUpChoices()));
        window.PlanDocument().Reset(sorvanta::testing::ThreeGroupSite());
        const QTableView* table = Groups(window);
        const int place = ColumnOf(table, u"位置"_s);
        QCOMPARE(place, ColumnOf(table, u"名称"_s) + 1);
        QCOMPARE(
            table->model()->headerData(place, Qt::Horizontal, Qt::ToolTipRole).toString(),
            u"摄像头接入的录像机机房（如A栋机房、门卫室）；同一位置的摄像头才会分到同一台录像机；不是楼层或共用机房所服务的区域"_s);
        QCOMPARE(Cell(table, 0, u"位置"_s), QString());
    }

    // The editors' model takes only what a group may hold, whatever reaches it.
    void refusedValuesLeaveTheGroup_data() {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("reason");
        QTest::addRow("no cameras") << u"数量"_s << QVariant(u"0"_s) << u"数量应为1–9999"_s;
        QTest::addRow("too many cameras")
            << u"数量"_s << QVariant(u"10000"_s) << u"数量应为1–9999"_s;
        QTest::addRow("days beyond ten years")
            << u"存储天数"_s << QVariant(u"3651"_s) << u"存储天数应为1–3650"_s;
        QTest::addRow("25 hours") << u"每天录像(小时)"_s << QVariant(u"25"_s)
                                  << u"每天录像(小时)应为1–24"_s;
        QTest::addRow("a resolution not in the list")
            << u"分辨率"_s << QVariant(u"9K"_s) << u"“9K”不在分辨率列表中"_s;
        QTest::addRow("13 frames") << u"帧数"_s << QVariant(u"13"_s) << u"“13”不在帧数列表中"_s;
        QTest::addRow("a share above 100")
            << u"录像方式"_s << QVariant(101) << u"事件录像比例应为1–100%"_s;
        QTest::addRow("a negative bitrate") << u"每路码流(Mbit/s)"_s << QVariant(-1.0)
                                            << u"每路码流应为0.01–100000 Mbit/s，或选“估算”"_s;
        QTest::addRow("a bitrate that is no number")
            << u"每路码流(Mbit/s)"_s << QVariant(u"四兆"_s)
            << u"每路码流应为0.01–100000 Mbit/s，或选“估算”"_s;
        QTest::addRow("an empty name") << u"名称"_s << QVariant(QString()) << u"名称不能为空"_s;
        QTest::addRow("a name of 41 characters")
            << u"名称"_s << QVariant(QString(41, u'摄')) << u"名称最多40个字符"_s;
        QTest::addRow("a name holding U+FFFF")
            << u"名称"_s << QVariant(u"大门\uFFFF"_s)
            << u"名称含有不能写入文件的非字符（如U+FFFE、U+FFFF）"_s;
        QTest::addRow("a note of 101 characters")
            << u"备注"_s << QVariant(QString(101, u'注')) << u"备注最多100个字符"_s;
        QTest::addRow("a place of 41 characters")
            << u"位置"_s << QVariant(QString(41, u'房')) << u"位置最多40个字符"_s;
        QTest::addRow("a place on two lines")
            << u"位置"_s << QVariant(u"A栋\n机房"_s) << u"位置含有换行符、制表符或其他控制字符"_s;
        QTest::addRow("a name holding a right-to-left override")
            << u"名称"_s << QVariant(u"\u202E门大"_s)
            << u"名称含有改变文字方向的控制字符（U+202A–U+202E、U+2066–U+2069）"_s;
    }

    // A text pasted into a hand-over box that no file could keep, or that would read reversed,
    // is refused whole, and the status line names the box.
    void handOverBoxesRefuseUnwritableText_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("reason");
        QTest::addRow("a right-to-left override in the customer")
            << u"Text_Customer"_s << u"华东\u202Egnp.exe"_s
            << u"客户含有改变文字方向的控制字符（U+202A–U+202E、U+2066–U+2069）"_s;
        QTest::addRow("U+FFFE in the company")
            << u"Text_Company"_s << u"\uFFFE某某安防"_s
            << u"公司含有不能写入文件的非字符（如U+FFFE、U+FFFF）"_s;
        QTest::addRow("too long a plan number")
            << u"Text_PlanNumber"_s << QString(41, u'8') << u"方案编号最多40个字符"_s;
    }

    void handOverBoxesRefuseUnwritableText() {
        QFETCH(QString, box);
        QFETCH(QString, pasted);
        QFETCH(QString, reason);
        FakeDesktop desktop;
        PlanWindow window(desktop.Services());
        window.Update(InputsFor(StartUpChoices()));
        auto* edit = Find<QLineEdit>(window, box);
        edit->insert(u"某某"_s);
        edit->insert(pasted);
        QCOMPARE(edit->text(), u"某某"_s);
        QCOMPARE(Find<QLabel>(window, u"Label_Status"_s)->text(), reason);
    }

    // Adding, copying and importing stop at the groups a project file holds, in words, and
    // add nothing: a plan the window saves is one it opens again.
    void theGroupLimitSaysWhy() {
        FakeDesktop desktop;
        QTemporaryDir folder;
        PlanWindow window(desktop.Services());
        window.Update(InputsFor(StartUpChoices()));
        window.PlanDocument().Reset(sorvanta::testing::ManyGroups(sorvanta::model::kMostGroups));
        auto* status = Find<QLabel>(window, u"Label_Status"_s);
        Click(window, u"Button_AddGroup"_s);
        QCOMPARE(status->text(), u"方案最多10000个分组，不能再加入"_s);
        QCOMPARE(window.SitePlan().groups.size(), std::size_t(sorvanta::model::kMostGroups));

        window.PlanDocument().RemoveGroups({0});
        QTableView* table = Groups(window);
        table->selectionModel()->select(table->model()->index(0, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        table->selectionModel()->select(table->model()->index(1, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        Click(window, u"Button_DuplicateGroup"_s);
        QCOMPARE(status->text(), u"方案最多10000个分组：复制2个后将有10001个，未复制"_s);
        QCOMPARE(window.SitePlan().groups.size(), std::size_t(sorvanta::model::kMostGroups - 1));

        const QString csv = folder.filePath(u"two.csv"_s);
        QFile file(csv);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(sorvanta::exports::GroupsCsv(
            std::vector<sorvanta::model::CameraGroup>(2, sorvanta::model::DefaultGroup())));
        file.close();
        desktop.answer = csv;
        Click(window, u"Button_Import"_s);
        QCOMPARE(desktop.warnings.size(), 1);
        QVERIFY2(desktop.warnings.first().contains(
                     u"方案最多10000个分组：现有9999个，文件中有2个，未导入。"_s),
                 qPrintable(desktop.warnings.first()));
        QCOMPARE(window.SitePlan().groups.size(), std::size_t(sorvanta::model::kMostGroups - 1));
    }

    void refusedValuesLeaveTheGroup() {
        QFETCH(QString, heading);
        QFETCH(QVariant, value);
        QFETCH(QString, reason);
        FakeDesktop desktop;
        PlanWindow window(desktop.Services());
        window.Update(InputsFor(StartUpChoices()));
        Click(window, u"Button_AddGroup"_s);
        QTableView* table = Groups(window);
        QStringList row;
        for (int column = 0; column < table->model()->columnCount(); ++column) {
            row << table->model()->index(0, column).data().toString();
        }
        QVERIFY(!table->model()->setData(table->model()->index(0, ColumnOf(table, heading)), value,
                                         Qt::UserRole + 1));
        for (int column = 0; column < table->model()->columnCount(); ++column) {
            QCOMPARE(table->model()->index(0, column).data().toString(), row.at(column));
        }
        // Never silently: the status line says why.
        QCOMPARE(Find<QLabel>(window, u"Label_Status"_s)->text(), reason);
    }

    // 录像方式 is a list of 连续 and 事件 with the share beside it, in view; 每路码流 is "估算"
    // one choice away or a figure typed; neither editor is narrower than it asks to be.
    void editorsShowWhatTheyEdit() {
        FakeDesktop desktop;
        PlanWindow window(desktop.Services());
        window.Show(InputsFor(Choices(u"10"_s, u"30"_s, u"1080p (1920x1080)"_s, u"12"_s)));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTableView* table = Groups(window);

        table->setFocus();
        table->setCurrentIndex(table->model()->index(0, ColumnOf(table, u"录像方式"_s)));
        QTest::keyClick(table, Qt::Key_F2);
        auto* mode = qobject_cast<QComboBox*>(QApplication::focusWidget());
        QVERIFY(mode != nullptr);
        QWidget* editor = mode->parentWidget();
        auto* share = editor->findChild<QSpinBox*>(u"Spin_EventShare"_s);
        QVERIFY(share != nullptr);
        QCOMPARE(mode->currentText(), u"连续"_s);
        QVERIFY(share->isVisible());
        QVERIFY(!share->isEnabled());
        QVERIFY(editor->width() >= editor->sizeHint().width());
        mode->setCurrentIndex(mode->findText(u"事件"_s));
        QVERIFY(share->isEnabled());
        share->setValue(30);
        const QPointer<QWidget> open(editor);
        QTest::keyClick(mode, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(open.isNull(), 5000);
        QCOMPARE(Cell(table, 0, u"录像方式"_s), u"事件 30%"_s);

        EditCell<QComboBox>(table, 0, u"每路码流(Mbit/s)"_s, [](QComboBox* bitrate) {
            QCOMPARE(bitrate->currentText(), u"估算"_s);
            QVERIFY(bitrate->width() >= bitrate->sizeHint().width());
            bitrate->lineEdit()->selectAll();
            QTest::keyClicks(bitrate->lineEdit(), u"4"_s);
        });
        QCOMPARE(Cell(table, 0, u"每路码流(Mbit/s)"_s), u"实测 4.00"_s);
        EditCell<QComboBox>(table, 0, u"每路码流(Mbit/s)"_s, [](QComboBox* bitrate) {
            QCOMPARE(bitrate->currentText(), u"4"_s);
            bitrate->setCurrentIndex(bitrate->findText(u"估算"_s));
        });
        QCOMPARE(Cell(table, 0, u"每路码流(Mbit/s)"_s).startsWith(u"实测"_s), false);
        QCOMPARE(window.SitePlan().groups[0].measuredBitrate, std::nullopt);
    }

    // The recorder's boxes refuse a key that would take a number out of range, and a number
    // left short of the range goes back to the plan's; both say why.
    void limitBoxesSayWhyTheyRefuse() {
        FakeDesktop desktop;
        PlanWindow window(desktop.Services());
        window.Show(InputsFor(StartUpChoices()));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* channels = Find<QLineEdit>(window, u"Text_RecorderChannels"_s);
        auto* status = Find<QLabel>(window, u"Label_Status"_s);
        channels->setFocus();
        QTest::keyClicks(channels, u"12000"_s);
        QCOMPARE(channels->text(), u"1200"_s);
        QCOMPARE(status->text(), u"路数应为1–9999"_s);
        QCOMPARE(window.SitePlan().fields.recorder.channels, std::optional<int>(1200));

        auto* bays = Find<QLineEdit>(window, u"Text_RecorderBays"_s);
        bays->setFocus();
        QTest::keyClicks(bays, u"0"_s);
        QCOMPARE(window.SitePlan().fields.recorder.bays, std::nullopt);
        channels->setFocus(); // leaves "0" behind
        QCOMPARE(status->text(), u"盘位应为1–999"_s);
        QTRY_COMPARE_WITH_TIMEOUT(bays->text(), QString(), 5000);
    }

    // With the disks at hand typed in, each group shows the days its recorders hold, in red
    // and marked where below the asked days; the order list counts the disks at hand.
    void disksAtHandShowTheDays() {
        FakeDesktop desktop;
        PlanWindow window(desktop.Services());
        window.Show(InputsFor(Choices(u"40"_s, u"30"_s, u"4MP (2688x1520)"_s, u"25"_s)));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTableView* table = Groups(window);
        // Planned by the window: at least the asked 30 days.
        QVERIFY(Cell(table, 0, u"可存天数"_s).toInt() >= 30);

        auto* disks = Find<QLineEdit>(window, u"Text_DisksPerRecorder"_s);
        disks->setFocus();
        QTest::keyClicks(disks, u"3"_s); // RAID 5 of three 8 TB disks: 16 TB usable
        QCOMPARE(window.SitePlan().fields.disksPerRecorder, std::optional<int>(3));
        // Without a count of recorders, as many of three disks as keep the days.
        QVERIFY(!Cell(table, 0, u"可存天数"_s).contains(u"不足"_s));
        QVERIFY(Cell(table, 0, u"可存天数"_s).toInt() >= 30);
        const int recorders = TextOf(window, u"Text_Recorders"_s).toInt();
        QVERIFY(recorders > 1);
        QCOMPARE(TextOf(window, u"Text_TotalDisks"_s), QString::number(3 * recorders));

        auto* count = Find<QLineEdit>(window, u"Text_RecorderCount"_s);
        count->setFocus();
        QTest::keyClicks(count, u"1"_s); // the one recorder at hand
        const QString days = Cell(table, 0, u"可存天数"_s);
        QVERIFY2(days.endsWith(u"不足"_s), qPrintable(days));
        QVERIFY(days.section(u' ', 0, 0).toInt() < 30);
        const QModelIndex cell = table->model()->index(0, ColumnOf(table, u"可存天数"_s));
        QCOMPARE(cell.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0xb0, 0, 0));
        QCOMPARE(TextOf(window, u"Text_TotalDisks"_s), u"3"_s);
        // One step back and the count grows again.
        Click(window, u"Button_Undo"_s);
        QCOMPARE(window.SitePlan().fields.recorderCount, std::nullopt);
        QVERIFY(!Cell(table, 0, u"可存天数"_s).contains(u"不足"_s));
    }

    void measuredBitrateAndEventsInTheRow() {
        FakeDesktop desktop;
        PlanWindow window(desktop.Services());
        window.Update(InputsFor(Choices(u"10"_s, u"30"_s, u"1080p (1920x1080)"_s, u"12"_s)));
        Click(window, u"Button_AddGroup"_s);
        QTableView* table = Groups(window);
        QAbstractItemModel* groups = table->model();
        QVERIFY(groups->setData(groups->index(0, ColumnOf(table, u"每路码流(Mbit/s)"_s)), 2.0,
                                Qt::UserRole + 1));
        QVERIFY(groups->setData(groups->index(0, ColumnOf(table, u"录像方式"_s)), 50,
                                Qt::UserRole + 1));
        // 2 Mbit/s x 0.45 x 24 h x 10 x 50% = 108 GB a day; 30 days 3.24 TB; the stream stays.
        QCOMPARE(Cell(table, 0, u"每路码流(Mbit/s)"_s), u"实测 2.00"_s);
        QCOMPARE(Cell(table, 0, u"录像方式"_s), u"事件 50%"_s);
        QCOMPARE(Cell(table, 0, u"带宽(Mbit/s)"_s), u"20.00"_s);
        QCOMPARE(TextOf(window, u"Text_DayStorage"_s), u"108.0"_s);
        QCOMPARE(TextOf(window, u"Text_Result"_s), u"3.24"_s);
    }

    void removedByButtonAndDeleteKey() {
        FakeDesktop desktop;
        PlanWindow window(desktop.Services());
        window.Show(InputsFor(StartUpChoices()));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        for (int i = 0; i < 3; ++i) {
            Click(window, u"Button_AddGroup"_s);
        }
        QTableView* table = Groups(window);
        QCOMPARE(TextOf(window, u"Text_TotalCameras"_s), u"32"_s);

        table->selectionModel()->select(table->model()->index(1, 0),
                                        QItemSelectionModel::ClearAndSelect |
                                            QItemSelectionModel::Rows);
        table->selectionModel()->select(table->model()->index(2, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        Click(window, u"Button_RemoveGroup"_s);
        QCOMPARE(table->model()->rowCount(), 2);
        QCOMPARE(Cell(table, 1, u"名称"_s), u"分组4"_s);

        table->setFocus();
        table->selectRow(0);
        QTest::keyClick(table, Qt::Key_Delete);
        QCOMPARE(table->model()->rowCount(), 1);
        QCOMPARE(TextOf(window, u"Text_TotalCameras"_s), u"8"_s);

        // The next group takes the first free number.
        Click(window, u"Button_AddGroup"_s);
        QCOMPARE(Cell(table, 1, u"名称"_s), u"分组1"_s);

        // A plan is its groups: without any, nothing is required.
        table->selectAll();
        Click(window, u"Button_RemoveGroup"_s);
        QCOMPARE(table->model()->rowCount(), 0);
        QCOMPARE(TextOf(window, u"Text_TotalCameras"_s), u"0"_s);
        QCOMPARE(TextOf(window, u"Text_Result"_s), u"0"_s);
    }

    // After an edit, and after its undo, every column is wide enough for its texts.
    void columnsRefitAfterEveryChange() {
        FakeDesktop desktop;
        PlanWindow window(desktop.Services());
        window.Show(InputsFor(StartUpChoices()));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTableView* table = Groups(window);
        QAbstractItemModel* groups = table->model();
        const auto shownWhole = [table, groups] {
            for (int column = 0; column < groups->columnCount(); ++column) {
                const QString text = groups->index(0, column).data().toString();
                if (table->columnWidth(column) < table->fontMetrics().horizontalAdvance(text)) {
                    qWarning("column %d: \"%s\" is cut", column, qPrintable(text));
                    return false;
                }
            }
            return true;
        };
        QVERIFY(groups->setData(groups->index(0, ColumnOf(table, u"名称"_s)),
                                u"教学楼东侧走廊一号至三号"_s, Qt::UserRole + 1));
        QVERIFY(groups->setData(groups->index(0, ColumnOf(table, u"数量"_s)), u"1200"_s,
                                Qt::UserRole + 1));
        QVERIFY(shownWhole());
        window.PlanDocument().History().undo();
        window.PlanDocument().History().undo();
        QCOMPARE(Cell(table, 0, u"名称"_s), u"分组1"_s);
        QVERIFY(shownWhole());
    }

    void undoAndRedoNameTheStep_data() {
        QTest::addColumn<Step>("step");
        QTest::addColumn<QString>("name");
        QTest::addRow("add") << Step([](PlanWindow& window, FakeDesktop&, const QString&) {
            Click(window, u"Button_AddGroup"_s);
        }) << u"加入分组"_s;
        QTest::addRow("import") << Step([](PlanWindow& window, FakeDesktop& desktop,
                                           const QString& folder) {
            const QString csv = QDir(folder).filePath(u"three.csv"_s);
            QFile file(csv);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(sorvanta::exports::GroupsCsv(sorvanta::testing::ThreeGroupSite().groups));
            file.close();
            desktop.answer = csv;
            Click(window, u"Button_Import"_s);
        }) << u"导入3个分组"_s;
        QTest::addRow("remove") << Step([](PlanWindow& window, FakeDesktop&, const QString&) {
            SelectRows(window, {0, 1, 2});
            Click(window, u"Button_RemoveGroup"_s);
        }) << u"删除3个分组"_s;
        QTest::addRow("duplicate") << Step([](PlanWindow& window, FakeDesktop&, const QString&) {
            SelectRows(window, {0, 2});
            Click(window, u"Button_DuplicateGroup"_s);
        }) << u"复制2个分组"_s;
        QTest::addRow("change a cell")
            << Step([](PlanWindow& window, FakeDesktop&, const QString&) {
                   EditCell<QLineEdit>(Groups(window), 1, u"数量"_s, [](QLineEdit* box) {
                       box->selectAll();
                       QTest::keyClicks(box, u"32"_s);
                   });
               })
            << u"修改分组"_s;
        QTest::addRow("note a group") << Step([](PlanWindow& window, FakeDesktop&, const QString&) {
            EditCell<QLineEdit>(Groups(window), 2, u"备注"_s,
                                [](QLineEdit* box) { box->insert(u"夜间红外"_s); });
            QCOMPARE(Cell(Groups(window), 2, u"备注"_s), u"夜间红外"_s);
            QCOMPARE(window.SitePlan().groups[2].note, std::string("夜间红外"));
        }) << u"修改分组"_s;
        QTest::addRow("place a group")
            << Step([](PlanWindow& window, FakeDesktop&, const QString&) {
                   EditCell<QLineEdit>(Groups(window), 2, u"位置"_s,
                                       [](QLineEdit* box) { box->insert(u"门卫室"_s); });
                   QCOMPARE(Cell(Groups(window), 2, u"位置"_s), u"门卫室"_s);
                   QCOMPARE(window.SitePlan().groups[2].location, std::string("门卫室"));
               })
            << u"修改分组"_s;
        QTest::addRow("keep days apart")
            << Step([](PlanWindow& window, FakeDesktop&, const QString&) {
                   auto* apart = Find<QCheckBox>(window, u"Check_SeparateDays"_s);
                   QVERIFY(!apart->isChecked());
                   apart->setFocus();
                   QTest::keyClick(apart, Qt::Key_Space);
                   QVERIFY(apart->isChecked());
                   QVERIFY(window.SitePlan().fields.separateDays);
               })
            << u"修改按存储天数分开"_s;
        QTest::addRow("type in a text box")
            << Step([](PlanWindow& window, FakeDesktop&, const QString&) {
                   auto* customer = Find<QLineEdit>(window, u"Text_Customer"_s);
                   customer->setFocus();
                   QTest::keyClicks(customer, u"B2"_s);
               })
            << u"修改客户"_s;
        QTest::addRow("type in a number box")
            << Step([](PlanWindow& window, FakeDesktop&, const QString&) {
                   auto* reserve = Find<QLineEdit>(window, u"Text_Reserve"_s);
                   reserve->setFocus();
                   reserve->selectAll();
                   QTest::keyClicks(reserve, u"15"_s);
               })
            << u"修改预留空间"_s;
    }

    // 撤销's tip names the step it would undo, and the status line the step it undid; 重做
    // the same. Their buttons keep their short texts, so that the tool bar stays as it is.
    void undoAndRedoNameTheStep() {
        QFETCH(Step, step);
        QFETCH(QString, name);
        FakeDesktop desktop;
        QTemporaryDir folder;
        PlanWindow window(desktop.Services());
        window.Show(InputsFor(StartUpChoices()));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.PlanDocument().Reset(sorvanta::testing::ThreeGroupSite());
        auto* undo = Find<QToolButton>(window, u"Button_Undo"_s);
        auto* redo = Find<QToolButton>(window, u"Button_Redo"_s);
        auto* status = Find<QLabel>(window, u"Label_Status"_s);
        QCOMPARE(undo->toolTip(), u"撤销 (Ctrl+Z)"_s);

        step(window, desktop, folder.path());
        QVERIFY(desktop.warnings.isEmpty());
        QCOMPARE(window.PlanDocument().History().count(), 1);
        const sorvanta::model::SitePlan after = window.SitePlan();
        QCOMPARE(undo->toolTip(), u"撤销 "_s + name + u" (Ctrl+Z)"_s);
        QCOMPARE(undo->text(), u"撤销"_s);

        Click(window, u"Button_Undo"_s);
        QCOMPARE(window.SitePlan(), sorvanta::testing::ThreeGroupSite());
        QCOMPARE(status->text(), u"已撤销："_s + name);
        QCOMPARE(redo->toolTip(), u"重做 "_s + name + u" (Ctrl+Y, Ctrl+Shift+Z)"_s);
        QCOMPARE(redo->text(), u"重做"_s);
        QCOMPARE(undo->toolTip(), u"撤销 (Ctrl+Z)"_s);

        Click(window, u"Button_Redo"_s);
        QCOMPARE(window.SitePlan(), after);
        QCOMPARE(status->text(), u"已重做："_s + name);
        QCOMPARE(undo->toolTip(), u"撤销 "_s + name + u" (Ctrl+Z)"_s);
        QCOMPARE(redo->toolTip(), u"重做 (Ctrl+Y, Ctrl+Shift+Z)"_s);
    }

    // Groups removed without a question, said in the status line and undone with Ctrl+Z;
    // groups copied beside themselves with Ctrl+D.
    void removedAndCopiedGroupsCanBeUndone() {
        FakeDesktop desktop;
        PlanWindow window(desktop.Services());
        window.Show(InputsFor(StartUpChoices()));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        for (int i = 0; i < 54; ++i) {
            Click(window, u"Button_AddGroup"_s);
        }
        QTableView* table = Groups(window);
        QCOMPARE(table->model()->rowCount(), 55);
        const auto site = window.SitePlan();

        table->setFocus();
        table->selectAll();
        QTest::keyClick(table, Qt::Key_Delete);
        QCOMPARE(table->model()->rowCount(), 0);
        QVERIFY(desktop.asked.isEmpty());
        QCOMPARE(Find<QLabel>(window, u"Label_Status"_s)->text(),
                 u"已删除55个分组（Ctrl+Z撤销）"_s);
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window.SitePlan(), site);

        table->clearSelection();
        table->selectionModel()->select(table->model()->index(1, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        table->selectionModel()->select(table->model()->index(3, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(table->model()->rowCount(), 57);
        QCOMPARE(Cell(table, 2, u"名称"_s), u"分组2 副本"_s);
        QCOMPARE(Cell(table, 5, u"名称"_s), u"分组4 副本"_s);
        QCOMPARE(Find<QLabel>(window, u"Label_Status"_s)->text(), u"已复制2个分组（Ctrl+Z撤销）"_s);
        // One step for the copies together.
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window.SitePlan(), site);
    }

    // The three-group site: 16 4MP domes for 30 days, 4 8MP bullets for 90 days, 2 1080p PTZ
    // on events a fifth of the time; 16-channel recorders with 8 bays and a hot spare.
    void recordersOfAMixedSite() {
        FakeDesktop desktop;
        PlanWindow window(desktop.Services());
        for (const MainWindowChoices& choices :
             {Choices(u"16"_s, u"30"_s, u"4MP (2688x1520)"_s, u"25"_s),
              Choices(u"4"_s, u"90"_s, u"8MP (4K)"_s, u"25"_s),
              Choices(u"2"_s, u"30"_s, u"1080p (1920x1080)"_s, u"25"_s)}) {
            window.Update(InputsFor(choices));
            Click(window, u"Button_AddGroup"_s);
        }
        // The plan's own disk size and layout: 8 TB disks in RAID 5.
        QTest::keyClicks(Find<QLineEdit>(window, u"Text_DiskSize"_s), u"8"_s);
        auto* layout = Find<QComboBox>(window, u"Combo_Layout"_s);
        layout->setCurrentIndex(3);
        Q_EMIT layout->activated(3);
        QCOMPARE(window.SitePlan().fields.diskTb, 8.0);
        QCOMPARE(window.SitePlan().fields.layoutIndex, 3);
        QTableView* table = Groups(window);
        QVERIFY(table->model()->setData(table->model()->index(2, ColumnOf(table, u"录像方式"_s)),
                                        20, Qt::UserRole + 1));
        double sum = 0;
        for (int row = 0; row < 3; ++row) {
            sum += Cell(table, row, u"所需容量(TB)"_s).toDouble();
        }
        QCOMPARE(TextOf(window, u"Text_TotalCameras"_s), u"22"_s);
        QCOMPARE(TextOf(window, u"Text_Result"_s).toDouble(), sum);

        QCOMPARE(TextOf(window, u"Text_Recorders"_s), u"1"_s);
        // Typed with a Chinese input method's full-width digits.
        Find<QLineEdit>(window, u"Text_RecorderChannels"_s)->insert(u"１６"_s);
        QCOMPARE(window.SitePlan().fields.recorder.channels, std::optional<int>(16));
        QCOMPARE(TextOf(window, u"Text_Recorders"_s), u"2"_s);
        const auto* note = window.findChild<QLabel*>(u"Label_RecorderNote"_s);
        // One line, cut short where narrow; its whole text is its tool tip.
        QVERIFY2(note->toolTip().contains(u"路数"_s), qPrintable(note->toolTip()));

        // Two bays and RAID 5: no number of recorders can hold an array.
        QTest::keyClicks(Find<QLineEdit>(window, u"Text_RecorderBays"_s), u"2"_s);
        QCOMPARE(TextOf(window, u"Text_Recorders"_s), u"—"_s);
        QVERIFY2(note->toolTip().contains(u"无法满足"_s), qPrintable(note->toolTip()));
    }

    // What a saved project takes back: the site without the main window's disk and layout.
    void siteRoundTripsThroughTheWindow() {
        FakeDesktop desktop;
        PlanWindow first(desktop.Services());
        first.Update(InputsFor(Choices(u"16"_s, u"30"_s, u"4MP (2688x1520)"_s, u"25"_s)));
        Click(first, u"Button_AddGroup"_s);
        Find<QLineEdit>(first, u"Text_Customer"_s)->insert(u"某某物流园"_s);
        QTest::keyClicks(Find<QLineEdit>(first, u"Text_RecorderBays"_s), u"8"_s);
        const auto site = first.SitePlan();

        PlanWindow second(desktop.Services());
        second.Show(InputsFor(Choices(u"16"_s, u"30"_s, u"4MP (2688x1520)"_s, u"25"_s)));
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        second.PlanDocument().Reset(site);
        QCOMPARE(second.SitePlan(), site);
        // The table shows the groups put in place, not only its model.
        QTableView* table = Groups(second);
        QCOMPARE(table->verticalHeader()->count(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(table->visualRect(table->model()->index(0, 0)).isValid(), 5000);
        QVERIFY(table->indexAt(table->visualRect(table->model()->index(0, 0)).center()).isValid());
        QCOMPARE(TextOf(second, u"Text_Customer"_s), u"某某物流园"_s);
        QCOMPARE(TextOf(second, u"Text_Result"_s), TextOf(first, u"Text_Result"_s));
        QCOMPARE(TextOf(second, u"Text_Recorders"_s), TextOf(first, u"Text_Recorders"_s));
    }
};

QTEST_MAIN(PlanGroupsTest)
#include "plan_groups_test.moc"
