#include "ui/plan_window/plan_window_opener.h"

#include "ui/plan_window/plan_window.h"
#include "ui/plan_window/window_placement.h"

namespace sorvanta::ui {

PlanWindowOpener::PlanWindowOpener(PlanServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {}

// The window has no parent widget (the main window must not own it), so the opener frees it.
PlanWindowOpener::~PlanWindowOpener() {
    delete window_.data();
}

void PlanWindowOpener::Open(const PlanInputs& inputs, const QRect& mainFrame) {
    if (window_.isNull()) {
        window_ = new PlanWindow(services_);
        window_->Update(inputs);
        MoveBeside(*window_, mainFrame);
    }
    window_->Show(inputs);
}

void PlanWindowOpener::Update(const PlanInputs& inputs) {
    if (!window_.isNull() && window_->isVisible()) {
        window_->Update(inputs);
    }
}

void PlanWindowOpener::CloseWindow() {
    if (!window_.isNull()) {
        window_->close();
    }
}

PlanWindow* PlanWindowOpener::Window() const {
    return window_.data();
}

} // namespace sorvanta::ui
