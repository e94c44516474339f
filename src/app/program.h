#pragma once

#include "app/paint_ahead.h"
#include "app/startup_check.h"
#include "document/plan_document.h"
#include "ui/common/one_window.h"
#include "ui/main_window/main_window.h"
#include "ui/plan_window/plan_window_opener.h"
#include "ui/sponsor_window/sponsor_window.h"

#include <QString>
#include <memory>

namespace sorvanta::app {

// The program's windows and its start-up: the main window, the sponsor and plan windows that
// its "[赞助]" and "[方案]" labels open, and the check that runs while the main window is
// built. Owns every window for the life of the process, and ends the program when the main
// window unloads, closing the others first.
class Program {
public:
    explicit Program(std::unique_ptr<StartupCheck> check = nullptr,
                     ui::SystemSettings settings = ui::SystemSettings::FromSystem());
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Begins the check, builds the main window hidden and runs its start-up up to the check,
    // then returns. The rest follows from the event loop once the check is ready: the check's
    // end (which may ask the user), the end of start-up, and the window shown. While the check
    // is still out, the hidden window is painted off screen a widget at a time, so that it
    // shows at once when the check is ready, and an answer that comes meanwhile waits for one
    // widget at most. Without a check it all happens here.
    void Start();

    // Opens the project at the path in the plan window beside the main window, once start-up
    // has shown it; a file that cannot be opened gives its message there.
    void OpenProjectAtStart(const QString& path);

    // True once the main window has been shown at the end of start-up.
    bool Started() const { return started_; }

    // The main window; exists from Start on.
    ui::MainWindow& Window() { return *window_; }
    ui::PlanWindowOpener& PlanOpener() { return planOpener_; }
    document::PlanDocument& Plan() { return plan_; }

private:
    // "[方案]" opens the plan window; it follows the main window's inputs and closes with it.
    void ConnectPlanWindow();
    bool MayClose();
    // The main window is closing: the others close with it and the event loop ends.
    void Unload();
    void CheckReady();
    void Continue();
    void FinishStartUp();
    // Paints the window ahead while the check waits, unless it is already shown.
    void PrepareFirstPaint();

    ui::SystemSettings settings_;
    std::unique_ptr<StartupCheck> check_;
    ui::OneWindow<ui::SponsorWindow> sponsor_;
    // The one plan, which the plan window shows and edits; the main window knows nothing of it.
    document::PlanDocument plan_;
    ui::PlanWindowOpener planOpener_;
    // Declared last, so that it goes first: its click handlers use the openers.
    std::unique_ptr<ui::MainWindow> window_;
    // While the check waits; declared after the window, which it paints.
    std::unique_ptr<PaintAhead> paintAhead_;
    bool checkReady_ = false;
    bool loaded_ = false;
    bool continued_ = false;
    bool started_ = false;
    bool closeSettled_ = false;
    QString projectAtStart_;
};

} // namespace sorvanta::app
