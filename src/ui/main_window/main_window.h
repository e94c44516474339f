#pragma once

#include "model/estimation_state.h"
#include "model/option_lists.h"
#include "ui/common/plan_inputs.h"
#include "ui/main_window/system_settings.h"

#include <QWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;

namespace sorvanta::ui {

class ClickableLabel;

// The calculator's one main window, "Dravelin". Create it hidden, run Form_Load once and
// FinishLoad once, then show it; the program runs its update check between the two. It owns
// the estimation state; every figure it shows comes from the model.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(SystemSettings settings = SystemSettings::FromSystem(),
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up sequence up to the update check: preselects every list, fills the boxes,
    // narrows the window, writes the caption and the date line.
    void Form_Load();

    // The end of start-up, after the update check: the capacity once more. A failure leaves
    // the figure that Form_Load showed.
    void FinishLoad();

    // Run by a click on "[赞助]".
    void SetSponsorOpener(std::function<void()> open);

    // Run by a click on "[方案]", with the window's inputs as they stand.
    void SetPlanOpener(std::function<void(const PlanInputs&)> open);

    // Opens the plan window as a click on "[方案]" does.
    void OpenPlan() { Lab_FangAn_Click(); }

    // Asked before the window closes: false keeps it open (the guard closes it again once
    // the user has settled what would be lost).
    void SetCloseGuard(std::function<bool()> mayClose);

Q_SIGNALS:
    // After every change of a choice, a typed size or the layout, with the inputs as they
    // now stand; an open plan window follows it. Start-up itself sends none.
    void PlanInputsChanged(const sorvanta::ui::PlanInputs& inputs);

    // ">>" has made the window wider, to the right of where it stood; whoever placed other
    // windows beside it moves them, or it, out of each other's way.
    void Widened();

    // The window is closing: the program ends, and windows opened from this one go with it.
    // Ending the program is the job of whoever holds the windows.
    void Unloading();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Tab and Shift+Tab keep to the controls the window's width shows.
    bool focusNextPrevChild(bool next) override;

private:
    void ConnectHandlers();
    void ParameterList_Click(model::ListId list, const QComboBox* combo);
    void Text_CapacityNum_Change();
    void Text_CapacityNums_Change();
    void Combo_Array_Click();
    // After a choice: both calculators again, with a box emptied where its typed text is
    // refused, so that no figure of older inputs stays on screen.
    void RecalculateDays();
    void RecalculateDiskCount();
    void Label_More_Click();
    void Lab_ZanZhu_Click();
    void Lab_FangAn_Click();
    void NotifyPlan();
    // The choices, the required capacity, the state and the layout as they stand: what the
    // plan window shows. The figures are the plan window's to work out from them.
    PlanInputs CurrentPlanInputs() const;
    void Form_Unload();

    void CalculateCapacity();
    void ShowCurrentDate();
    void SetOuterWidth(int twips);
    // Sizes and places the window inside its screen's free area; on a screen too small for
    // it the client area scrolls.
    void FitToScreen();
    void LayOutView();

    SystemSettings settings_;
    std::string separator_;
    model::EstimationState state_;
    std::function<void()> sponsorOpener_;
    std::function<void(const PlanInputs&)> planOpener_;
    std::function<bool()> closeGuard_;
    bool loading_ = false;
    bool placed_ = false;

    // The client area as designed, at the width the panel state gives it, inside a view that
    // scrolls only where the screen is too small for it.
    QScrollArea* view_ = nullptr;
    QWidget* client_ = nullptr;

    std::vector<std::pair<model::ListId, QComboBox*>> parameterLists_;
    QComboBox* array_ = nullptr;
    QLineEdit* result_ = nullptr;
    QLineEdit* capacityNum_ = nullptr;
    QLineEdit* days_ = nullptr;
    QLineEdit* capacityNums_ = nullptr;
    QLineEdit* number_ = nullptr;
    ClickableLabel* more_ = nullptr;
    ClickableLabel* zanZhu_ = nullptr;
    ClickableLabel* fangAn_ = nullptr;
    QLabel* time_ = nullptr;
};

} // namespace sorvanta::ui
