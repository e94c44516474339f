#pragma once

#include <Qt>

class QWidget;

namespace sorvanta::ui {

// A fixed single border with a close box only: no minimise or maximise button.
inline constexpr Qt::WindowFlags kCloseBoxOnly = Qt::Window | Qt::CustomizeWindowHint |
                                                 Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                                 Qt::MSWindowsFixedSizeDialogHint;

// Puts the window, frame included, in the middle of its screen's free area.
void CentreOnScreen(QWidget& window);

} // namespace sorvanta::ui
