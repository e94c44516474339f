#include "app/program.h"

#include <utility>

namespace sorvanta::app {

Program::Program(std::function<void()> updateCheck, ui::SystemSettings settings)
    : window_(std::move(settings)) {
    window_.setSponsorOpener([this] { opener_.Open(); });
    ConnectPlanWindow();
    if (updateCheck) {
        window_.setUpdateCheck(std::move(updateCheck));
    }
}

void Program::ConnectPlanWindow() {
    window_.SetPlanOpener([this](const ui::PlanInputs& inputs) {
        planOpener_.Open(inputs, window_.frameGeometry());
    });
    QObject::connect(&window_, &ui::MainWindow::PlanInputsChanged, &planOpener_,
                     &ui::PlanWindowOpener::Update);
    QObject::connect(&window_, &ui::MainWindow::Unloading, &planOpener_,
                     &ui::PlanWindowOpener::CloseWindow);
}

void Program::Start() {
    window_.Form_Load();
    window_.show();
}

} // namespace sorvanta::app
