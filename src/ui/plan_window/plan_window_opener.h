#pragma once

#include "document/plan_document.h"
#include "ui/common/one_window.h"
#include "ui/common/plan_inputs.h"
#include "ui/plan_window/plan_services.h"

#include <QObject>
#include <QRect>
#include <optional>

namespace sorvanta::ui {

class PlanWindow;

// Keeps the process's one plan window: made on first use beside the main window, shown
// again rather than made twice, and kept current while it is open.
class PlanWindowOpener : public QObject {
    Q_OBJECT

public:
    // document: the program's plan, which the window shows; none gives the window its own.
    explicit PlanWindowOpener(PlanServices services = PlanServices::FromSystem(),
                              document::PlanDocument* document = nullptr,
                              QObject* parent = nullptr);
    ~PlanWindowOpener() override;

    // Shows the plan with these current choices, making the window first if need be and
    // placing it beside the main window's outer rectangle, and brings it to the front. The
    // first time, where the screen holds both side by side only with the main window at its
    // edge, the main window's new outer top-left.
    std::optional<QPoint> Open(const PlanInputs& inputs, const QRect& mainFrame);

    // The main window of this outer rectangle has just grown: where it now lies under the
    // open plan window, the plan window moves out of its way, or the main window is to move
    // to its new outer top-left. Nothing where the window is not open or covers nothing.
    std::optional<QPoint> KeepClearOf(const QRect& mainFrame);

    // Shows the plan of these inputs if the window is open; does nothing otherwise.
    void Update(const PlanInputs& inputs);

    // Closes the window if it is open; the program calls this as the main window closes.
    void CloseWindow();

    PlanWindow* Window() const;

private:
    OneWindow<PlanWindow> window_;
};

} // namespace sorvanta::ui
