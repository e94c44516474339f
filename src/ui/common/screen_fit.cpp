/*
 * Computes a window's client size and frame position for a screen area that may be too small. Each
 * side that is cut gets the scroll bar's thickness added before size and position are clamped to
 * the area.
 */
#include "ui/common/screen_fit.h"

#include <algorithm>

namespace sorvanta::ui {

ScreenFit FitOnScreen(QSize wanted, const QMargins& frame, QPoint frameTopLeft,
                      const QRect& available, int scrollBar) {
    // room is the client area the screen can hold once the frame's margins are taken off.
    const QSize room(available.width() - frame.left() - frame.right(),
                     available.height() - frame.top() - frame.bottom());
    QSize client = wanted;
    bool cutAcross = client.width() > room.width();
    bool cutDown = client.height() > room.height();
    // A scroll bar along one side can take the room that makes the other side too short.
    if (cutAcross) {
        // A horizontal bar eats height. Wanted 800×600 in a room of 700×610 with a 17-pixel bar
        // becomes 617 tall, so it is now cut down as well.
        client.rheight() += scrollBar;
        cutDown = client.height() > room.height();
    }
    if (cutDown) {
        // A vertical bar adds width, which can newly cut across; then the horizontal bar's height
        // is added too.
        client.rwidth() += scrollBar;
        if (!cutAcross && client.width() > room.width()) {
            cutAcross = true;
            client.rheight() += scrollBar;
        }
    }
    // expandedTo stops the size going negative when the frame alone is larger than the area.
    client = client.boundedTo(room).expandedTo(QSize(0, 0));

    const QSize outer(client.width() + frame.left() + frame.right(),
                      client.height() + frame.top() + frame.bottom());
    // Keeps the frame inside the area. A window wider than the area ends at the area's left edge,
    // because max wins over min.
    const int left =
        std::max(available.left(),
                 std::min(frameTopLeft.x(), available.left() + available.width() - outer.width()));
    const int top =
        std::max(available.top(),
                 std::min(frameTopLeft.y(), available.top() + available.height() - outer.height()));
    return {client, QPoint(left, top), cutAcross, cutDown};
}

} // namespace sorvanta::ui
