/*
 * Keeps a single plan window, made on first demand by a factory that hands it the given plan
 * document or none, and otherwise only shown again. Open fills and places a new window beside the
 * main window's frame before it is shown, then keeps it inside the screen after showing. Later
 * opens only show it. KeepClearOf and Update act only while the window exists and is visible.
 * CloseWindow and Window pass straight through to the holder.
 */
#include "ui/plan_window/plan_window_opener.h"

#include "ui/plan_window/plan_window.h"
#include "ui/plan_window/window_placement.h"

namespace sorvanta::ui {

PlanWindowOpener::PlanWindowOpener(PlanServices services, document::PlanDocument* document,
                                   QObject* parent)
    : QObject(parent), window_([services = std::move(services), document] {
          return document != nullptr ? new PlanWindow(*document, services)
                                     : new PlanWindow(services);
      }) {}

PlanWindowOpener::~PlanWindowOpener() = default;

std::optional<QPoint> PlanWindowOpener::Open(const PlanInputs& inputs, const QRect& mainFrame) {
    // Read before Get(), because Get() leaves a window in place and the test would then never be
    // true.
    const bool first = window_.Window() == nullptr;
    PlanWindow& window = window_.Get();
    std::optional<QPoint> mainTopLeft;
    if (first) {
        // A new window gets its plan and its place before Show, so it first appears beside the
        // main frame. The top-left that MoveBeside returns is passed back unchanged.
        window.Update(inputs);
        mainTopLeft = MoveBeside(window, mainFrame);
    }
    window.Show(inputs);
    if (first) {
        // Done only for a new window, and only after Show.
        KeepInside(window);
    }
    return mainTopLeft;
}

std::optional<QPoint> PlanWindowOpener::KeepClearOf(const QRect& mainFrame) {
    PlanWindow* window = window_.Window();
    if (window == nullptr || !window->isVisible()) {
        return std::nullopt;
    }
    const QPoint mainTopLeft = MoveClear(*window, mainFrame, window->NarrowestWidth());
    // Only a changed top-left is reported. When it equals the frame's own, the plan window moved
    // instead, and the caller has nothing to do.
    return mainTopLeft != mainFrame.topLeft() ? std::optional<QPoint>(mainTopLeft) : std::nullopt;
}

void PlanWindowOpener::Update(const PlanInputs& inputs) {
    if (PlanWindow* window = window_.Window(); window != nullptr && window->isVisible()) {
        window->Update(inputs);
    }
}

void PlanWindowOpener::CloseWindow() {
    window_.CloseWindow();
}

PlanWindow* PlanWindowOpener::Window() const {
    return window_.Window();
}

} // namespace sorvanta::ui
