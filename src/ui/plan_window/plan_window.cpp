#include "ui/plan_window/plan_window.h"

#include "assets/program_icon.h"
#include "exports/export_file.h"
#include "exports/plan_export.h"
#include "exports/plan_report.h"
#include "model/disk_count.h"
#include "model/field_text.h"
#include "model/number_text.h"
#include "model/recorder_ranges.h"
#include "ui/common/window_fonts.h"
#include "ui/plan_window/group_delegate.h"
#include "ui/plan_window/group_table_model.h"
#include "ui/plan_window/line_text_validator.h"
#include "ui/plan_window/number_validator.h"
#include "ui/plan_window/project_actions.h"
#include "ui/plan_window/suggested_path.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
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
#include <QShortcut>
#include <QTableView>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>
#include <memory>
#include <set>

namespace sorvanta::ui {
namespace {

using namespace Qt::StringLiterals;

constexpr Qt::WindowFlags kWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;

constexpr FontSpec kPromptFont{FontFace::YaHei, 10.5};
constexpr FontSpec kFigureFont{FontFace::YaHei, 12};

// The object names of the choice boxes, in the order of PlanInputs::choices.
const std::array<QString, model::kParameterCount> kChoiceNames = {
    u"Text_CameraNum"_s,         u"Text_DaysNum"_s,    u"Text_TimesNum"_s,  u"Text_FormatNum"_s,
    u"Text_ResolvingPowerNum"_s, u"Text_QualityNum"_s, u"Text_ActFreNum"_s, u"Text_FrameNum"_s,
};

// A figure to read, not to type: no edit background, no caret, out of the Tab chain; a click
// still selects it for copying.
QLineEdit* ReadOnlyBox(const QString& name, FontSpec font) {
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFont(MakeFont(font));
    box->setFocusPolicy(Qt::ClickFocus);
    box->setFrame(false);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    box->setPalette(palette);
    return box;
}

QLineEdit* InputBox(const QString& name, const QString& placeholder) {
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setPlaceholderText(placeholder);
    return box;
}

QLabel* Prompt(const QString& text) {
    auto* label = new QLabel(text + u'：');
    label->setFont(MakeFont(kPromptFont));
    return label;
}

// A row of prompt, box and unit in a grid, so that the boxes line up whatever the unit.
void AddFigureRow(QGridLayout* grid, const QString& prompt, QWidget* box, const QString& unit) {
    const int row = grid->rowCount();
    auto* label = Prompt(prompt);
    label->setBuddy(box);
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
    auto* unitLabel = new QLabel(unit);
    unitLabel->setFont(MakeFont(kPromptFont));
    grid->addWidget(unitLabel, row, 2);
}

QPushButton* Button(const QString& name, const QString& text) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    return button;
}

// The main window's disk size as a plan holds it: none where it is outside a plan's range.
double PlanDiskOf(float capacityNums) {
    const double disk = model::ShownDecimal(capacityNums);
    return disk >= model::kDiskTbLeast && disk <= model::kDiskTbMost ? disk : 0;
}

// Every typed number is read by the model's reader, full-width digits included.
std::optional<int> WholeLimit(const QString& text) {
    const auto value = model::ReadDouble(text.toStdString());
    return value && std::floor(*value) == *value && std::fabs(*value) < 1e9
               ? std::optional<int>(int(*value))
               : std::nullopt;
}

std::optional<double> BandwidthLimit(const QString& text) {
    const auto bandwidth = model::ReadDouble(text.toStdString());
    return bandwidth && *bandwidth >= model::kBandwidthLeast && *bandwidth <= model::kBandwidthMost
               ? bandwidth
               : std::nullopt;
}

// The disk size a box's text gives the plan: empty is none (0); a number in the plan's
// range is itself; anything else is no size yet.
std::optional<double> DiskSizeOf(const QString& text) {
    if (text.trimmed().isEmpty()) {
        return 0.0;
    }
    const auto disk = model::ReadDouble(text.toStdString());
    return disk && *disk >= model::kDiskTbLeast && *disk <= model::kDiskTbMost ? disk
                                                                               : std::nullopt;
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
    setFont(MakeFont(kWindowFont));
    BuildControls();
    Update(PlanInputs{});
    project_ = new ProjectActions(*this, services_, document_, [this] { return NewPlan(); });
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, project_->ToolBar());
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
    // The tool bar's buttons take the focus too, so that Tab reaches every button.
    QList<QWidget*> chain;
    for (const QString& name :
         {u"Button_New"_s, u"Button_Open"_s, u"Button_Save"_s, u"Button_SaveAs"_s,
          u"Button_Recent"_s, u"Button_Undo"_s, u"Button_Redo"_s}) {
        if (auto* button = project_->ToolBar()->findChild<QWidget*>(name)) {
            button->setFocusPolicy(Qt::TabFocus);
            chain << button;
        }
    }
    chain << addGroup_ << customer_ << site_ << author_ << groupTable_ << duplicateGroup_
          << removeGroup_ << diskSize_ << layout_ << layouts_ << channels_ << incoming_ << bays_
          << hotSpares_ << copy_ << csv_ << pdf_;
    for (qsizetype i = 1; i < chain.size(); ++i) {
        setTabOrder(chain[i - 1], chain[i]);
    }
    // The first thing a user does here is add the main window's choices as a group.
    setFocusProxy(nullptr);
    addGroup_->setFocus(Qt::OtherFocusReason);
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

void PlanWindow::BuildControls() {
    // The main window's current choices: what "加入方案" adds as a group.
    auto* choicesBox = new QGroupBox(u"当前选择"_s);
    auto* choicesForm = new QFormLayout(choicesBox);
    for (std::size_t i = 0; i < choices_.size(); ++i) {
        choices_[i] = ReadOnlyBox(kChoiceNames[i], kWindowFont);
        choicesForm->addRow(Prompt(ChoicePrompts()[i]), choices_[i]);
    }
    bitrate_ = ReadOnlyBox(u"Text_Bitrate"_s, kWindowFont);
    choicesForm->addRow(Prompt(u"每路码流(Mbit/s)"_s), bitrate_);
    addGroup_ = Button(u"Button_AddGroup"_s, u"加入方案"_s);
    choicesForm->addRow(addGroup_);

    auto* handOverBox = new QGroupBox(u"交付信息"_s);
    auto* handOverForm = new QFormLayout(handOverBox);
    customer_ = InputBox(u"Text_Customer"_s, QString());
    site_ = InputBox(u"Text_Site"_s, QString());
    author_ = InputBox(u"Text_Author"_s, QString());
    for (QLineEdit* box : {customer_, site_, author_}) {
        box->setValidator(new LineTextValidator(model::kHandOverMostCharacters, box));
    }
    handOverForm->addRow(Prompt(u"客户"_s), customer_);
    handOverForm->addRow(Prompt(u"项目"_s), site_);
    handOverForm->addRow(Prompt(u"编制人"_s), author_);

    auto* figuresBox = new QGroupBox(u"合计"_s);
    auto* figuresGrid = new QGridLayout(figuresBox);
    totalCameras_ = ReadOnlyBox(u"Text_TotalCameras"_s, kFigureFont);
    bandwidth_ = ReadOnlyBox(u"Text_Bandwidth"_s, kFigureFont);
    dayStorage_ = ReadOnlyBox(u"Text_DayStorage"_s, kFigureFont);
    result_ = ReadOnlyBox(u"Text_Result"_s, kFigureFont);
    AddFigureRow(figuresGrid, u"摄像头总数"_s, totalCameras_, u"路"_s);
    AddFigureRow(figuresGrid, u"总带宽"_s, bandwidth_, u"Mbit/s"_s);
    AddFigureRow(figuresGrid, u"每天存储"_s, dayStorage_, u"GB"_s);
    AddFigureRow(figuresGrid, u"所需容量"_s, result_, u"TB"_s);
    figuresGrid->setRowStretch(figuresGrid->rowCount(), 1);
    auto* rightColumn = new QVBoxLayout;
    rightColumn->addWidget(figuresBox);
    rightColumn->addWidget(handOverBox);

    auto* groupsBox = new QGroupBox(u"摄像头分组"_s);
    auto* groupsColumn = new QVBoxLayout(groupsBox);
    groups_ = new GroupTableModel(document_, this);
    groupTable_ = new QTableView;
    groupTable_->setObjectName(u"Table_Groups"_s);
    groupTable_->setModel(groups_);
    groupTable_->setItemDelegate(new GroupDelegate(groupTable_));
    groupTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    groupTable_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    groupTable_->setEditTriggers(QAbstractItemView::DoubleClicked |
                                 QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
    // Tab leaves the table for the next control; the arrow keys move inside it.
    groupTable_->setTabKeyNavigation(false);
    // Columns are fitted to their contents when groups come or go, not at every paint: with a
    // thousand groups measuring every row each time would hold up each edit.
    groupTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    groupTable_->horizontalHeader()->setResizeContentsPrecision(100);
    groupTable_->resizeColumnsToContents();
    groupTable_->verticalHeader()->setDefaultSectionSize(
        groupTable_->verticalHeader()->minimumSectionSize() + 8);
    groupTable_->setMinimumHeight(160);
    removeGroup_ = Button(u"Button_RemoveGroup"_s, u"删除分组"_s);
    duplicateGroup_ = Button(u"Button_DuplicateGroup"_s, u"复制分组"_s);
    duplicateGroup_->setToolTip(u"复制分组 (Ctrl+D)"_s);
    removeGroup_->setToolTip(u"删除分组 (Delete)"_s);
    auto* groupButtons = new QHBoxLayout;
    auto* groupsHint = new QLabel(u"双击或F2修改，Delete删除，Ctrl+Z撤销"_s);
    groupsHint->setWordWrap(true);
    // What the last command did, where the user looks: "已删除3个分组（Ctrl+Z撤销）".
    status_ = new QLabel;
    status_->setObjectName(u"Label_Status"_s);
    groupButtons->addWidget(groupsHint, 1);
    groupButtons->addWidget(status_);
    groupButtons->addWidget(duplicateGroup_);
    groupButtons->addWidget(removeGroup_);
    groupsColumn->addWidget(groupTable_);
    groupsColumn->addLayout(groupButtons);

    auto* layoutsBox = new QGroupBox(u"阵列布局"_s);
    auto* layoutsColumn = new QVBoxLayout(layoutsBox);
    // The plan's own disk size and layout, which its file keeps.
    diskSize_ = InputBox(u"Text_DiskSize"_s, u"未填"_s);
    diskSize_->setValidator(
        new NumberValidator(model::kDiskTbLeast, model::kDiskTbMost, false, diskSize_));
    layout_ = new QComboBox;
    layout_->setObjectName(u"Combo_Layout"_s);
    for (const std::string& text : model::GetOptionList(model::ListId::Array).texts) {
        layout_->addItem(QString::fromStdString(text));
    }
    auto* diskRow = new QHBoxLayout;
    auto* diskLabel = Prompt(u"单盘容量(TB)"_s);
    diskLabel->setBuddy(diskSize_);
    auto* layoutLabel = Prompt(u"阵列方式"_s);
    layoutLabel->setBuddy(layout_);
    diskRow->addWidget(diskLabel);
    diskRow->addWidget(diskSize_);
    diskRow->addSpacing(12);
    diskRow->addWidget(layoutLabel);
    diskRow->addWidget(layout_);
    diskRow->addStretch(1);
    layoutsColumn->addLayout(diskRow);
    layouts_ = new QTableWidget(0, 4); // layout, disk count, usable TB, disks that may fail
    layouts_->setObjectName(u"Table_Layouts"_s);
    layouts_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layouts_->setTabKeyNavigation(false);
    // The selected row is the plan's layout; a click on a row chooses that layout.
    layouts_->setSelectionMode(QAbstractItemView::NoSelection);
    layouts_->setSelectionBehavior(QAbstractItemView::SelectRows);
    layouts_->verticalHeader()->hide();
    layouts_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layouts_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layouts_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    layouts_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layouts_->horizontalHeader()->setStretchLastSection(true);
    layoutsColumn->addWidget(layouts_);
    auto* countNote = new QLabel(exports::CountNote());
    countNote->setObjectName(u"Label_CountNote"_s);
    countNote->setWordWrap(true);
    layoutsColumn->addWidget(countNote);

    auto* recorderBox = new QGroupBox(u"录像机"_s);
    auto* recorderGrid = new QGridLayout(recorderBox);
    channels_ = InputBox(u"Text_RecorderChannels"_s, u"不限"_s);
    channels_->setValidator(
        new NumberValidator(model::kChannelsLeast, model::kChannelsMost, true, channels_));
    incoming_ = InputBox(u"Text_RecorderBandwidth"_s, u"不限"_s);
    incoming_->setValidator(
        new NumberValidator(model::kBandwidthLeast, model::kBandwidthMost, false, incoming_));
    bays_ = InputBox(u"Text_RecorderBays"_s, u"不限"_s);
    bays_->setValidator(new NumberValidator(model::kBaysLeast, model::kBaysMost, true, bays_));
    hotSpares_ = InputBox(u"Text_HotSpares"_s, QString());
    hotSpares_->setValidator(
        new NumberValidator(model::kHotSparesLeast, model::kHotSparesMost, true, hotSpares_));
    hotSpares_->setText(u"0"_s);
    recorders_ = ReadOnlyBox(u"Text_Recorders"_s, kFigureFont);
    AddFigureRow(recorderGrid, u"路数"_s, channels_, u"路"_s);
    AddFigureRow(recorderGrid, u"接入带宽"_s, incoming_, u"Mbit/s"_s);
    AddFigureRow(recorderGrid, u"盘位"_s, bays_, u"个"_s);
    AddFigureRow(recorderGrid, u"热备盘"_s, hotSpares_, u"块/台"_s);
    AddFigureRow(recorderGrid, u"所需录像机"_s, recorders_, u"台"_s);
    recorderNote_ = new QLabel;
    recorderNote_->setObjectName(u"Label_RecorderNote"_s);
    recorderNote_->setWordWrap(true);
    recorderGrid->addWidget(recorderNote_, recorderGrid->rowCount(), 0, 1, 3);
    recorderGrid->setRowStretch(recorderGrid->rowCount(), 1);

    copy_ = Button(u"Button_Copy"_s, u"复制"_s);
    csv_ = Button(u"Button_Csv"_s, u"导出CSV…"_s);
    pdf_ = Button(u"Button_Pdf"_s, u"导出PDF…"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(copy_);
    buttons->addWidget(csv_);
    buttons->addWidget(pdf_);

    auto* top = new QHBoxLayout;
    top->addWidget(choicesBox);
    top->addLayout(rightColumn);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(layoutsBox, 3);
    bottom->addWidget(recorderBox, 2);
    // The content scrolls where the screen is smaller than the plan.
    content_ = new QWidget;
    auto* content = content_;
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    auto* column = new QVBoxLayout(content);
    column->addLayout(top);
    column->addWidget(groupsBox, 1);
    column->addLayout(bottom);
    column->addLayout(buttons);

    connect(addGroup_, &QPushButton::clicked, this, &PlanWindow::Button_AddGroup_Click);
    connect(removeGroup_, &QPushButton::clicked, this, &PlanWindow::Button_RemoveGroup_Click);
    connect(duplicateGroup_, &QPushButton::clicked, this, &PlanWindow::Button_DuplicateGroup_Click);
    auto* duplicateKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), this);
    connect(duplicateKey, &QShortcut::activated, this, &PlanWindow::Button_DuplicateGroup_Click);
    auto* deleteKey = new QShortcut(QKeySequence::Delete, groupTable_);
    deleteKey->setContext(Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this, &PlanWindow::Button_RemoveGroup_Click);
    connect(copy_, &QPushButton::clicked, this, &PlanWindow::Button_Copy_Click);
    connect(csv_, &QPushButton::clicked, this, [this] { Export(ExportKind::Csv); });
    connect(pdf_, &QPushButton::clicked, this, [this] { Export(ExportKind::Pdf); });
    // Each box is an edit of the plan's fields; what one box types in a row is one step.
    const auto edited = [this](QLineEdit* box, int key, auto put) {
        connect(box, &QLineEdit::textEdited, this, [this, key, put](const QString& text) {
            document::PlanFields fields = document_.Fields();
            if (put(fields, text)) {
                document_.ChangeFields(fields, key);
            }
        });
    };
    edited(customer_, 1, [](document::PlanFields& f, const QString& t) {
        f.customer = t.toStdString();
        return true;
    });
    edited(site_, 2, [](document::PlanFields& f, const QString& t) {
        f.site = t.toStdString();
        return true;
    });
    edited(author_, 3, [](document::PlanFields& f, const QString& t) {
        f.author = t.toStdString();
        return true;
    });
    edited(channels_, 4, [](document::PlanFields& f, const QString& t) {
        f.recorder.channels = WholeLimit(t);
        return true;
    });
    edited(incoming_, 5, [](document::PlanFields& f, const QString& t) {
        f.recorder.bandwidth = BandwidthLimit(t);
        return true;
    });
    edited(bays_, 6, [](document::PlanFields& f, const QString& t) {
        f.recorder.bays = WholeLimit(t);
        return true;
    });
    edited(hotSpares_, 7, [](document::PlanFields& f, const QString& t) {
        f.recorder.hotSpares = std::max(0, WholeLimit(t).value_or(0));
        return true;
    });
    // A disk size on its way ("1." or "1e") leaves the plan's as it was.
    edited(diskSize_, 8, [](document::PlanFields& f, const QString& t) {
        const std::optional<double> disk = DiskSizeOf(t);
        if (disk) {
            f.diskTb = *disk;
        }
        return disk.has_value();
    });
    connect(layout_, &QComboBox::activated, this, &PlanWindow::ChooseLayout);
    connect(layouts_, &QTableWidget::cellClicked, this,
            [this](int row, int) { ChooseLayout(row); });
}

void PlanWindow::Show(const PlanInputs& inputs) {
    Update(inputs);
    // The first time: a plan nobody has touched yet starts from the current choices.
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
}

void PlanWindow::Update(const PlanInputs& inputs) {
    inputs_ = inputs;
    Refresh();
}

void PlanWindow::ChooseLayout(int index) {
    if (index < 0 || index >= layout_->count()) {
        return;
    }
    document::PlanFields fields = document_.Fields();
    fields.layoutIndex = index;
    document_.ChangeFields(fields);
}

void PlanWindow::ShowFields() {
    const model::SitePlan& plan = document_.Plan();
    // A box shows the plan's value; one that already reads as it (a "1.50" typed for 1.5)
    // keeps its text and its caret.
    const auto show = [](QLineEdit* box, const QString& text, bool same) {
        if (!same) {
            box->setText(text);
        }
    };
    show(customer_, QString::fromStdString(plan.customer),
         customer_->text().toStdString() == plan.customer);
    show(site_, QString::fromStdString(plan.site), site_->text().toStdString() == plan.site);
    show(author_, QString::fromStdString(plan.author),
         author_->text().toStdString() == plan.author);
    const auto limitText = [](const auto& limit) {
        return limit ? QString::fromStdString(model::PlainTextDouble(double(*limit))) : QString();
    };
    show(channels_, limitText(plan.recorder.channels),
         WholeLimit(channels_->text()) == plan.recorder.channels);
    show(incoming_, limitText(plan.recorder.bandwidth),
         BandwidthLimit(incoming_->text()) == plan.recorder.bandwidth);
    show(bays_, limitText(plan.recorder.bays), WholeLimit(bays_->text()) == plan.recorder.bays);
    show(hotSpares_, QString::number(plan.recorder.hotSpares),
         WholeLimit(hotSpares_->text()) == plan.recorder.hotSpares);
    show(diskSize_,
         plan.diskTb > 0 ? QString::fromStdString(model::PlainTextDouble(plan.diskTb)) : QString(),
         DiskSizeOf(diskSize_->text()) == plan.diskTb);
    layout_->setCurrentIndex(plan.layoutIndex);
}

void PlanWindow::Refresh() {
    sheet_ = MakePlanSheet(inputs_, document_.Plan(), document_.Figures());
    for (std::size_t i = 0; i < choices_.size(); ++i) {
        choices_[i]->setText(sheet_.choices[i]);
    }
    bitrate_->setText(sheet_.bitrate);
    totalCameras_->setText(sheet_.totalCameras);
    bandwidth_->setText(sheet_.bandwidth);
    dayStorage_->setText(sheet_.dayStorage);
    result_->setText(sheet_.requiredCapacity);
    recorders_->setText(sheet_.recorders);
    recorderNote_->setText(sheet_.recorderNote);

    layouts_->setColumnCount(int(sheet_.layoutHeadings.size()));
    layouts_->setHorizontalHeaderLabels(sheet_.layoutHeadings);
    layouts_->setRowCount(int(sheet_.layouts.size()));
    for (int row = 0; row < sheet_.layouts.size(); ++row) {
        const QStringList& cells = sheet_.layouts.at(row);
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells.at(column));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (column > 0) {
                item->setTextAlignment(Qt::AlignCenter);
            }
            layouts_->setItem(row, column, item);
        }
    }
    layouts_->clearSelection();
    if (sheet_.chosenLayout >= 0) {
        layouts_->selectionModel()->select(layouts_->model()->index(sheet_.chosenLayout, 0),
                                           QItemSelectionModel::ClearAndSelect |
                                               QItemSelectionModel::Rows);
    }
}

