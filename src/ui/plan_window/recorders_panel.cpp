#include "ui/plan_window/recorders_panel.h"

#include "model/plan_field.h"
#include "report/marks.h"
#include "report/plan_summary.h"
#include "ui/plan_window/disk_class_box.h"
#include "ui/plan_window/elided_line.h"
#include "ui/plan_window/field_boxes.h"
#include "ui/plan_window/layout_row_choice.h"
#include "ui/plan_window/plan_field_form.h"
#include "ui/plan_window/plan_widgets.h"
#include "ui/plan_window/settings_table_model.h"

#include <QColor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace sorvanta::ui {

using namespace Qt::StringLiterals;

RecordersPanel::RecordersPanel(document::PlanDocument& document, PlanFieldForm& form,
                               QWidget* parent)
    : QWidget(parent), document_(document), form_(form) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    tabs_ = new QTabBar;
    tabs_->setObjectName(u"TabBar_Site"_s);
    tabs_->setFocusPolicy(Qt::TabFocus);
    tabs_->setDrawBase(false);
    tabs_->setExpanding(false);
    auto* pages = new QStackedWidget;
    pages->setObjectName(u"Stack_Site"_s);
    pages->setFrameShape(QFrame::StyledPanel);
    column->addWidget(tabs_);
    column->addWidget(pages, 1);

    tabs_->addTab(u"录像机分配"_s);
    pages->addWidget(BuildRecordersPage());
    tabs_->addTab(u"阵列比较"_s);
    pages->addWidget(BuildLayoutsPage());
    tabs_->addTab(u"录像机设置表"_s);
    settingsPage_ = pages->addWidget(BuildSettingsPage());
    connect(tabs_, &QTabBar::currentChanged, pages, &QStackedWidget::setCurrentIndex);
    connect(tabs_, &QTabBar::currentChanged, this, &RecordersPanel::ShowSettings);
    connect(layouts_, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { Table_Layouts_Click(index.row()); });
    // Enter on the current row chooses it as a click does.
    connect(layouts_, &QAbstractItemView::activated, this,
            [this](const QModelIndex& index) { Table_Layouts_Click(index.row()); });
}

QWidget* RecordersPanel::BuildRecordersPage() {
    auto* page = new QWidget;
    auto* column = Compact(new QVBoxLayout(page));
    recorderTable_ = ReadingTable(u"Table_Recorders"_s);
    recorderTable_->setMinimumHeight(70);
    column->addWidget(recorderTable_, 1);
    // The notes keep to one line each, cut short with their whole in the tool tip: a wrapped
    // line would make the page taller than a laptop's screen leaves it.
    recorderNote_ = new ElidedLine;
    recorderNote_->setObjectName(u"Label_RecorderNote"_s);
    // Why the plan's own layout breaks the rule under the comparison, on the page the plan's
    // recorders are read on; shown only then, in the recorders' note line.
    adviceNote_ = new ElidedLine;
    adviceNote_->setObjectName(u"Label_AdviceNote"_s);
    adviceNote_->setStyleSheet(u"color: %1;"_s.arg(QColor(report::kWarningRgb).name()));
    adviceNote_->hide();
    recorderNotes_ = NotesRow(recorderNote_, adviceNote_);
    column->addLayout(recorderNotes_);
    return page;
}

QWidget* RecordersPanel::BuildLayoutsPage() {
    auto* page = new QWidget;
    auto* column = Compact(new QVBoxLayout(page));
    // What the disks' data sheet says decides what a failed disk costs each layout.
    auto* disks = new QGridLayout;
    // A class of the data sheets first, which fills the three figures after it.
    AddFigureRow(disks, u"硬盘类型"_s, form_.MakeDiskClass(), QString(), 0, 0);
    int at = 1;
    for (const FieldBoxEntry& entry : DiskBoxes()) {
        const model::PlanField& field = model::GetPlanField(entry.field);
        AddFigureRow(disks, FieldText(field.name), form_.MakeBox(entry), FieldText(field.unit), 0,
                     at++);
    }
    disks->setColumnStretch(3 * at, 1);
    column->addLayout(disks);
    layouts_ = ReadingTable(u"Table_Layouts"_s);
    // The selected row is the plan's layout; a click on a row chooses that layout.
    layouts_->setSelectionMode(QAbstractItemView::NoSelection);
    // The disks' row above it takes what the recorders' page gives its table: the pages are
    // as short as each other, so that the groups keep their rows on a laptop's screen.
    layouts_->setMinimumHeight(std::max(70 - disks->sizeHint().height(), 40));
    column->addWidget(layouts_, 1);
    countNote_ = new ElidedLine;
    countNote_->setObjectName(u"Label_CountNote"_s);
    countNote_->SetFullText(report::CountNote());
    // The rule the recommended row keeps, and why none does where none does, beside the note.
    adviceRule_ = new ElidedLine;
    adviceRule_->setObjectName(u"Label_AdviceRule"_s);
    adviceRule_->hide();
    layoutNotes_ = NotesRow(countNote_, adviceRule_);
    column->addLayout(layoutNotes_);
    return page;
}

QWidget* RecordersPanel::BuildSettingsPage() {
    // What the installer sets each recorder to, channel by channel: read from the sheet a
    // row at a time, and filled only while its page is shown.
    auto* page = new QWidget;
    auto* column = Compact(new QVBoxLayout(page));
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
    column->addWidget(settingsTable_, 1);
    return page;
}

QList<QWidget*> RecordersPanel::FocusChain() const {
    QList<QWidget*> chain{tabs_, recorderTable_, form_.DiskClass()};
    for (const FieldBoxEntry& entry : DiskBoxes()) {
        chain << form_.Box(entry);
    }
    chain << layouts_ << settingsTable_;
    return chain;
}

void RecordersPanel::Show(const PlanSheet& sheet) {
    recorderNote_->SetFullText(sheet.recorderNote);
    layoutOptions_ = sheet.layoutOptions;
    ShowTable(layouts_, sheet.layouts);
    ShowTable(recorderTable_, sheet.recorderTables.recorders);
    countNote_->SetFullText(sheet.countNote);
    adviceRule_->SetFullText(sheet.adviceRule);
    adviceRule_->setVisible(!sheet.adviceRule.isEmpty());
    adviceNote_->SetFullText(sheet.adviceNote);
    adviceNote_->setVisible(!sheet.adviceNote.isEmpty());
    ShareNotesRow(layoutNotes_);
    ShareNotesRow(recorderNotes_);
    sheet_ = sheet.settings;
    // A hidden sheet is emptied, once, rather than kept to the plan at every edit.
    if (tabs_->currentIndex() != settingsPage_ && settings_->rowCount() > 0) {
        settings_->SetSheet({});
    }
    settingsCurrent_ = false;
    ShowSettings();
}

void RecordersPanel::ShowSettings() {
    if (settingsCurrent_ || tabs_->currentIndex() != settingsPage_) {
        return;
    }
    const bool first = settings_->rowCount() == 0;
    settings_->SetSheet(sheet_);
    settingsCurrent_ = true;
    // Fitted when the page is first filled, to the rows in view: later edits keep the widths
    // the user sees.
    if (first) {
        settingsTable_->resizeColumnsToContents();
    }
}

void RecordersPanel::Table_Layouts_Click(int row) {
    const std::optional<model::PlanFields> fields =
        FieldsOfLayoutRow(layoutOptions_, row, form_.LayoutCount(), document_.Fields());
    if (fields) {
        document_.ChangeFields(*fields);
    }
}

} // namespace sorvanta::ui
