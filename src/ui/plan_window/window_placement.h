#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace sorvanta::ui {

// Where a window of the given outer size goes next to the main window's outer rectangle:
// right of it where the available screen area has room, else left of it, top edges level
// (moved up if the bottom would leave the area); else centred in the area.
QPoint PlaceBeside(const QRect& mainFrame, const QSize& size, const QRect& available);

// Moves the window there, on the screen that shows the main window's centre.
void MoveBeside(QWidget& window, const QRect& mainFrame);

} // namespace sorvanta::ui
