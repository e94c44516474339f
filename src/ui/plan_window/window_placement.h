#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

namespace sorvanta::ui {

// Where a window of the given outer size goes next to the main window's outer rectangle:
// right of it where the available screen area has room, else left of it, top edges level
// (moved up if the bottom would leave the area); else centred in the area.
QPoint PlaceBeside(const QRect& mainFrame, const QSize& size, const QRect& available);

// Where a window that would like `wanted` (outer size) and shows everything at `leastWidth`
// goes: beside the main window at the room there, narrowed down to its least width if need
// be; else, where the area is wide enough for both, beside the main window moved to the
// area's edge (mainTopLeft is then its new outer top-left); else over it, as PlaceBeside.
struct Placement {
    QRect frame;
    std::optional<QPoint> mainTopLeft;
};
Placement PlaceWindows(const QRect& mainFrame, const QSize& wanted, int leastWidth,
                       const QRect& available);

// Where the main window (outer rectangle `mainFrame`, just widened) and the plan window
// (`planFrame`, which shows everything at `leastWidth`) go so that neither covers the other:
// as they are where they do not overlap; else the main window moved away from the plan
// window, toward the free side, where the area has room for it there; else the main window
// at the area's edge away from the plan window, and the plan window beside it as
// PlaceWindows puts it, narrowed to the room there. Where even that room is narrower than
// the plan window's least width, the plan window keeps its width and covers the least of
// the main window it can.
struct ClearPlaces {
    QPoint mainTopLeft;
    QRect planFrame;
};
ClearPlaces PlaceClear(const QRect& mainFrame, const QRect& planFrame, int leastWidth,
                       const QRect& available);

// Moves the plan window (made no narrower than `leastWidth` inside its frame), and says
// where the main window goes, once the main window of this outer rectangle has grown under it.
QPoint MoveClear(QWidget& window, const QRect& mainFrame, int leastWidth);

// Sizes and moves the window there, on the screen that shows the main window's centre; the
// main window's new top-left if it is to make room.
std::optional<QPoint> MoveBeside(QWidget& window, const QRect& mainFrame);

// Once the window is shown and its frame known: made smaller and moved where its frame would
// leave the available area.
void KeepInside(QWidget& window);

} // namespace sorvanta::ui
