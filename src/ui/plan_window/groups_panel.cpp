/*
 * The panel of the plan's camera groups: a preview of what 加入方案 would add, the groups' table with
 * its model and delegate, and a one-line row of totals. AddCommands puts the add, duplicate,
 * remove and detail commands on a tool bar and needs the table the constructor made, so it comes
 * after it. Show fills the preview and the totals from a PlanSheet worked out elsewhere. Refusals
 * from the model, the delegate, the detail command and the panel's own commands all leave through
 * Refused, and reports of a done change through Said.
 */
#include "ui/plan_window/groups_panel.h"

#include "model/site_plan.h"
#include "ui/plan_window/group_delegate.h"
#include "ui/plan_window/group_detail_command.h"
#include "ui/plan_window/group_table_model.h"
#include "ui/plan_window/plan_widgets.h"
#include "ui/plan_window/tool_bar_command.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>
#include <set>

namespace sorvanta::ui {

using namespace Qt::StringLiterals;

GroupsPanel::GroupsPanel(document::PlanDocument& document,
                         std::function<model::CameraGroup()> chosenGroup, QWidget* parent)
    : QGroupBox(u"摄像头分组"_s, parent), document_(document),
      chosenGroup_(std::move(chosenGroup)) {
    auto* column = Compact(new QVBoxLayout(this));
    groups_ = new GroupTableModel(document_, this);
    // The model's refusals are passed on as the panel's own.
    connect(groups_, &GroupTableModel::Refused, this, &GroupsPanel::Refused);
    // What "加入方案" adds, from the main window's choices as they now stand.
    addPreview_ = new QLabel;
    addPreview_->setObjectName(u"Label_AddPreview"_s);
    addPreview_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(addPreview_);
    table_ = new QTableView;
    table_->setObjectName(u"Table_Groups"_s);
    table_->setModel(groups_);
    // The delegate's parent is the table, so it is deleted with it.
    auto* delegate = new GroupDelegate(table_);
    connect(delegate, &GroupDelegate::Refused, this, &GroupsPanel::Refused);
    table_->setItemDelegate(delegate);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // AnyKeyPressed starts an edit as soon as a key is typed on a cell.
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    // Tab leaves the table for the next control; the arrow keys move inside it.
    table_->setTabKeyNavigation(false);
    // Columns are fitted to their contents when the plan changes, not at every paint: with a
    // thousand groups measuring every row each time would hold up each edit.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Fitting a column to its contents measures at most 100 rows, not every row.
    table_->horizontalHeader()->setResizeContentsPrecision(100);
    table_->resizeColumnsToContents();
    // Rows are 8 pixels taller than the header's least size.
    table_->verticalHeader()->setDefaultSectionSize(table_->verticalHeader()->minimumSectionSize() +
                                                    8);
    table_->setMinimumHeight(110);
    column->addWidget(table_, 1);
    column->addLayout(BuildTotals());
}

QLayout* GroupsPanel::BuildTotals() {
    // Under the groups' table, as the total row of a sheet, in one line: no box of its own,
    // so that the table keeps the height on a laptop's screen.
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(u"合计："_s));
    auto* figuresGrid = new QGridLayout;
    totalCameras_ = ReadOnlyBox(u"Text_TotalCameras"_s, true);
    bandwidth_ = ReadOnlyBox(u"Text_Bandwidth"_s, true);
    dayStorage_ = ReadOnlyBox(u"Text_DayStorage"_s, true);
    result_ = ReadOnlyBox(u"Text_Result"_s, true);
    // The loop below takes the units to be in grid columns 2, 5, 8 and 11.
    AddFigureRow(figuresGrid, u"摄像头总数"_s, totalCameras_, u"路"_s, 0, 0);
    AddFigureRow(figuresGrid, u"总带宽"_s, bandwidth_, u"Mbit/s"_s, 0, 1);
    AddFigureRow(figuresGrid, u"每天存储"_s, dayStorage_, u"GB"_s, 0, 2);
    AddFigureRow(figuresGrid, u"所需容量"_s, result_, u"TB"_s, 0, 3);
    // The figures close together from the left, a gap after each unit.
    for (int unit = 2; unit < 12; unit += 3) {
        // Each unit's column is as wide as its unit plus a 16-pixel gap.
        figuresGrid->setColumnMinimumWidth(
            unit, figuresGrid->itemAtPosition(0, unit)->sizeHint().width() + 16);
    }
    // The column after the last unit takes the spare width, so the figures stay packed at the
    // left.
    figuresGrid->setColumnStretch(12, 1);
    row->addLayout(figuresGrid, 1);
    return row;
}

