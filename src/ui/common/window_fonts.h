#pragma once

#include "ui/main_window/control_table.h"

#include <QFont>
#include <QStringList>

namespace sorvanta::ui {

// The face the window is designed for first, then installed faces of the same style, so
// that Chinese renders where the designed face is missing.
QStringList FontFamilies(FontFace face);

// The font at the given point size, taken at 96 dpi so that text scales with the layout.
QFont MakeFont(FontSpec wanted);

} // namespace sorvanta::ui
