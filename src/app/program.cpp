#include "app/program.h"

#include <utility>

namespace sorvanta::app {

Program::Program(std::function<void()> updateCheck, ui::SystemSettings settings)
    : window_(std::move(settings)) {
    window_.setSponsorOpener([this] { opener_.Open(); });
    if (updateCheck) {
        window_.setUpdateCheck(std::move(updateCheck));
    }
}

void Program::Start() {
    window_.Form_Load();
    window_.show();
}

} // namespace sorvanta::app