QSize PlanWindow::sizeHint() const {
    // The whole plan, without scroll bars, where the screen has room; a scroll area alone
    // would ask for a small part of it.
    return content_->sizeHint() + QSize(2, 2);
}

const model::SitePlan& PlanWindow::Site() const {
    return document_.Plan();
}

model::SitePlan PlanWindow::NewPlan() const {
    model::SitePlan plan;
    model::CameraGroup group = model::DefaultGroup();
    for (std::size_t i = 0; i < group.choices.size(); ++i) {
        group.choices[i] = inputs_.choices[i].toStdString();
    }
    group.name = model::NextGroupName({});
    plan.groups.push_back(std::move(group));
    plan.diskTb = PlanDiskOf(inputs_.state.CapacityNums);
    plan.layoutIndex = std::max(0, inputs_.layoutIndex);
    return plan;
}

exports::PlanReport PlanWindow::Document() const {
    return exports::MakePlanReport(document_, model::kDefaultSeparator, services_.today());
}

QString PlanWindow::SuggestedPath(const QString& suffix) const {
    return SuggestedFilePath(services_, customer_->text(), suffix);
}

void PlanWindow::Button_AddGroup_Click() {
    model::CameraGroup group = model::DefaultGroup();
    for (std::size_t i = 0; i < group.choices.size(); ++i) {
        group.choices[i] = inputs_.choices[i].toStdString();
    }
    group.name = model::NextGroupName(document_.Plan().groups);
    document_.AddGroup(std::move(group));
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
    status_->setText(u"已删除%1个分组（Ctrl+Z撤销）"_s.arg(removed));
}

