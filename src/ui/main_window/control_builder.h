#pragma once

#include "ui/main_window/main_window_controls.h"

class QWidget;

namespace sorvanta::ui {

// Creates every control of the main window on `window`, each named as in the control
// table, fills the drop-down lists (with nothing selected) and sets the focus order.
// Returns the controls that the window's handlers use.
MainWindowControls BuildControls(QWidget* window);

} // namespace sorvanta::ui
