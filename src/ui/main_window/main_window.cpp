#include "ui/main_window/main_window.h"

#include "assets/program_icon.h"
#include "model/model.h"
#include "sorvanta/build_info.h"
#include "ui/common/label_fit.h"
#include "ui/common/screen_fit.h"
#include "ui/common/tab_stops.h"
#include "ui/common/twips.h"
#include "ui/common/window_fonts.h"
#include "ui/common/window_frame.h"
#include "ui/main_window/clickable_label.h"
#include "ui/main_window/control_builder.h"
#include "ui/main_window/control_table.h"
#include "ui/main_window/refused_mark.h"
#include "ui/main_window/weekday_text.h"
#include "ui/main_window/window_texts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <optional>

namespace sorvanta::ui {
namespace {

using namespace Qt::StringLiterals;

void ShowIfAny(QLineEdit* box, const std::optional<std::string>& text) {
    if (text) {
        box->setText(QString::fromStdString(*text));
    }
}

void ShowOrEmpty(QLineEdit* box, const std::optional<std::string>& text) {
    box->setText(text ? QString::fromStdString(*text) : QString());
}

// The tail of start-up goes on whatever one of its steps throws.
template <typename Step> void Tolerating(Step&& step) noexcept {
    try {
        step();
    } catch (...) {
    }
}

// The width the layout is drawn for; start-up narrows the window before it is shown.
constexpr int kDesignClientWidth = 11295;

} // namespace

MainWindow::MainWindow(SystemSettings settings, QWidget* parent)
    : QWidget(parent, kCloseBoxOnly), settings_(std::move(settings)),
      separator_(settings_.locale.decimalPoint().toStdString()) {
    setObjectName(u"Dravelin"_s);
    setWindowTitle(texts::kStoredCaption.toString());
    setWindowIcon(assets::ProgramIcon());
    setFont(MakeFont(kWindowFont));
    view_ = new QScrollArea(this);
    view_->setFrameShape(QFrame::NoFrame);
    // Only the controls take the focus; the view scrolls to whichever has it.
    view_->setFocusPolicy(Qt::NoFocus);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    client_ = new QWidget();
    client_->setFixedSize(Px(kDesignClientWidth), Px(kClientHeight));
    view_->setWidget(client_);
    const MainWindowControls controls = BuildControls(client_);
    FitToScreen();

    for (const model::ListId id : model::ParameterLists()) {
        parameterLists_.emplace_back(id, controls.List(id));
    }
    array_ = controls.List(model::ListId::Array);
    result_ = controls.textResult;
    capacityNum_ = controls.textCapacityNum;
    days_ = controls.textDays;
    capacityNums_ = controls.textCapacityNums;
    number_ = controls.textNumber;
    more_ = controls.labelMore;
    zanZhu_ = controls.labZanZhu;
    fangAn_ = controls.labFangAn;
    time_ = controls.labelTime;
    ConnectHandlers();
}

MainWindow::~MainWindow() = default;

void MainWindow::SetSponsorOpener(std::function<void()> open) {
    sponsorOpener_ = std::move(open);
}

void MainWindow::SetPlanOpener(std::function<void(const PlanInputs&)> open) {
    planOpener_ = std::move(open);
}

void MainWindow::ConnectHandlers() {
    for (const auto& [id, combo] : parameterLists_) {
        connect(combo, &QComboBox::currentIndexChanged, this,
                [this, list = id, box = combo] { ParameterList_Click(list, box); });
    }
    connect(capacityNum_, &QLineEdit::textChanged, this, &MainWindow::Text_CapacityNum_Change);
    connect(capacityNums_, &QLineEdit::textChanged, this, &MainWindow::Text_CapacityNums_Change);
    connect(array_, &QComboBox::currentIndexChanged, this, &MainWindow::Combo_Array_Click);
    connect(more_, &ClickableLabel::Clicked, this, &MainWindow::Label_More_Click);
    connect(zanZhu_, &ClickableLabel::Clicked, this, &MainWindow::Lab_ZanZhu_Click);
    connect(fangAn_, &ClickableLabel::Clicked, this, &MainWindow::Lab_FangAn_Click);

    // Connected after the handlers, so the plan hears of a change once they have shown it.
    for (const auto& [id, combo] : parameterLists_) {
        connect(combo, &QComboBox::currentIndexChanged, this, &MainWindow::NotifyPlan);
    }
    connect(capacityNum_, &QLineEdit::textChanged, this, &MainWindow::NotifyPlan);
    connect(capacityNums_, &QLineEdit::textChanged, this, &MainWindow::NotifyPlan);
    connect(array_, &QComboBox::currentIndexChanged, this, &MainWindow::NotifyPlan);
}

void MainWindow::Form_Load() {
    // The calculators are refreshed after a list choice only once start-up is over;
    // start-up fills their boxes itself, in its own order.
    const QScopedValueRollback loading(loading_, true);

    for (const auto& [id, combo] : parameterLists_) {
        combo->setCurrentIndex(model::GetOptionList(id).defaultIndex);
    }
    capacityNum_->setText(u"1"_s);
    capacityNums_->setText(u"1"_s);
    array_->setCurrentIndex(model::GetOptionList(model::ListId::Array).defaultIndex);
    SetOuterWidth(kNarrowOuterWidth);
    setWindowTitle(texts::kStoredCaption + texts::kCaptionTail);

    Tolerating([this] {
        setWindowTitle(texts::kStoredCaption + u" v"_s + QString::number(build::kVersionMajor) +
                       u'.' + QString::number(build::kVersionMinor) + u'.' +
                       QString::number(build::kVersionPatch) + texts::kCaptionTail);
    });
    Tolerating([this] { ShowCurrentDate(); });
}

void MainWindow::FinishLoad() {
    Tolerating([this] { CalculateCapacity(); });
}

void MainWindow::ParameterList_Click(model::ListId list, const QComboBox* combo) {
    ShowIfAny(result_,
              model::ApplyListChoice(state_, list, combo->currentText().toStdString(), separator_));
    if (!loading_) {
        // Both calculators depend on the parameters; left alone they would show figures
        // of a choice that is no longer on screen.
        RecalculateDays();
        RecalculateDiskCount();
    }
}

void MainWindow::Text_CapacityNum_Change() {
    // While the user types, a refused text keeps the last figure and is only marked.
    const std::string text = capacityNum_->text().toStdString();
    MarkRefused(capacityNum_, !model::IsUsableKnownCapacity(text, separator_));
    ShowIfAny(days_, model::CalculateRetentionDays(state_, text, separator_));
}

void MainWindow::Text_CapacityNums_Change() {
    const std::string text = capacityNums_->text().toStdString();
    MarkRefused(capacityNums_, !model::IsUsableDiskSize(text, separator_));
    ShowIfAny(number_, model::CalculateDiskCount(state_, text, array_->currentIndex(), separator_));
}

void MainWindow::RecalculateDays() {
    ShowOrEmpty(days_, model::CalculateRetentionDays(state_, capacityNum_->text().toStdString(),
                                                     separator_));
}

void MainWindow::RecalculateDiskCount() {
    ShowOrEmpty(number_, model::CalculateDiskCount(state_, capacityNums_->text().toStdString(),
                                                   array_->currentIndex(), separator_));
}

void MainWindow::Combo_Array_Click() {
    RecalculateDiskCount();
}

void MainWindow::CalculateCapacity() {
    ShowIfAny(result_, model::CalculateCapacity(state_, separator_));
}

void MainWindow::ShowCurrentDate() {
    // One reading of the clock, so the weekday and the date agree around midnight.
    const QDate today = settings_.today();
    SetLabelText(time_, WeekdayText(today).toString());
    SetLabelText(time_, u'[' + settings_.locale.toString(today, QLocale::ShortFormat) + u"] "_s +
                            time_->text());
}

void MainWindow::Label_More_Click() {
    const bool widen = more_->text() == texts::kMoreNarrow;
    SetOuterWidth(widen ? kWideOuterWidth : kNarrowOuterWidth);
    if (widen) {
        // Where the window cannot show all of itself, the panel just asked for comes first.
        view_->horizontalScrollBar()->setValue(view_->horizontalScrollBar()->maximum());
    }
    const int right = Px(widen ? kWideTimeRight : kNarrowTimeRight);
    time_->move(right - time_->width(), time_->y());
    SetLabelText(more_, (widen ? texts::kMoreWide : texts::kMoreNarrow).toString());
    more_->setToolTip((widen ? texts::kMoreWideTip : texts::kMoreNarrowTip).toString());
    // Typing must not reach a box that has just gone out of sight: the focus goes to the
    // label that brings it back.
    if (const QWidget* focus = focusWidget(); focus != nullptr && !LiesWithin(*focus, *client_)) {
        more_->setFocus(Qt::OtherFocusReason);
    }
    if (widen) {
        Q_EMIT Widened();
    }
}

void MainWindow::Lab_ZanZhu_Click() {
    if (sponsorOpener_) {
        sponsorOpener_();
    }
}

void MainWindow::Lab_FangAn_Click() {
    if (planOpener_) {
        planOpener_(CurrentPlanInputs());
    }
}

PlanInputs MainWindow::CurrentPlanInputs() const {
    PlanInputs inputs;
    for (std::size_t i = 0; i < parameterLists_.size() && i < inputs.choices.size(); ++i) {
        inputs.choices[i] = parameterLists_[i].second->currentText();
    }
    inputs.state = state_;
    inputs.layoutIndex = array_->currentIndex();
    return inputs;
}

void MainWindow::NotifyPlan() {
    // Start-up sets every input one by one; no plan window can be open before it ends.
    if (!loading_) {
        Q_EMIT PlanInputsChanged(CurrentPlanInputs());
    }
}

void MainWindow::SetCloseGuard(std::function<bool()> mayClose) {
    closeGuard_ = std::move(mayClose);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (closeGuard_ && !closeGuard_()) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

void MainWindow::Form_Unload() {
    // The program that holds this window ends when it hears this, closing the sponsor and
    // plan windows first: they have no owner and would otherwise stay open on their own.
    Q_EMIT Unloading();
}

void MainWindow::showEvent(QShowEvent* event) {
    if (!placed_) {
        placed_ = true;
        FitToScreen();
        CentreOnScreen(*this);
    }
    QWidget::showEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    LayOutView();
    QWidget::resizeEvent(event);
}

void MainWindow::LayOutView() {
    view_->setGeometry(rect());
    // A view not yet shown hears of its size only as it is shown, and lays its parts out
    // then; told now, it puts the client area at the window's corner from the first.
    QResizeEvent resized(view_->size(), view_->size());
    QCoreApplication::sendEvent(view_, &resized);
}

bool MainWindow::focusNextPrevChild(bool next) {
    const QWidget* from = focusWidget() != nullptr ? focusWidget() : this;
    QWidget* to = NextTabStop(*from, next, *client_);
    if (to == nullptr) {
        return false;
    }
    to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void MainWindow::SetOuterWidth(int twips) {
    client_->setFixedSize(ClientWidthPx(twips), Px(kClientHeight));
    FitToScreen();
}

void MainWindow::FitToScreen() {
    const QScreen* screen = this->screen();
    if (screen == nullptr) {
        setFixedSize(client_->size());
        LayOutView();
        return;
    }
    // The frame the window manager adds is known once the window is on screen.
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    const QMargins margins =
        isVisible() ? QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                               frame.right() - inner.right(), frame.bottom() - inner.bottom())
                    : QMargins();
    const ScreenFit fit =
        FitOnScreen(client_->size(), margins, frame.topLeft(), screen->availableGeometry(),
                    style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
    // Scroll bars where the screen cuts the window, decided here rather than by the view,
    // which would only find out once shown.
    view_->setHorizontalScrollBarPolicy(fit.scrollsAcross ? Qt::ScrollBarAlwaysOn
                                                          : Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(fit.scrollsDown ? Qt::ScrollBarAlwaysOn
                                                      : Qt::ScrollBarAlwaysOff);
    setFixedSize(fit.client);
    LayOutView();
    if (isVisible() && fit.frameTopLeft != frame.topLeft()) {
        move(fit.frameTopLeft);
    }
}

} // namespace sorvanta::ui
