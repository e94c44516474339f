#include "ui/plan_window/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>

namespace sorvanta::ui {
namespace {

constexpr int kGap = 8;

// Moves a rectangle inside the area; where it is larger, its top-left corner stays inside,
// so that the title bar can be reached.
QRect Inside(QRect rect, const QRect& area) {
    rect.moveLeft(std::max(area.left(), std::min(rect.left(), area.right() + 1 - rect.width())));
    rect.moveTop(std::max(area.top(), std::min(rect.top(), area.bottom() + 1 - rect.height())));
    return rect;
}

qint64 Overlap(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

} // namespace

QPoint PlaceBeside(const QRect& mainFrame, const QSize& size, const QRect& available) {
    // Right of the main window, then left of it, top edges level; then below it, then above,
    // left edges level. Each is moved inside the area; the first that covers the least of
    // the main window wins.
    const std::array<QPoint, 4> wanted = {
        QPoint(mainFrame.right() + 1 + kGap, mainFrame.top()),
        QPoint(mainFrame.left() - kGap - size.width(), mainFrame.top()),
        QPoint(mainFrame.left(), mainFrame.bottom() + 1 + kGap),
        QPoint(mainFrame.left(), mainFrame.top() - kGap - size.height()),
    };
    QRect best;
    qint64 bestOverlap = -1;
    for (const QPoint& corner : wanted) {
        const QRect placed = Inside(QRect(corner, size), available);
        const qint64 overlap = Overlap(placed, mainFrame);
        if (bestOverlap < 0 || overlap < bestOverlap) {
            best = placed;
            bestOverlap = overlap;
        }
    }
    return best.topLeft();
}

void MoveBeside(QWidget& window, const QRect& mainFrame) {
    const QScreen* screen = QGuiApplication::screenAt(mainFrame.center());
    if (screen == nullptr) {
        screen = window.screen();
    }
    if (screen == nullptr) {
        return;
    }
    const QRect available = screen->availableGeometry();
    // The frame the window manager adds is known once the window has been shown; before
    // that the size its layout asks for stands in for it. A window larger than the screen
    // is made to fit it; its content scrolls.
    const QSize margins =
        window.isVisible() ? window.frameGeometry().size() - window.size() : QSize(0, 0);
    const QSize wanted = (window.isVisible() ? window.size() : window.sizeHint())
                             .boundedTo(available.size() - margins);
    window.resize(wanted);
    const QPoint frameTopLeft = PlaceBeside(mainFrame, wanted + margins, available);
    window.move(frameTopLeft);
}

} // namespace sorvanta::ui
