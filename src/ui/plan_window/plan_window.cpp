#include "ui/plan_window/plan_window.h"

#include "assets/program_icon.h"
#include "exports/export_file.h"
#include "exports/export_formats.h"
#include "exports/group_import.h"
#include "exports/picture_reader.h"
#include "exports/plan_export.h"
#include "model/disk_count.h"
#include "model/field_text.h"
#include "model/number_text.h"
#include "model/recorder_ranges.h"
#include "model/site_plan.h"
#include "report/plan_report.h"
#include "report/recorder_tables.h"
#include "report/refusal_text.h"
#include "ui/common/window_fonts.h"
#include "ui/plan_window/disk_class_box.h"
#include "ui/plan_window/elided_line.h"
#include "ui/plan_window/group_delegate.h"
#include "ui/plan_window/group_detail_command.h"
#include "ui/plan_window/group_table_model.h"
#include "ui/plan_window/installer_note_dialog.h"
#include "ui/plan_window/layout_row_choice.h"
#include "ui/plan_window/line_text_validator.h"
#include "ui/plan_window/number_validator.h"
#include "ui/plan_window/plan_widgets.h"
#include "ui/plan_window/price_list_dialog.h"
#include "ui/plan_window/project_actions.h"
#include "ui/plan_window/recorder_model_box.h"
#include "ui/plan_window/settings_table_model.h"
#include "ui/plan_window/suggested_path.h"
#include "ui/plan_window/tool_bar_command.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace sorvanta::ui {
namespace {

using namespace Qt::StringLiterals;

constexpr Qt::WindowFlags kWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;

// One face for every label, value and table of the window, so that a figure reads beside its
// prompt; the totals stand out by weight, not by another face.
constexpr FontSpec kPlanFont{FontFace::YaHei, 9};

// The main window's disk size as a plan holds it: none where it is outside a plan's range.
double PlanDiskOf(float capacityNums) {
    const double disk = model::ShownDecimal(capacityNums);
    return disk >= model::kDiskTbLeast && disk <= model::kDiskTbMost ? disk : 0;
}

} // namespace

PlanWindow::PlanWindow(PlanServices services, QWidget* parent)
    : PlanWindow(nullptr, std::move(services), parent) {}

PlanWindow::PlanWindow(document::PlanDocument& document, PlanServices services, QWidget* parent)
    : PlanWindow(&document, std::move(services), parent) {}

PlanWindow::PlanWindow(document::PlanDocument* document, PlanServices services, QWidget* parent)
    : QWidget(parent, kWindowFlags), services_(std::move(services)),
      ownDocument_(document == nullptr ? std::make_unique<document::PlanDocument>() : nullptr),
      document_(document != nullptr ? *document : *ownDocument_) {
    setObjectName(u"FangAn"_s);
    setWindowTitle(u"方案明细"_s);
    setWindowIcon(assets::ProgramIcon());
    setFont(MakeFont(kPlanFont));
    // The tool bar first, so that the Tab chain starts with its commands and comes back to
    // them from the last field.
    project_ = new ProjectActions(*this, services_, document_, [this] { return NewPlan(); });
    BuildControls();
    connect(project_, &ProjectActions::Said, this, &PlanWindow::Say);
    Update(PlanInputs{});
    BuildCommands(project_->ToolBar());
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, project_->ToolBar());
    ConnectFields();
    connect(&document_, &document::PlanDocument::Changed, this, &PlanWindow::Refresh);
    // Columns refit after every change, undo included: a longer name or a larger count shows
    // whole. The header measures at most a hundred rows, so a large plan stays quick.
    connect(&document_, &document::PlanDocument::Changed, groupTable_,
            &QTableView::resizeColumnsToContents);
    connect(&document_, &document::PlanDocument::FieldsChanged, this, &PlanWindow::ShowFields);
    connect(&document_, &document::PlanDocument::WasReset, this, &PlanWindow::ShowFields);
    ShowFields();
    Refresh();
    SetFocusOrder();
}