void PlanWindow::Button_DuplicateGroup_Click() {
    std::vector<int> rows;
    for (const QModelIndex& index : groupTable_->selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    if (rows.empty()) {
        status_->setText(u"请先选择要复制的分组"_s);
        return;
    }
    const int copied = int(std::set<int>(rows.begin(), rows.end()).size());
    document_.DuplicateGroups(std::move(rows));
    status_->setText(u"已复制%1个分组（Ctrl+Z撤销）"_s.arg(copied));
}

void PlanWindow::Button_Copy_Click() {
    services_.putOnClipboard(exports::PlanClipboardText(Document()));
}

void PlanWindow::Export(ExportKind kind) {
    const bool pdf = kind == ExportKind::Pdf;
    const auto& ask = pdf ? services_.askPdfPath : services_.askCsvPath;
    ask(this, SuggestedPath(pdf ? u"pdf"_s : u"csv"_s),
        [window = QPointer<PlanWindow>(this), kind](const QString& path) {
            if (window && !path.isEmpty()) {
                window->WriteExport(kind, path);
            }
        });
}

void PlanWindow::WriteExport(ExportKind kind, const QString& path) {
    RememberFolderOf(services_, path);
    const bool pdf = kind == ExportKind::Pdf;
    QString error;
    if (!exports::WriteExport(pdf ? exports::ExportKind::Pdf : exports::ExportKind::Csv, path,
                              Document(), &error)) {
        services_.warn(this, pdf ? u"导出PDF"_s : u"导出CSV"_s, error);
    }
}

} // namespace sorvanta::ui
