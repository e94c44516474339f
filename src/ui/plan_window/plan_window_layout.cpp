// The plan window's controls and their places: the groups (under a line saying what
// "加入方案" adds, over their totals) and the site's recorders under a splitter, the hardware and
// the order list below, the hand-over fields and the status line at the foot.
#include "model/option_lists.h"
#include "model/plan_field.h"
#include "report/plan_summary.h"
#include "ui/plan_window/disk_class_box.h"
#include "ui/plan_window/elided_line.h"
#include "ui/plan_window/field_boxes.h"
#include "ui/plan_window/group_delegate.h"
#include "ui/plan_window/group_table_model.h"
#include "ui/plan_window/line_text_validator.h"
#include "ui/plan_window/plan_sheet.h"
#include "ui/plan_window/plan_widgets.h"
#include "ui/plan_window/plan_window.h"
#include "ui/plan_window/recorder_model_box.h"
#include "ui/plan_window/settings_table_model.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace sorvanta::ui {
namespace {

using namespace Qt::StringLiterals;

// The boxes' rows close together, so that the groups keep the height on a laptop's screen.
template <typename Layout> Layout* Compact(Layout* layout) {
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(3);
    return layout;
}

} // namespace

QLayout* PlanWindow::BuildTotals() {
    // Under the groups' table, as the total row of a sheet, in one line: no box of its own,
    // so that the table keeps the height on a laptop's screen.
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(u"合计："_s));
    auto* figuresGrid = new QGridLayout;
    totalCameras_ = ReadOnlyBox(u"Text_TotalCameras"_s, true);
    bandwidth_ = ReadOnlyBox(u"Text_Bandwidth"_s, true);
    dayStorage_ = ReadOnlyBox(u"Text_DayStorage"_s, true);
    result_ = ReadOnlyBox(u"Text_Result"_s, true);
    AddFigureRow(figuresGrid, u"摄像头总数"_s, totalCameras_, u"路"_s, 0, 0);
    AddFigureRow(figuresGrid, u"总带宽"_s, bandwidth_, u"Mbit/s"_s, 0, 1);
    AddFigureRow(figuresGrid, u"每天存储"_s, dayStorage_, u"GB"_s, 0, 2);
    AddFigureRow(figuresGrid, u"所需容量"_s, result_, u"TB"_s, 0, 3);
    // The figures close together from the left, a gap after each unit.
    for (int unit = 2; unit < 12; unit += 3) {
        figuresGrid->setColumnMinimumWidth(
            unit, figuresGrid->itemAtPosition(0, unit)->sizeHint().width() + 16);
    }
    figuresGrid->setColumnStretch(12, 1);
    row->addLayout(figuresGrid, 1);
    return row;
}