void PlanWindow::SetFocusOrder() {
    // Every command of the tool bar first, then the boxes and tables in reading order.
    QList<QWidget*> chain;
    for (QAction* action : project_->ToolBar()->actions()) {
        QWidget* button = project_->ToolBar()->widgetForAction(action);
        if (button != nullptr && button->focusPolicy() != Qt::NoFocus) {
            chain << button;
        }
    }
    const auto boxOf = [this](const FieldBoxEntry& entry) -> QWidget* {
        const auto at = std::size_t(entry.field);
        if (fieldBoxes_[at] != nullptr) {
            return fieldBoxes_[at];
        }
        if (entry.field == model::PlanFieldId::RecorderModel) {
            return recorderModel_;
        }
        return flagBoxes_[at] != nullptr ? static_cast<QWidget*>(flagBoxes_[at]) : layout_;
    };
    chain << groupTable_ << siteTabs_ << recorderTable_ << diskClass_;
    for (const FieldBoxEntry& entry : DiskBoxes()) {
        chain << boxOf(entry);
    }
    chain << layouts_ << settingsTable_;
    for (const FieldBoxEntry& entry : HardwareBoxes()) {
        chain << boxOf(entry);
    }
    chain << order_;
    for (const FieldBoxEntry& entry : OrderBoxes()) {
        chain << boxOf(entry);
    }
    for (const FieldBoxEntry& entry : HandOverBoxes()) {
        chain << boxOf(entry);
    }
    chain << logoButton_ << noteButton_;
    for (qsizetype i = 1; i < chain.size(); ++i) {
        setTabOrder(chain[i - 1], chain[i]);
    }
}

void PlanWindow::closeEvent(QCloseEvent* event) {
    const auto closeAgain = [window = QPointer<PlanWindow>(this)] {
        if (window) {
            window->closing_ = true;
            window->close();
        }
    };
    if (closing_ || project_->MayCloseNow(closeAgain)) {
        closing_ = false;
        QWidget::closeEvent(event);
        return;
    }
    event->ignore();
}

void PlanWindow::keyPressEvent(QKeyEvent* event) {
    // A key no control took: Escape closes the window, as it does a dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

PlanWindow::~PlanWindow() = default;

void PlanWindow::BuildCommands(QToolBar* bar) {
    bar->addSeparator();
    addGroup_ = AddCommand(bar, u"Button_AddGroup"_s, u"加入方案"_s,
                           {QKeySequence(Qt::CTRL | Qt::Key_Return)});
    duplicateGroup_ = AddCommand(bar, u"Button_DuplicateGroup"_s, u"复制分组"_s,
                                 {QKeySequence(Qt::CTRL | Qt::Key_D)});
    // Delete belongs to the groups' table: in a text box it deletes a character.
    removeGroup_ = AddCommand(bar, u"Button_RemoveGroup"_s, u"删除分组"_s, {},
                              {QKeySequence(QKeySequence::Delete)});
    auto* detail = new GroupDetailCommand(bar, groupTable_, document_, this);
    connect(detail, &GroupDetailCommand::Refused, this, &PlanWindow::Refuse);
    bar->addSeparator();
    copy_ = AddCommand(bar, u"Button_Copy"_s, u"复制"_s,
                       {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)});
    std::vector<const exports::ExportFormat*> saved;
    for (const exports::ExportFormat& format : exports::ExportFormats()) {
        if (format.command) {
            saved.push_back(&format);
        }
    }
    std::ranges::sort(saved, {},
                      [](const exports::ExportFormat* format) { return format->command->place; });
    for (const exports::ExportFormat* format : saved) {
        const exports::SaveCommand& command = *format->command;
        connect(AddCommand(bar, command.button.toString(), command.text.toString(),
                           {QKeySequence(command.key)}),
                &QAction::triggered, this, [this, format] { Export(*format); });
    }
    import_ =
        AddCommand(bar, u"Button_Import"_s, u"导入分组…"_s, {QKeySequence(Qt::CTRL | Qt::Key_I)});
    // Ctrl+L: the list; no other command of the window has it.
    auto* priceList =
        AddCommand(bar, u"Action_PriceList"_s, u"价格表…"_s, {QKeySequence(Qt::CTRL | Qt::Key_L)});
    connect(priceList, &QAction::triggered, this, &PlanWindow::Action_PriceList_Click);
    copy_->setToolTip(u"复制方案的文字，可粘贴到邮件或文档 (%1)"_s.arg(
        copy_->shortcut().toString(QKeySequence::NativeText)));

    connect(addGroup_, &QAction::triggered, this, &PlanWindow::Button_AddGroup_Click);
    connect(removeGroup_, &QAction::triggered, this, &PlanWindow::Button_RemoveGroup_Click);
    connect(duplicateGroup_, &QAction::triggered, this, &PlanWindow::Button_DuplicateGroup_Click);
    auto* deleteKey = new QShortcut(QKeySequence::Delete, groupTable_);
    deleteKey->setContext(Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this, &PlanWindow::Button_RemoveGroup_Click);
    connect(copy_, &QAction::triggered, this, &PlanWindow::Button_Copy_Click);
    connect(import_, &QAction::triggered, this, &PlanWindow::Button_Import_Click);
}

