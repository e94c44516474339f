#include "app/program.h"

#include "ui/plan_window/plan_window.h"
#include "ui/plan_window/project_actions.h"

#include <QCoreApplication>
#include <QTimer>
#include <memory>
#include <utility>

namespace sorvanta::app {

Program::Program(std::unique_ptr<StartupCheck> check, ui::SystemSettings settings)
    : settings_(std::move(settings)), check_(std::move(check)),
      planOpener_(ui::PlanServices::FromSystem(), &plan_) {}

Program::~Program() = default;

void Program::ConnectPlanWindow() {
    window_->SetPlanOpener([this](const ui::PlanInputs& inputs) {
        // Where the screen holds both side by side only with the main window at its edge, it
        // moves there, so that the choices to add stay in view beside the plan.
        if (const auto mainTopLeft = planOpener_.Open(inputs, window_->frameGeometry())) {
            window_->move(*mainTopLeft);
        }
    });
    // Widened by ">>", the main window never lies under the plan window beside it.
    QObject::connect(window_.get(), &ui::MainWindow::Widened, window_.get(), [this] {
        if (const auto mainTopLeft = planOpener_.KeepClearOf(window_->frameGeometry())) {
            window_->move(*mainTopLeft);
        }
    });
    QObject::connect(window_.get(), &ui::MainWindow::PlanInputsChanged, &planOpener_,
                     &ui::PlanWindowOpener::Update);
    window_->SetCloseGuard([this] { return MayClose(); });
}

bool Program::MayClose() {
    ui::PlanWindow* plan = planOpener_.Window();
    if (closeSettled_ || plan == nullptr || !plan->Project().HasUnsavedChanges()) {
        return true;
    }
    plan->show();
    plan->raise();
    return plan->Project().MayCloseNow([this] {
        closeSettled_ = true;
        window_->close();
    });
}

void Program::OpenProjectAtStart(const QString& path) {
    projectAtStart_ = path;
    if (started_) {
        window_->OpenPlan();
        if (ui::PlanWindow* plan = planOpener_.Window()) {
            plan->Project().OpenPath(path);
        }
    }
}

void Program::Unload() {
    sponsor_.CloseWindow();
    planOpener_.CloseWindow();
    QCoreApplication::exit(0);
}

void Program::Start() {
    // The request goes out first, so the network's time runs alongside the window's building.
    if (check_) {
        try {
            check_->Begin([this] { CheckReady(); });
        } catch (...) {
            // A check that cannot begin is dropped; start-up goes on without it.
            check_.reset();
        }
    }
    checkReady_ = checkReady_ || !check_;

    window_ = std::make_unique<ui::MainWindow>(settings_);
    window_->SetSponsorOpener([this] { sponsor_.Open(); });
    QObject::connect(window_.get(), &ui::MainWindow::Unloading, window_.get(),
                     [this] { Unload(); });
    ConnectPlanWindow();
    window_->Form_Load();
    loaded_ = true;
    Continue();
    if (!started_) {
        // Queued behind an answer that has already come, so that it is skipped then.
        QTimer::singleShot(0, window_.get(), [this] { PrepareFirstPaint(); });
    }
}

void Program::PrepareFirstPaint() {
    if (!started_) {
        paintAhead_ = std::make_unique<PaintAhead>(window_.get());
    }
}

void Program::CheckReady() {
    checkReady_ = true;
    Continue();
}

void Program::Continue() {
    // Runs from the event loop when the check gets ready there: nothing thrown may pass.
    if (!loaded_ || !checkReady_ || continued_) {
        return;
    }
    continued_ = true;
    if (check_) {
        try {
            check_->Finish([this] { FinishStartUp(); });
            return;
        } catch (...) {
            // A failed check is over; start-up goes on.
        }
    }
    FinishStartUp();
}

void Program::FinishStartUp() {
    if (started_) {
        return;
    }
    started_ = true;
    paintAhead_.reset();
    // Tolerates its own failures: the window is shown whatever failed.
    window_->FinishLoad();
    window_->show();
    if (!projectAtStart_.isEmpty()) {
        OpenProjectAtStart(projectAtStart_);
    }
}

} // namespace sorvanta::app