QWidget* PlanWindow::BuildGroups() {
    auto* groupsBox = new QGroupBox(u"摄像头分组"_s);
    auto* groupsColumn = Compact(new QVBoxLayout(groupsBox));
    groups_ = new GroupTableModel(document_, this);
    connect(groups_, &GroupTableModel::Refused, this, &PlanWindow::Refuse);
    // What "加入方案" adds, from the main window's choices as they now stand.
    addPreview_ = new QLabel;
    addPreview_->setObjectName(u"Label_AddPreview"_s);
    addPreview_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    groupsColumn->addWidget(addPreview_);
    groupTable_ = new QTableView;
    groupTable_->setObjectName(u"Table_Groups"_s);
    groupTable_->setModel(groups_);
    auto* delegate = new GroupDelegate(groupTable_);
    connect(delegate, &GroupDelegate::Refused, this, &PlanWindow::Refuse);
    groupTable_->setItemDelegate(delegate);
    groupTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    groupTable_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    groupTable_->setEditTriggers(QAbstractItemView::DoubleClicked |
                                 QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
    // Tab leaves the table for the next control; the arrow keys move inside it.
    groupTable_->setTabKeyNavigation(false);
    // Columns are fitted to their contents when the plan changes, not at every paint: with a
    // thousand groups measuring every row each time would hold up each edit.
    groupTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    groupTable_->horizontalHeader()->setResizeContentsPrecision(100);
    groupTable_->resizeColumnsToContents();
    groupTable_->verticalHeader()->setDefaultSectionSize(
        groupTable_->verticalHeader()->minimumSectionSize() + 8);
    groupTable_->setMinimumHeight(110);
    groupsColumn->addWidget(groupTable_, 1);
    groupsColumn->addLayout(BuildTotals());
    return groupsBox;
}

QWidget* PlanWindow::BuildSiteTabs() {
    // The site's recorders one by one, and the site in every layout, share the space under
    // the groups. A bar and a stack rather than a tab widget: the bar takes the focus itself
    // (the arrow keys then turn the pages) and keeps its place in the Tab chain.
    auto* site = new QWidget;
    auto* siteColumn = new QVBoxLayout(site);
    siteColumn->setContentsMargins(0, 0, 0, 0);
    siteColumn->setSpacing(0);
    siteTabs_ = new QTabBar;
    siteTabs_->setObjectName(u"TabBar_Site"_s);
    siteTabs_->setFocusPolicy(Qt::TabFocus);
    siteTabs_->setDrawBase(false);
    siteTabs_->setExpanding(false);
    auto* pages = new QStackedWidget;
    pages->setObjectName(u"Stack_Site"_s);
    pages->setFrameShape(QFrame::StyledPanel);
    siteColumn->addWidget(siteTabs_);
    siteColumn->addWidget(pages, 1);

    auto* recordersPage = new QWidget;
    auto* recordersColumn = Compact(new QVBoxLayout(recordersPage));
    recorderTable_ = ReadingTable(u"Table_Recorders"_s);
    recorderTable_->setMinimumHeight(70);
    recordersColumn->addWidget(recorderTable_, 1);
    // The notes keep to one line each, cut short with their whole in the tool tip: a wrapped
    // line would make the page taller than a laptop's screen leaves it.
    recorderNote_ = new ElidedLine;
    recorderNote_->setObjectName(u"Label_RecorderNote"_s);
    // Why the plan's own layout breaks the rule under the comparison, on the page the plan's
    // recorders are read on; shown only then, in the recorders' note line.
    adviceNote_ = new ElidedLine;
    adviceNote_->setObjectName(u"Label_AdviceNote"_s);
    adviceNote_->setStyleSheet(u"color: #b00000;"_s);
    adviceNote_->hide();
    recorderNotes_ = NotesRow(recorderNote_, adviceNote_);
    recordersColumn->addLayout(recorderNotes_);
    siteTabs_->addTab(u"录像机分配"_s);
    pages->addWidget(recordersPage);

    auto* layoutsPage = new QWidget;
    auto* layoutsColumn = Compact(new QVBoxLayout(layoutsPage));
    // What the disks' data sheet says decides what a failed disk costs each layout.
    auto* disks = new QGridLayout;
    // A class of the data sheets first, which fills the three figures after it.
    diskClass_ = new DiskClassBox;
    AddFigureRow(disks, u"硬盘类型"_s, diskClass_, QString(), 0, 0);
    int column = 1;
    for (const FieldBoxEntry& entry : DiskBoxes()) {
        const model::PlanField& field = model::GetPlanField(entry.field);
        AddFigureRow(disks, FieldText(field.name), BuildFieldBox(entry), FieldText(field.unit), 0,
                     column++);
    }
    disks->setColumnStretch(3 * column, 1);
    layoutsColumn->addLayout(disks);
    layouts_ = ReadingTable(u"Table_Layouts"_s);
    // The selected row is the plan's layout; a click on a row chooses that layout.
    layouts_->setSelectionMode(QAbstractItemView::NoSelection);
    // The disks' row above it takes what the recorders' page gives its table: the pages are
    // as short as each other, so that the groups keep their rows on a laptop's screen.
    layouts_->setMinimumHeight(std::max(70 - disks->sizeHint().height(), 40));
    layoutsColumn->addWidget(layouts_, 1);
    countNote_ = new ElidedLine;
    countNote_->setObjectName(u"Label_CountNote"_s);
    countNote_->SetFullText(report::CountNote());
    // The rule the recommended row keeps, and why none does where none does, beside the note.
    adviceRule_ = new ElidedLine;
    adviceRule_->setObjectName(u"Label_AdviceRule"_s);
    adviceRule_->hide();
    layoutNotes_ = NotesRow(countNote_, adviceRule_);
    layoutsColumn->addLayout(layoutNotes_);
    siteTabs_->addTab(u"阵列比较"_s);
    pages->addWidget(layoutsPage);

    // What the installer sets each recorder to, channel by channel: read from the sheet a
    // row at a time, and filled only while its page is shown.
    auto* settingsPage = new QWidget;
    auto* settingsColumn = Compact(new QVBoxLayout(settingsPage));
    settingsTable_ = new QTableView;
    settingsTable_->setObjectName(u"Table_RecorderSettings"_s);
    settingsTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    settingsTable_->setTabKeyNavigation(false);
    settingsTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    settingsTable_->setMinimumHeight(70);
    settingsTable_->verticalHeader()->hide();
    settingsTable_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    settingsTable_->verticalHeader()->setDefaultSectionSize(
        settingsTable_->verticalHeader()->minimumSectionSize() + 4);
    settingsTable_->horizontalHeader()->setResizeContentsPrecision(20);
    settingsTable_->horizontalHeader()->setStretchLastSection(true);
    settings_ = new SettingsTableModel(settingsTable_);
    settingsTable_->setModel(settings_);
    settingsColumn->addWidget(settingsTable_, 1);
    siteTabs_->addTab(u"录像机设置表"_s);
    settingsPage_ = pages->addWidget(settingsPage);
    connect(siteTabs_, &QTabBar::currentChanged, pages, &QStackedWidget::setCurrentIndex);
    connect(siteTabs_, &QTabBar::currentChanged, this, &PlanWindow::ShowSettings);
    return site;
}

QWidget* PlanWindow::BuildFieldBox(const FieldBoxEntry& entry) {
    const model::PlanField& field = model::GetPlanField(entry.field);
    if (entry.field == model::PlanFieldId::RecorderModel) {
        // A text of the plan, chosen among the price list's kinds.
        recorderModel_ = new RecorderModelBox;
        return recorderModel_;
    }
    if (field.kind == model::PlanFieldKind::List) {
        layout_ = new QComboBox;
        layout_->setObjectName(entry.objectName);
        for (const std::string& text : model::GetOptionList(field.list).texts) {
            layout_->addItem(QString::fromStdString(text));
        }
        return layout_;
    }
    if (field.kind == model::PlanFieldKind::Flag) {
        auto* check = new QCheckBox(FieldText(field.name));
        check->setObjectName(entry.objectName);
        check->setToolTip(entry.toolTip);
        flagBoxes_[std::size_t(entry.field)] = check;
        return check;
    }
    QLineEdit* box = InputBox(entry.objectName, entry.placeholder);
    if (!entry.toolTip.isEmpty()) {
        box->setToolTip(entry.toolTip);
    }
    fieldBoxes_[std::size_t(entry.field)] = box;
    const QString name = FieldText(field.name);
    if (field.kind == model::PlanFieldKind::Line) {
        auto* validator = new LineTextValidator(field.mostCharacters, box);
        box->setValidator(validator);
        // A paste or key the box cannot hold is refused whole, and the status line says why.
        connect(box, &QLineEdit::inputRejected, this,
                [this, name, validator] { Refuse(validator->RefusalText(name)); });
        return box;
    }
    WatchNumberBox(box, field);
    if (!field.optional) {
        // An empty box would read as none too; the plan's value shows.
        box->setText(u"0"_s);
    }
    return box;
}

QWidget* PlanWindow::BuildHardware() {
    // The plan's own disk and layout and the recorders' limits, which its file keeps; two
    // to a row, so that the groups keep the height.
    auto* box = new QGroupBox(u"录像机与硬盘"_s);
    auto* grid = Compact(new QGridLayout(box));
    const std::span<const FieldBoxEntry> boxes = HardwareBoxes();
    int at = 0; // cells taken, two to a row
    std::vector<QWidget*> checks;
    for (const FieldBoxEntry& entry : boxes) {
        const model::PlanField& field = model::GetPlanField(entry.field);
        if (field.kind == model::PlanFieldKind::Flag) {
            // A check box says its own name and takes a whole cell, after the boxes.
            checks.push_back(BuildFieldBox(entry));
            continue;
        }
        AddFigureRow(grid, FieldText(field.name), BuildFieldBox(entry),
                     FieldText(field.unit.empty() ? field.countWord : field.unit), at / 2, at % 2);
        ++at;
    }
    if (!checks.empty()) {
        // Side by side in the next cell, so that they take no row of their own beside a half
        // row of boxes: every row here is one the groups' table gives up on a laptop.
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        for (QWidget* check : checks) {
            row->addWidget(check);
        }
        row->addStretch(1);
        const bool half = at % 2 == 1;
        grid->addLayout(row, at / 2, half ? 3 : 0, 1, half ? 3 : 6);
        at += half ? 1 : 2;
    }
    grid->setRowStretch((at - 1) / 2 + 1, 1);
    return box;
}

QWidget* PlanWindow::BuildOrder() {
    auto* box = new QGroupBox(u"采购清单"_s);
    auto* column = Compact(new QVBoxLayout(box));
    shortage_ = new ElidedLine;
    shortage_->setObjectName(u"Label_Shortage"_s);
    shortage_->setStyleSheet(u"color: #b00000; font-weight: bold;"_s);
    shortage_->hide();
    column->addWidget(shortage_);
    order_ = ReadingTable(u"Table_Order"_s);
    order_->setSelectionMode(QAbstractItemView::NoSelection);
    // As tall as the hardware beside it, not a table's own height: the height it would ask
    // for is the groups' table's on a laptop's screen. A longer list scrolls.
    order_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    order_->setMinimumHeight(70);
    column->addWidget(order_, 1);
    totalDisks_ = ReadOnlyBox(u"Text_TotalDisks"_s, true);
    recorders_ = ReadOnlyBox(u"Text_Recorders"_s, true);
    // What the order comes to, under it: the hardware beside it keeps to the limits.
    auto* row = new QGridLayout;
    AddFigureRow(row, u"所需录像机"_s, recorders_, u"台"_s, 0, 0);
    int at = 1;
    for (const FieldBoxEntry& entry : OrderBoxes()) {
        QWidget* widget = BuildFieldBox(entry);
        if (entry.field == model::PlanFieldId::RecorderModel) {
            AddFigureRow(row, FieldText(model::GetPlanField(entry.field).name), widget, {}, 0,
                         at++);
            AddFigureRow(row, u"需采购硬盘"_s, totalDisks_, u"块"_s, 0, at++);
        } else {
            row->addWidget(widget, 0, 3 * at++, 1, 3);
        }
    }
    row->setColumnStretch(3 * at, 1);
    column->addLayout(row);
    return box;
}

QLayout* PlanWindow::BuildHandOver() {
    auto* row = new QHBoxLayout;
    for (const FieldBoxEntry& entry : HandOverBoxes()) {
        QWidget* box = BuildFieldBox(entry);
        auto* label = Prompt(FieldText(model::GetPlanField(entry.field).name));
        label->setBuddy(box);
        row->addWidget(label);
        row->addWidget(box, 1);
    }
    auto* logo = new QPushButton(u"选择标志…"_s);
    logo->setObjectName(u"Button_Logo"_s);
    logo->setToolTip(u"选择公司标志（PNG或JPEG），导出的PDF每页页眉带有此标志"_s);
    connect(logo, &QPushButton::clicked, this, &PlanWindow::Button_Logo_Click);
    row->addWidget(logo);
    logoButton_ = logo;
    auto* note = new QPushButton(u"方案说明…"_s);
    note->setObjectName(u"Button_InstallerNote"_s);
    note->setToolTip(u"填写导出的PDF末尾附上的说明，所有方案共用"_s);
    connect(note, &QPushButton::clicked, this, &PlanWindow::Button_InstallerNote_Click);
    row->addWidget(note);
    noteButton_ = note;
    return row;
}

void PlanWindow::BuildControls() {

    // The groups and the recorders take the height that is left; the user moves the line
    // between them.
    splitter_ = new QSplitter(Qt::Vertical);
    splitter_->setObjectName(u"Splitter_Plan"_s);
    splitter_->setChildrenCollapsible(false);
    splitter_->addWidget(BuildGroups());
    splitter_->addWidget(BuildSiteTabs());
    // The hardware and the order list under a line of their own, so that a quote's whole
    // order list can be brought into view.
    auto* hardware = new QWidget;
    auto* hardwareRow = new QHBoxLayout(hardware);
    hardwareRow->setContentsMargins(0, 0, 0, 0);
    hardwareRow->addWidget(BuildHardware(), 0);
    hardwareRow->addWidget(BuildOrder(), 1);
    splitter_->addWidget(hardware);
    // The groups first: a site is mostly a recorder or two, and the lines move.
    splitter_->setStretchFactor(0, 3);
    splitter_->setStretchFactor(1, 1);
    splitter_->setStretchFactor(2, 0);

    // How to edit, and what the last command did or why a value was refused.
    auto* hint = new QLabel(u"双击或F2修改，Delete删除，Ctrl+Z撤销"_s);
    hint->setObjectName(u"Label_Hint"_s);
    status_ = new QLabel;
    status_->setObjectName(u"Label_Status"_s);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(hint);
    statusRow->addSpacing(24);
    statusRow->addWidget(status_, 1);

    // The content scrolls only where the screen is smaller than the window's least size; the
    // tool bar above it stays in view, its overflow behind its arrow.
    content_ = new QWidget;
    auto* column = Compact(new QVBoxLayout(content_));
    column->addWidget(splitter_, 1);
    column->addLayout(BuildHandOver());
    column->addLayout(statusRow);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(content_);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(scroll);
}

} // namespace sorvanta::ui
