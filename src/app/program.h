#pragma once

#include "ui/main_window/main_window.h"
#include "ui/plan_window/plan_window_opener.h"
#include "ui/sponsor_window/sponsor_window_opener.h"

#include <functional>

namespace sorvanta::app {

// The program's windows wired together: the main window, the sponsor window that its
// "[赞助]" label opens, and the check that runs during its start-up.
class Program {
public:
    explicit Program(std::function<void()> updateCheck = {},
                     ui::SystemSettings settings = ui::SystemSettings::FromSystem());
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Runs the main window's start-up while it is hidden, then shows it.
    void Start();

    ui::MainWindow& mainWindow() { return window_; }
    ui::SponsorWindowOpener& sponsorOpener() { return opener_; }
    ui::PlanWindowOpener& PlanOpener() { return planOpener_; }

private:
    // "[方案]" opens the plan window; it follows the main window's inputs and closes with it.
    void ConnectPlanWindow();

    // Declared first so that it outlives the main window, whose click handler uses it.
    ui::SponsorWindowOpener opener_;
    // The plan window that "[方案]" opens; declared before the main window for the same reason.
    ui::PlanWindowOpener planOpener_;
    ui::MainWindow window_;
};

} // namespace sorvanta::app
