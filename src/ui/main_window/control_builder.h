#pragma once

class QWidget;

namespace sorvanta::ui {

// Creates every control of the main window on `window`, each named as in the control
// table, fills the drop-down lists (with nothing selected) and sets the focus order.
void BuildControls(QWidget* window);

} // namespace sorvanta::ui