void PlanWindow::WatchNumberBox(QLineEdit* box, const model::PlanField& field) {
    const bool whole = field.kind == model::PlanFieldKind::Whole;
    auto* validator = new NumberValidator(field.least, field.most, whole, box);
    box->setValidator(validator);
    box->setProperty("least", field.least);
    box->setProperty("most", field.most);
    box->setProperty("whole", whole);
    // A measure says its unit after the range ("… Mbit/s"); a count does not.
    const QString reason =
        report::RangeText(FieldText(field.name), field.least, field.most, FieldText(field.unit));
    // A key that would take the text out of range is refused, and the status line says why.
    connect(box, &QLineEdit::inputRejected, this, [this, reason] { Refuse(reason); });
    // A text left short of a number in range ("0" in 路数) is not the plan's: the box goes
    // back to the plan's value, and says why.
    connect(validator, &NumberValidator::LeftUnfinished, this, [this, reason] {
        Refuse(reason);
        QMetaObject::invokeMethod(this, &PlanWindow::ShowFields, Qt::QueuedConnection);
    });
}

std::optional<BoxNumber> PlanWindow::NumberIn(const QLineEdit* box) const {
    return ReadNumberBox(box->text(), box->property("least").toDouble(),
                         box->property("most").toDouble(), box->property("whole").toBool());
}

void PlanWindow::ConnectFields() {
    // Each box is an edit of the plan's fields; what one box types in a row is one step. A
    // number on its way ("1." or "0") leaves the plan's as it was.
    for (const model::PlanField& described : model::PlanFieldList()) {
        const model::PlanField* field = &described;
        if (QCheckBox* check = flagBoxes_[std::size_t(described.id)]) {
            // A click is a step of its own; the box shows the plan's value after it.
            connect(check, &QCheckBox::clicked, this, [this, field](bool on) {
                model::PlanFields fields = document_.Fields();
                field->putFlag(fields, on);
                document_.ChangeFields(fields);
            });
            continue;
        }
        QLineEdit* box = fieldBoxes_[std::size_t(described.id)];
        if (box == nullptr) {
            continue; // the layout, chosen rather than typed
        }
        connect(box, &QLineEdit::textEdited, this, [this, box, field](const QString& text) {
            model::PlanFields fields = document_.Fields();
            if (field->kind == model::PlanFieldKind::Line) {
                field->putText(fields, text.toStdString());
            } else {
                const std::optional<BoxNumber> number = NumberIn(box);
                if (!number) {
                    return;
                }
                field->putNumber(fields, number->empty ? std::nullopt
                                                       : std::optional<double>(number->value));
            }
            document_.ChangeFields(fields, field->id);
        });
    }
    // The company is the installer's own: the next new plan starts with it.
    connect(fieldBoxes_[std::size_t(model::PlanFieldId::Company)], &QLineEdit::textEdited, this,
            [this](const QString& text) {
                if (services_.rememberCompany) {
                    services_.rememberCompany(text);
                }
            });
    connect(layout_, &QComboBox::activated, this, &PlanWindow::ChooseLayout);
    connect(recorderModel_, &QComboBox::activated, this, &PlanWindow::Combo_RecorderModel_Click);
    connect(diskClass_, &QComboBox::activated, this, &PlanWindow::Combo_DiskClass_Click);
    connect(layouts_, &QTableWidget::cellClicked, this,
            [this](int row, int) { Table_Layouts_Click(row); });
    // Enter on the current row chooses it as a click does.
    connect(layouts_, &QAbstractItemView::activated, this,
            [this](const QModelIndex& index) { Table_Layouts_Click(index.row()); });
}

