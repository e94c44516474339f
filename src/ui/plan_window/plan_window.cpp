#include "ui/plan_window/plan_window.h"

#include "assets/program_icon.h"
#include "ui/common/window_fonts.h"
#include "ui/plan_window/plan_pdf.h"

#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace sorvanta::ui {
namespace {

using namespace Qt::StringLiterals;

constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                         Qt::WindowMinimizeButtonHint;

constexpr FontSpec kPromptFont{FontFace::YaHei, 10.5};
constexpr FontSpec kFigureFont{FontFace::YaHei, 12};

// The object names of the choice boxes, in the order of PlanInputs::choices.
const std::array<QString, 8> kChoiceNames = {
    u"Text_CameraNum"_s,         u"Text_DaysNum"_s,    u"Text_TimesNum"_s,  u"Text_FormatNum"_s,
    u"Text_ResolvingPowerNum"_s, u"Text_QualityNum"_s, u"Text_ActFreNum"_s, u"Text_FrameNum"_s,
};

QLineEdit* ReadOnlyBox(const QString& name, FontSpec font) {
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFont(MakeFont(font));
    return box;
}

QLabel* Prompt(const QString& text) {
    auto* label = new QLabel(text + u'：');
    label->setFont(MakeFont(kPromptFont));
    return label;
}

// A row of prompt, box and unit in a grid, so that the boxes line up whatever the unit.
void AddFigureRow(QGridLayout* grid, const QString& prompt, QLineEdit* box, const QString& unit) {
    const int row = grid->rowCount();
    grid->addWidget(Prompt(prompt), row, 0);
    grid->addWidget(box, row, 1);
    auto* label = new QLabel(unit);
    label->setFont(MakeFont(kPromptFont));
    grid->addWidget(label, row, 2);
}

} // namespace

PlanWindow::PlanWindow(PlanServices services, QWidget* parent)
    : QWidget(parent, kWindowFlags), services_(std::move(services)) {
    setObjectName(u"FangAn"_s);
    setWindowTitle(u"方案明细"_s);
    setWindowIcon(assets::ProgramIcon());
    setFont(MakeFont(kWindowFont));

    auto* choicesBox = new QGroupBox(u"参数选择"_s);
    auto* choicesForm = new QFormLayout(choicesBox);
    for (std::size_t i = 0; i < choices_.size(); ++i) {
        choices_[i] = ReadOnlyBox(kChoiceNames[i], kWindowFont);
        choicesForm->addRow(Prompt(ChoicePrompts()[i]), choices_[i]);
    }

    auto* figuresBox = new QGroupBox(u"计算结果"_s);
    auto* figuresGrid = new QGridLayout(figuresBox);
    result_ = ReadOnlyBox(u"Text_Result"_s, kFigureFont);
    diskSize_ = ReadOnlyBox(u"Text_CapacityNums"_s, kFigureFont);
    bitrate_ = ReadOnlyBox(u"Text_Bitrate"_s, kFigureFont);
    bandwidth_ = ReadOnlyBox(u"Text_Bandwidth"_s, kFigureFont);
    dayStorage_ = ReadOnlyBox(u"Text_DayStorage"_s, kFigureFont);
    AddFigureRow(figuresGrid, u"储存设备预计容量"_s, result_, u"TB"_s);
    AddFigureRow(figuresGrid, u"单个储存设备容量"_s, diskSize_, u"TB"_s);
    AddFigureRow(figuresGrid, u"每路码流"_s, bitrate_, u"Mbit/s"_s);
    AddFigureRow(figuresGrid, u"总带宽"_s, bandwidth_, u"Mbit/s"_s);
    AddFigureRow(figuresGrid, u"每天存储"_s, dayStorage_, u"GB"_s);
    figuresGrid->setRowStretch(figuresGrid->rowCount(), 1);

    auto* layoutsBox = new QGroupBox(u"阵列布局"_s);
    auto* layoutsColumn = new QVBoxLayout(layoutsBox);
    layouts_ = new QTableWidget(0, 4); // layout, disk count, usable TB, disks that may fail
    layouts_->setObjectName(u"Table_Layouts"_s);
    layouts_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The selected row is the layout chosen in the main window; a click here must not move it.
    layouts_->setSelectionMode(QAbstractItemView::NoSelection);
    layouts_->setSelectionBehavior(QAbstractItemView::SelectRows);
    layouts_->verticalHeader()->hide();
    layouts_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layouts_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layouts_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    layouts_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    layouts_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    layoutsColumn->addWidget(layouts_);
    auto* countNote = new QLabel(CountNote());
    countNote->setObjectName(u"Label_CountNote"_s);
    countNote->setWordWrap(true);
    layoutsColumn->addWidget(countNote);

    copy_ = new QPushButton(u"复制"_s);
    copy_->setObjectName(u"Button_Copy"_s);
    pdf_ = new QPushButton(u"导出PDF…"_s);
    pdf_->setObjectName(u"Button_Pdf"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(copy_);
    buttons->addWidget(pdf_);

    auto* top = new QHBoxLayout;
    top->addWidget(choicesBox);
    top->addWidget(figuresBox);
    auto* column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addWidget(layoutsBox);
    column->addLayout(buttons);
    column->setSizeConstraint(QLayout::SetFixedSize);

    connect(copy_, &QPushButton::clicked, this, &PlanWindow::Button_Copy_Click);
    connect(pdf_, &QPushButton::clicked, this, &PlanWindow::Button_Pdf_Click);

    Update(PlanInputs{});
}

void PlanWindow::Show(const PlanInputs& inputs) {
    Update(inputs);
    show();
    raise();
    activateWindow();
}

void PlanWindow::Update(const PlanInputs& inputs) {
    sheet_ = MakePlanSheet(inputs);
    for (std::size_t i = 0; i < choices_.size(); ++i) {
        choices_[i]->setText(sheet_.choices[i]);
    }
    result_->setText(sheet_.requiredCapacity);
    diskSize_->setText(sheet_.diskSize);
    bitrate_->setText(sheet_.bitrate);
    bandwidth_->setText(sheet_.bandwidth);
    dayStorage_->setText(sheet_.dayStorage);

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

const PlanSheet& PlanWindow::Sheet() const {
    return sheet_;
}

QString PlanWindow::SuggestedPdfPath() const {
    return QDir(services_.documentsFolder())
        .filePath(u"Sorvanta方案-"_s + services_.today().toString(u"yyyyMMdd"_s) + u".pdf"_s);
}

void PlanWindow::Button_Copy_Click() {
    services_.putOnClipboard(PlanText(MakePlanDocument(sheet_, services_.today())));
}

void PlanWindow::Button_Pdf_Click() {
    services_.askPdfPath(this, SuggestedPdfPath(),
                         [window = QPointer<PlanWindow>(this)](const QString& path) {
                             if (window && !path.isEmpty()) {
                                 window->WritePdf(path);
                             }
                         });
}

void PlanWindow::WritePdf(const QString& path) {
    QString error;
    if (!WritePlanPdf(path, MakePlanDocument(sheet_, services_.today()), &error)) {
        services_.warn(this, u"导出PDF"_s,
                       u"无法保存PDF文件：\n"_s + QDir::toNativeSeparators(path) + u"\n\n"_s +
                           error);
    }
}

} // namespace sorvanta::ui
