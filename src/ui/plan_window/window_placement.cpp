#include "ui/plan_window/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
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

Placement PlaceWindows(const QRect& mainFrame, const QSize& wanted, int leastWidth,
                       const QRect& available) {
    const QSize size = wanted.boundedTo(available.size());
    const int right = available.right() - mainFrame.right() - kGap;
    const int left = mainFrame.left() - available.left() - kGap;
    const int beside = std::max(right, left);
    if (beside >= std::min(size.width(), leastWidth)) {
        const QSize narrowed(std::min(size.width(), beside), size.height());
        return {QRect(PlaceBeside(mainFrame, narrowed, available), narrowed), std::nullopt};
    }
    const int room = available.width() - mainFrame.width() - kGap;
    if (room >= leastWidth) {
        // The main window goes to the area's left edge, its top where it was (kept inside).
        QRect moved = mainFrame;
        moved.moveLeft(available.left());
        moved.moveTop(
            std::clamp(mainFrame.top(), available.top(),
                       std::max(available.top(), available.bottom() + 1 - moved.height())));
        const QSize narrowed(std::min(size.width(), room), size.height());
        return {QRect(PlaceBeside(moved, narrowed, available), narrowed), moved.topLeft()};
    }
    return {QRect(PlaceBeside(mainFrame, size, available), size), std::nullopt};
}

ClearPlaces PlaceClear(const QRect& mainFrame, const QRect& planFrame, int leastWidth,
                       const QRect& available) {
    if (!mainFrame.intersects(planFrame)) {
        return {mainFrame.topLeft(), planFrame};
    }
    // The side the plan window stands on is the one the main window moves away from.
    const bool planOnRight = planFrame.center().x() >= mainFrame.center().x();
    QRect moved = mainFrame;
    if (planOnRight) {
        moved.moveRight(planFrame.left() - 1 - kGap);
    } else {
        moved.moveLeft(planFrame.right() + 1 + kGap);
    }
    if (available.contains(moved)) {
        return {moved.topLeft(), planFrame};
    }
    if (planOnRight) {
        moved.moveLeft(available.left());
    } else {
        moved.moveRight(available.right());
    }
    moved = Inside(moved, available);
    return {moved.topLeft(), PlaceWindows(moved, planFrame.size(), leastWidth, available).frame};
}

std::optional<QPoint> MoveBeside(QWidget& window, const QRect& mainFrame) {
    const QScreen* screen = QGuiApplication::screenAt(mainFrame.center());
    if (screen == nullptr) {
        screen = window.screen();
    }
    if (screen == nullptr) {
        return std::nullopt;
    }
    const QRect available = screen->availableGeometry();
    // The frame the window manager adds is known once the window has been shown; before
    // that a title bar's height stands in for it, so that the foot stays on the screen.
    const QSize margins =
        window.isVisible() ? window.frameGeometry().size() - window.size()
                           : QSize(8, window.style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8);
    const QSize wanted = window.isVisible() ? window.size() : window.sizeHint();
    const Placement placement = PlaceWindows(
        mainFrame, wanted + margins, window.minimumSizeHint().width() + margins.width(), available);
    window.resize(placement.frame.size() - margins);
    window.move(placement.frame.topLeft());
    return placement.mainTopLeft;
}

QPoint MoveClear(QWidget& window, const QRect& mainFrame, int leastWidth) {
    const QScreen* screen = QGuiApplication::screenAt(mainFrame.center());
    if (screen == nullptr) {
        screen = window.screen();
    }
    if (screen == nullptr || !window.isVisible()) {
        return mainFrame.topLeft();
    }
    const QSize margins = window.frameGeometry().size() - window.size();
    const ClearPlaces places =
        PlaceClear(mainFrame, window.frameGeometry(), leastWidth + margins.width(),
                   screen->availableGeometry());
    window.resize(places.planFrame.size() - margins);
    window.move(places.planFrame.topLeft());
    return places.mainTopLeft;
}

void KeepInside(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr || !window.isVisible()) {
        return;
    }
    const QRect available = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    if (available.contains(frame)) {
        return;
    }
    const QSize margins = frame.size() - window.size();
    window.resize(window.size().boundedTo(available.size() - margins));
    window.move(Inside(QRect(frame.topLeft(), window.size() + margins), available).topLeft());
}

} // namespace sorvanta::ui
