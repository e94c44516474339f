#include "ui/plan_window/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace sorvanta::ui {
namespace {

constexpr int kGap = 8;

} // namespace

QPoint PlaceBeside(const QRect& mainFrame, const QSize& size, const QRect& available) {
    if (size.height() <= available.height()) {
        const int top = std::clamp(mainFrame.top(), available.top(),
                                   available.top() + available.height() - size.height());
        const int right = mainFrame.left() + mainFrame.width() + kGap;
        if (right + size.width() <= available.left() + available.width()) {
            return {right, top};
        }
        const int left = mainFrame.left() - kGap - size.width();
        if (left >= available.left()) {
            return {left, top};
        }
    }
    QRect centred(QPoint(0, 0), size);
    centred.moveCenter(available.center());
    return centred.topLeft();
}

void MoveBeside(QWidget& window, const QRect& mainFrame) {
    const QScreen* screen = QGuiApplication::screenAt(mainFrame.center());
    if (screen == nullptr) {
        screen = window.screen();
    }
    if (screen == nullptr) {
        return;
    }
    // The frame the window manager adds is known once the window has been shown; before
    // that the size its layout asks for stands in for it.
    const QSize frame = window.isVisible() ? window.frameGeometry().size() : window.sizeHint();
    const QPoint frameTopLeft = PlaceBeside(mainFrame, frame, screen->availableGeometry());
    window.move(frameTopLeft);
}

} // namespace sorvanta::ui