void PlanWindow::Refuse(const QString& reason) {
    status_->setText(reason);
    status_->setStyleSheet(u"color: #b00000;"_s);
}

void PlanWindow::Say(const QString& text) {
    status_->setText(text);
    status_->setStyleSheet(QString());
}

void PlanWindow::Show(const PlanInputs& inputs) {
    Update(inputs);
    // The first time: a plan nobody has touched yet starts from the current choices.
    const bool first = !shown_;
    if (!shown_) {
        shown_ = true;
        if (document_.Path().isEmpty() && document_.History().count() == 0 &&
            document_.Plan().groups.empty()) {
            document_.Reset(NewPlan());
        }
    }
    show();
    raise();
    activateWindow();
    if (first) {
        // The first thing a user does here is add the main window's choices as a group. The
        // tool bar's buttons are shown with the window, so the focus is given after.
        // Where the window is narrower than the tool bar, the groups' table takes it.
        QWidget* add = project_->ToolBar()->widgetForAction(addGroup_);
        (add->isVisible() ? add : groupTable_)->setFocus(Qt::OtherFocusReason);
    }
}

void PlanWindow::Update(const PlanInputs& inputs) {
    inputs_ = inputs;
    Refresh();
}

void PlanWindow::ChooseLayout(int index) {
    if (index < 0 || index >= layout_->count()) {
        return;
    }
    model::PlanFields fields = document_.Fields();
    fields.layoutIndex = index;
    document_.ChangeFields(fields);
}

void PlanWindow::Table_Layouts_Click(int row) {
    const std::optional<model::PlanFields> fields =
        FieldsOfLayoutRow(sheet_.layoutOptions, row, layout_->count(), document_.Fields());
    if (fields) {
        document_.ChangeFields(*fields);
    }
}

void PlanWindow::Combo_RecorderModel_Click(int index) {
    const std::optional<model::PlanFields> fields =
        recorderModel_->FieldsAt(index, document_.Fields());
    if (fields) {
        document_.ChangeFields(*fields, std::nullopt, u"修改录像机型号"_s);
    }
}

void PlanWindow::Action_PriceList_Click() {
    // The plan's own prices where it has them (a plan opened keeps those it was quoted with),
    // else the installer's list.
    const model::PriceList& own = document_.Fields().prices;
    const model::PriceList shown =
        !own.Empty() || !services_.priceList ? own : services_.priceList();
    auto* dialog = new PriceListDialog(shown, this);
    if (services_.rememberPriceList) {
        dialog->OfferSaveAsMine(services_.rememberPriceList);
    }
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        if (dialog->Prices() != dialog->Original()) {
            TakePrices(dialog->Prices());
        }
    });
    dialog->open();
}

void PlanWindow::TakePrices(const model::PriceList& prices) {
    // The plan's prices alone: the installer's own list in the settings changes only through
    // 设为我的价格表, so that editing an opened quote never reprices the next new plan, and
    // undo, which takes back only the plan's step, has nothing else to restore.
    model::PlanFields fields = document_.Fields();
    fields.prices = prices;
    document_.ChangeFields(fields, std::nullopt, u"修改价格表"_s);
    Say(u"已修改价格表（Ctrl+Z撤销）"_s);
}

