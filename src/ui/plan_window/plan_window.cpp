#include "ui/plan_window/plan_window.h"

#include "assets/program_icon.h"
#include "report/marks.h"
#include "ui/common/window_fonts.h"
#include "ui/plan_window/exchange_actions.h"
#include "ui/plan_window/field_boxes.h"
#include "ui/plan_window/groups_panel.h"
#include "ui/plan_window/hardware_panel.h"
#include "ui/plan_window/plan_field_form.h"
#include "ui/plan_window/plan_widgets.h"
#include "ui/plan_window/project_actions.h"
#include "ui/plan_window/recorders_panel.h"
#include "ui/plan_window/starting_plan.h"

#include <QCloseEvent>
#include <QColor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

namespace sorvanta::ui {
namespace {

using namespace Qt::StringLiterals;

constexpr Qt::WindowFlags kWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;

// One face for every label, value and table of the window, so that a figure reads beside its
// prompt; the totals stand out by weight, not by another face.
constexpr FontSpec kPlanFont{FontFace::YaHei, 9};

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
    form_ = new PlanFieldForm(document_, services_, this);
    connect(form_, &PlanFieldForm::Refused, this, &PlanWindow::Refuse);
    BuildControls();
    connect(project_, &ProjectActions::Said, this, &PlanWindow::Say);
    Update(PlanInputs{});
    BuildCommands();
    connect(&document_, &document::PlanDocument::Changed, this, &PlanWindow::Refresh);
    connect(&document_, &document::PlanDocument::FieldsChanged, form_, &PlanFieldForm::ShowFields);
    connect(&document_, &document::PlanDocument::WasReset, form_, &PlanFieldForm::ShowFields);
    form_->ShowFields();
    Refresh();
    SetFocusOrder();
}

PlanWindow::~PlanWindow() = default;

void PlanWindow::BuildControls() {
    // The groups and the recorders take the height that is left; the user moves the line
    // between them.
    splitter_ = new QSplitter(Qt::Vertical);
    splitter_->setObjectName(u"Splitter_Plan"_s);
    splitter_->setChildrenCollapsible(false);
    groups_ = new GroupsPanel(document_, [this] { return ChosenGroup(inputs_); });
    connect(groups_, &GroupsPanel::Said, this, &PlanWindow::Say);
    connect(groups_, &GroupsPanel::Refused, this, &PlanWindow::Refuse);
    splitter_->addWidget(groups_);
    recorders_ = new RecordersPanel(document_, *form_);
    splitter_->addWidget(recorders_);
    // The hardware and the order list under a line of their own, so that a quote's whole
    // order list can be brought into view.
    hardware_ = new HardwarePanel(*form_);
    splitter_->addWidget(hardware_);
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

QLayout* PlanWindow::BuildHandOver() {
    auto* row = new QHBoxLayout;
    for (const FieldBoxEntry& entry : HandOverBoxes()) {
        QWidget* box = form_->MakeBox(entry);
        auto* label = Prompt(FieldText(model::GetPlanField(entry.field).name));
        label->setBuddy(box);
        row->addWidget(label);
        row->addWidget(box, 1);
    }
    exchange_ = new ExchangeActions(*this, services_, document_, *form_);
    connect(exchange_, &ExchangeActions::Said, this, &PlanWindow::Say);
    connect(exchange_, &ExchangeActions::GroupsImported, groups_, &GroupsPanel::SelectRow);
    row->addWidget(exchange_->LogoButton());
    row->addWidget(exchange_->NoteButton());
    return row;
}

void PlanWindow::BuildCommands() {
    QToolBar* bar = project_->ToolBar();
    bar->addSeparator();
    groups_->AddCommands(bar, this);
    bar->addSeparator();
    exchange_->AddCommands(bar);
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, bar);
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
    chain << groups_->Table() << recorders_->FocusChain() << hardware_->FocusChain();
    for (const FieldBoxEntry& entry : HandOverBoxes()) {
        chain << form_->Box(entry);
    }
    chain << exchange_->LogoButton() << exchange_->NoteButton();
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

void PlanWindow::Refuse(const QString& reason) {
    status_->setText(reason);
    status_->setStyleSheet(u"color: %1;"_s.arg(QColor(report::kWarningRgb).name()));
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
        QWidget* add = project_->ToolBar()->widgetForAction(groups_->AddAction());
        (add->isVisible() ? add : groups_->Table())->setFocus(Qt::OtherFocusReason);
    }
}

void PlanWindow::Update(const PlanInputs& inputs) {
    inputs_ = inputs;
    // The main window's choices change what 加入方案 adds, never the plan's figures.
    PutChoices(sheet_, inputs_);
    groups_->Show(sheet_);
}

void PlanWindow::Refresh() {
    // A change of words alone (the customer's name, say) leaves every figure as it is shown.
    if (shownFigures_ == document_.FiguresGeneration()) {
        return;
    }
    shownFigures_ = document_.FiguresGeneration();
    sheet_ = MakePlanSheet(inputs_, document_.Plan(), document_.Analysis());
    groups_->Show(sheet_);
    recorders_->Show(sheet_);
    hardware_->Show(sheet_);
    // Columns refit after every change of the groups, undo included: a longer name or a
    // larger count shows whole. The header measures at most a hundred rows, so a large plan
    // stays quick.
    groups_->Table()->resizeColumnsToContents();
}

QSize PlanWindow::sizeHint() const {
    // Every column of the groups' table and a dozen of its rows, where the screen has room;
    // a scroll area alone would ask for a small part of it.
    const QTableView* groupTable = groups_->Table();
    const QSize content = content_->sizeHint();
    const int tableWidth = groupTable->verticalHeader()->sizeHint().width() +
                           groupTable->horizontalHeader()->length() + 2 * groupTable->frameWidth() +
                           groupTable->verticalScrollBar()->sizeHint().width();
    const int extraRows = 12 * groupTable->verticalHeader()->defaultSectionSize();
    const int chrome = content.width() - groupTable->sizeHint().width();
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
    return StartingPlan(inputs_, services_);
}

report::PlanReport PlanWindow::Report() const {
    return exchange_->Report();
}

QString PlanWindow::SuggestedPath(const QString& suffix) const {
    return exchange_->SuggestedPath(suffix);
}

} // namespace sorvanta::ui