void GroupsPanel::AddCommands(QToolBar* bar, QWidget* window) {
    addGroup_ = AddCommand(bar, u"Button_AddGroup"_s, u"加入方案"_s,
                           {QKeySequence(Qt::CTRL | Qt::Key_Return)});
    QAction* duplicateGroup = AddCommand(bar, u"Button_DuplicateGroup"_s, u"复制分组"_s,
                                         {QKeySequence(Qt::CTRL | Qt::Key_D)});
    // Delete belongs to the groups' table: in a text box it deletes a character.
    QAction* removeGroup = AddCommand(bar, u"Button_RemoveGroup"_s, u"删除分组"_s, {},
                                      {QKeySequence(QKeySequence::Delete)});
    // The command's parent is the window passed in, so it lives as long as that window.
    auto* detail = new GroupDetailCommand(bar, table_, document_, window);
    connect(detail, &GroupDetailCommand::Refused, this, &GroupsPanel::Refused);

    connect(addGroup_, &QAction::triggered, this, &GroupsPanel::Button_AddGroup_Click);
    connect(removeGroup, &QAction::triggered, this, &GroupsPanel::Button_RemoveGroup_Click);
    connect(duplicateGroup, &QAction::triggered, this, &GroupsPanel::Button_DuplicateGroup_Click);
    // As a widget shortcut on the table, Delete removes groups only while the table has focus, and
    // a text box keeps its own Delete.
    auto* deleteKey = new QShortcut(QKeySequence::Delete, table_);
    deleteKey->setContext(Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this, &GroupsPanel::Button_RemoveGroup_Click);
}

void GroupsPanel::Show(const PlanSheet& sheet) {
    addPreview_->setText(
        u"加入方案将添加：%1，每路码流%2 Mbit/s"_s.arg(sheet.added, sheet.bitrate));
    ShowValue(totalCameras_, sheet.totalCameras);
    ShowValue(bandwidth_, sheet.bandwidth);
    ShowValue(dayStorage_, sheet.dayStorage);
    ShowValue(result_, sheet.requiredCapacity);
}

void GroupsPanel::SelectRow(int row) {
    table_->selectRow(row);
}

std::vector<int> GroupsPanel::SelectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    return rows;
}

void GroupsPanel::Button_AddGroup_Click() {
    // The chosen group is asked for at the click, so it holds the main window's choices at that
    // moment; its name is then replaced with the next name from model::NextGroupName.
    model::CameraGroup group = chosenGroup_();
    group.name = model::NextGroupName(document_.Plan().groups);
    // The refusal message gives model::kMostGroups as the cause.
    if (!document_.AddGroup(std::move(group))) {
        Q_EMIT Refused(u"方案最多%1个分组，不能再加入"_s.arg(model::kMostGroups));
        return;
    }
    // The new group is taken to be the last row.
    table_->selectRow(groups_->rowCount() - 1);
}

void GroupsPanel::Button_RemoveGroup_Click() {
    std::vector<int> rows = SelectedRows();
    if (rows.empty()) {
        return;
    }
    // Counts distinct row numbers, so a row listed twice counts once; the count is taken before
    // the rows are moved into the document.
    const int removed = int(std::set<int>(rows.begin(), rows.end()).size());
    document_.RemoveGroups(std::move(rows));
    // No question before: an undo brings them back.
    Q_EMIT Said(u"已删除%1个分组（Ctrl+Z撤销）"_s.arg(removed));
}

void GroupsPanel::Button_DuplicateGroup_Click() {
    std::vector<int> rows = SelectedRows();
    if (rows.empty()) {
        // Unlike removal, duplicating with nothing selected is reported.
        Q_EMIT Refused(u"请先选择要复制的分组"_s);
        return;
    }
    const int copied = int(std::set<int>(rows.begin(), rows.end()).size());
    if (!document_.DuplicateGroups(std::move(rows))) {
        // The count shown is the one the plan would have reached: with 995 rows and 10 selected,
        // it reads 1005.
        Q_EMIT Refused(u"方案最多%1个分组：复制%2个后将有%3个，未复制"_s.arg(model::kMostGroups)
                           .arg(copied)
                           .arg(groups_->rowCount() + copied));
        return;
    }
    // The message counts the copied groups as distinct rows, the same way as removal.
    Q_EMIT Said(u"已复制%1个分组（Ctrl+Z撤销）"_s.arg(copied));
}

} // namespace sorvanta::ui