void PlanWindow::Button_InstallerNote_Click() {
    auto* dialog = new InstallerNoteDialog(InstallerNote(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        if (services_.rememberInstallerNote) {
            services_.rememberInstallerNote(dialog->Note());
        }
    });
    dialog->open();
}

void PlanWindow::Combo_DiskClass_Click(int index) {
    const std::optional<model::DiskClass> preset = diskClass_->PresetAt(index);
    if (!preset) {
        // 自定义: the figures stay as they are, to be typed over from the data sheet.
        QLineEdit* first = fieldBoxes_[std::size_t(DiskBoxes().front().field)];
        first->setFocus(Qt::OtherFocusReason);
        first->selectAll();
        return;
    }
    model::PlanFields fields = document_.Fields();
    fields.disk = *preset;
    document_.ChangeFields(fields);
}

void PlanWindow::ShowFields() {
    const model::PlanFields& fields = document_.Fields();
    diskClass_->Show(fields.disk);
    recorderModel_->Show(fields);
    // A box shows the plan's value; one that already reads as it (a "1.50" typed for 1.5)
    // keeps its text and its caret.
    for (const model::PlanField& field : model::PlanFieldList()) {
        QLineEdit* box = fieldBoxes_[std::size_t(field.id)];
        if (field.kind == model::PlanFieldKind::List) {
            layout_->setCurrentIndex(int(field.number(fields).value_or(0)));
            continue;
        }
        if (field.kind == model::PlanFieldKind::Flag) {
            if (QCheckBox* check = flagBoxes_[std::size_t(field.id)]) {
                check->setChecked(field.flag(fields));
            }
            continue;
        }
        if (box == nullptr) {
            continue; // the recorder model, shown by its list above
        }
        if (field.kind == model::PlanFieldKind::Line) {
            const std::string& text = field.text(fields);
            if (box->text().toStdString() != text) {
                box->setText(QString::fromStdString(text));
            }
            continue;
        }
        const std::optional<double> value = field.number(fields);
        const std::optional<BoxNumber> typed = NumberIn(box);
        // An empty box of a field that is never none (the spares, the reserve) reads as 0, as
        // the plan reads it; it keeps its text while typed over.
        const bool same =
            field.optional
                ? typed == (value ? BoxNumber{.empty = false, .value = *value} : BoxNumber{})
                : typed && (typed->empty ? 0 : typed->value) == value.value_or(0);
        if (!same) {
            box->setText(value ? QString::fromStdString(model::PlainTextDouble(*value))
                               : QString());
        }
    }
}

void PlanWindow::Refresh() {
    sheet_ = MakePlanSheet(inputs_, document_.Plan(), document_.Analysis());
    addPreview_->setText(
        u"加入方案将添加：%1，每路码流%2 Mbit/s"_s.arg(sheet_.added, sheet_.bitrate));
    ShowValue(totalCameras_, sheet_.totalCameras);
    ShowValue(bandwidth_, sheet_.bandwidth);
    ShowValue(dayStorage_, sheet_.dayStorage);
    ShowValue(result_, sheet_.requiredCapacity);
    ShowValue(recorders_, sheet_.recorders);
    recorderNote_->SetFullText(sheet_.recorderNote);

    const std::string_view separator = model::kDefaultSeparator;
    const report::RecorderTables& tables = sheet_.recorderTables;
    Fill(layouts_, report::ShownTable(sheet_.layouts, separator));
    Fill(recorderTable_, report::ShownTable(tables.recorders, separator));
    // A run of recorders whose days fall below a group's asked ones reads in red.
    for (int row = 0; row < tables.recorders.rows.size(); ++row) {
        if (tables.recorders.At(row, report::recorder_column::kDays).isShort) {
            for (int column = 0; column < recorderTable_->columnCount(); ++column) {
                recorderTable_->item(row, column)->setForeground(QColor(0xb0, 0, 0));
            }
        }
    }
    Fill(order_, report::ShownTable(tables.order, separator));
    ShowValue(totalDisks_, tables.totalDisks);
    shortage_->SetFullText(tables.shortage);
    shortage_->setVisible(!tables.shortage.isEmpty());
    countNote_->SetFullText(sheet_.countNote);
    adviceRule_->SetFullText(sheet_.adviceRule);
    adviceRule_->setVisible(!sheet_.adviceRule.isEmpty());
    adviceNote_->SetFullText(sheet_.adviceNote);
    adviceNote_->setVisible(!sheet_.adviceNote.isEmpty());
    ShareNotesRow(layoutNotes_);
    ShareNotesRow(recorderNotes_);
    // A hidden sheet is emptied, once, rather than kept to the plan at every edit.
    if (siteTabs_->currentIndex() != settingsPage_ && settings_->rowCount() > 0) {
        settings_->SetSheet({});
    }
    settingsCurrent_ = false;
    ShowSettings();
}

void PlanWindow::ShowSettings() {
    if (settingsCurrent_ || siteTabs_->currentIndex() != settingsPage_) {
        return;
    }
    const bool first = settings_->rowCount() == 0;
    settings_->SetSheet(sheet_.settings);
    settingsCurrent_ = true;
    // Fitted when the page is first filled, to the rows in view: later edits keep the widths
    // the user sees.
    if (first) {
        settingsTable_->resizeColumnsToContents();
    }
}

void PlanWindow::Fill(QTableWidget* table, const report::TextTable& shown) {
    const QStringList& headings = shown.headings;
    const QList<QStringList>& rows = shown.rows;
    const int marked = shown.markedRow;
    table->setUpdatesEnabled(false);
    table->setColumnCount(int(headings.size()));
    table->setHorizontalHeaderLabels(headings);
    table->setRowCount(int(rows.size()));
    // The cells kept, their texts set where they changed: an edit of a large site changes a
    // few of hundreds of rows.
    bool changed = false;
    for (int row = 0; row < rows.size(); ++row) {
        const QStringList& cells = rows.at(row);
        for (int column = 0; column < cells.size(); ++column) {
            QTableWidgetItem* item = table->item(row, column);
            if (item == nullptr) {
                item = new QTableWidgetItem;
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                if (column > 0) {
                    item->setTextAlignment(Qt::AlignCenter);
                }
                table->setItem(row, column, item);
            }
            if (item->text() != cells.at(column)) {
                item->setText(cells.at(column));
                // A cell cut short by a narrow window reads whole under the pointer.
                item->setToolTip(cells.at(column));
                changed = true;
            }
            item->setData(Qt::ForegroundRole, QVariant()); // red again only where short
        }
    }
    if (changed) {
        table->resizeColumnsToContents();
    }
    table->setUpdatesEnabled(true);
    table->clearSelection();
    if (marked >= 0 && marked < rows.size()) {
        table->selectionModel()->select(table->model()->index(marked, 0),
                                        QItemSelectionModel::ClearAndSelect |
                                            QItemSelectionModel::Rows);
    }
}

QSize PlanWindow::sizeHint() const {
    // Every column of the groups' table and a dozen of its rows, where the screen has room;
    // a scroll area alone would ask for a small part of it.
    const QSize content = content_->sizeHint();
    const int tableWidth = groupTable_->verticalHeader()->sizeHint().width() +
                           groupTable_->horizontalHeader()->length() +
                           2 * groupTable_->frameWidth() +
                           groupTable_->verticalScrollBar()->sizeHint().width();
    const int extraRows = 12 * groupTable_->verticalHeader()->defaultSectionSize();
    const int chrome = content.width() - groupTable_->sizeHint().width();
    const QSize bar = project_->ToolBar()->sizeHint();
    return QSize(std::max({content.width(), tableWidth + std::max(chrome, 0), bar.width()}),
                 content.height() + extraRows + bar.height());
}

QSize PlanWindow::minimumSizeHint() const {
    // The least size at which every control shows without the content scrolling; the window
    // may still be made smaller, and then the content scrolls.
    // Every command of the tool bar in view, too.
    const QSize bar = project_->ToolBar()->sizeHint();
    const QSize content = content_->minimumSizeHint();
    return QSize(std::max(content.width(), bar.width()), content.height() + bar.height());
}

int PlanWindow::NarrowestWidth() const {
    const QMargins margins = content_->layout()->contentsMargins();
    // The groups and the recorders whole; the hardware under them may scroll sideways.
    int widest = 0;
    for (int pane = 0; pane < 2; ++pane) {
        widest = std::max(widest, splitter_->widget(pane)->minimumSizeHint().width());
    }
    return widest + margins.left() + margins.right();
}

const model::SitePlan& PlanWindow::SitePlan() const {
    return document_.Plan();
}

model::SitePlan PlanWindow::NewPlan() const {
    model::SitePlan plan;
    model::CameraGroup group = ChosenGroup(inputs_);
    group.name = model::NextGroupName({});
    plan.groups.push_back(std::move(group));
    plan.fields.diskTb = PlanDiskOf(inputs_.state.CapacityNums);
    plan.fields.layoutIndex = std::max(0, inputs_.layoutIndex);
    if (services_.company) {
        // Kept to what a plan's field holds, whatever the settings file says.
        const std::string company = services_.company().toStdString();
        if (model::CheckFieldText(company, model::kHandOverMostCharacters) ==
            model::FieldProblem::None) {
            plan.fields.company = company;
        }
    }
    // Quoted with the installer's list as it stands; a plan opened keeps its own.
    if (services_.priceList) {
        plan.fields.prices = services_.priceList();
    }
    return plan;
}

report::PlanReport PlanWindow::Report() const {
    return exports::ReportOf({.document = document_,
                              .today = services_.today(),
                              .logo = services_.logo ? services_.logo() : QByteArray(),
                              .installerNote = InstallerNote()});
}

QString PlanWindow::InstallerNote() const {
    if (!services_.installerNote) {
        return QString();
    }
    // Left out whole, as a company name is, where the settings file holds what the note's box
    // would not take: every export shows the note as it stands.
    const std::string note = services_.installerNote().toStdString();
    return model::CheckFieldText(note, model::kInstallerNoteMostCharacters,
                                 model::TextLines::Several) == model::FieldProblem::None
               ? QString::fromStdString(note)
               : QString();
}

void PlanWindow::Button_Logo_Click() {
    const QString folder = QFileInfo(SuggestedPath(u"png"_s)).absolutePath();
    services_.askOpenPath(this, {u"选择标志"_s, u"图片 (*.png *.jpg *.jpeg)"_s, {}}, folder,
                          [window = QPointer<PlanWindow>(this)](const QString& path) {
                              if (window && !path.isEmpty()) {
                                  window->ChooseLogo(path);
                              }
                          });
}

void PlanWindow::ChooseLogo(const QString& path) {
    RememberFolderOf(services_, path);
    const exports::PictureResult read = exports::ReadPictureFile(path);
    if (!read.error.isEmpty()) {
        services_.warn(this, u"选择标志"_s,
                       u"无法使用此图片：\n"_s + QDir::toNativeSeparators(path) + u"\n\n"_s +
                           read.error);
        return;
    }
    services_.rememberLogo(read.bytes);
    Say(u"已选择标志，导出的PDF每页页眉带有此标志"_s);
}

QString PlanWindow::SuggestedPath(const QString& suffix) const {
    return SuggestedFilePath(
        services_, fieldBoxes_[std::size_t(model::PlanFieldId::Customer)]->text(), suffix);
}

void PlanWindow::Button_AddGroup_Click() {
    model::CameraGroup group = ChosenGroup(inputs_);
    group.name = model::NextGroupName(document_.Plan().groups);
    if (!document_.AddGroup(std::move(group))) {
        Refuse(u"方案最多%1个分组，不能再加入"_s.arg(model::kMostGroups));
        return;
    }
    groupTable_->selectRow(groups_->rowCount() - 1);
}

void PlanWindow::Button_RemoveGroup_Click() {
    std::vector<int> rows;
    for (const QModelIndex& index : groupTable_->selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    if (rows.empty()) {
        return;
    }
    const int removed = int(std::set<int>(rows.begin(), rows.end()).size());
    document_.RemoveGroups(std::move(rows));
    // No question before: an undo brings them back.
    Say(u"已删除%1个分组（Ctrl+Z撤销）"_s.arg(removed));
}

void PlanWindow::Button_DuplicateGroup_Click() {
    std::vector<int> rows;
    for (const QModelIndex& index : groupTable_->selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    if (rows.empty()) {
        Refuse(u"请先选择要复制的分组"_s);
        return;
    }
    const int copied = int(std::set<int>(rows.begin(), rows.end()).size());
    if (!document_.DuplicateGroups(std::move(rows))) {
        Refuse(u"方案最多%1个分组：复制%2个后将有%3个，未复制"_s.arg(model::kMostGroups)
                   .arg(copied)
                   .arg(groups_->rowCount() + copied));
        return;
    }
    Say(u"已复制%1个分组（Ctrl+Z撤销）"_s.arg(copied));
}

void PlanWindow::Button_Import_Click() {
    const QString folder = QFileInfo(SuggestedPath(u"csv"_s)).absolutePath();
    services_.askOpenPath(this, {u"导入分组"_s, u"CSV 文件 (*.csv)"_s, {}}, folder,
                          [window = QPointer<PlanWindow>(this)](const QString& path) {
                              if (window && !path.isEmpty()) {
                                  window->ImportGroups(path);
                              }
                          });
}

void PlanWindow::ImportGroups(const QString& path) {
    RememberFolderOf(services_, path);
    exports::ImportResult read = exports::ImportGroupsCsvFile(path);
    if (!read.error.isEmpty()) {
        // The whole file is refused, so that a plan never holds half of one.
        services_.warn(this, u"导入分组"_s,
                       u"无法导入分组：\n"_s + QDir::toNativeSeparators(path) + u"\n\n"_s +
                           read.error);
        return;
    }
    const int count = int(read.groups.size());
    const int first = groups_->rowCount();
    if (!document_.InsertGroups(first, std::move(read.groups), u"导入%1个分组"_s.arg(count))) {
        services_.warn(
            this, u"导入分组"_s,
            u"无法导入分组：\n"_s + QDir::toNativeSeparators(path) + u"\n\n"_s +
                u"方案最多%1个分组：现有%2个，文件中有%3个，未导入。"_s.arg(model::kMostGroups)
                    .arg(first)
                    .arg(count));
        return;
    }
    groupTable_->selectRow(first);
    Say(u"已导入%1个分组（Ctrl+Z撤销）"_s.arg(count));
}

void PlanWindow::Button_Copy_Click() {
    services_.putOnClipboard(exports::PlanClipboardText(Report()));
}

void PlanWindow::Export(const exports::ExportFormat& format) {
    const exports::SaveCommand& command = *format.command;
    services_.askSavePath(
        this, {command.title.toString(), command.filter.toString(), command.suffix.toString()},
        SuggestedPath(command.suffix.toString()),
        [window = QPointer<PlanWindow>(this), &format](const QString& path) {
            if (window && !path.isEmpty()) {
                window->WriteExport(format, path);
            }
        });
}

void PlanWindow::WriteExport(const exports::ExportFormat& format, const QString& path) {
    RememberFolderOf(services_, path);
    // The PDF carries the company's logo from the settings.
    const exports::ExportSource source{.document = document_,
                                       .today = services_.today(),
                                       .logo = services_.logo ? services_.logo() : QByteArray(),
                                       .installerNote = InstallerNote()};
    QString error;
    if (!exports::WriteExport(format.kind, path, source, &error)) {
        services_.warn(this, format.command->title.toString(), error);
    }
}

} // namespace sorvanta::ui
