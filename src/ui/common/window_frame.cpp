/*
 * Centres a window's frame on the free area of the screen it is on; a window with no screen is
 * left where it is.
 */
#include "ui/common/window_frame.h"

#include <QScreen>
#include <QWidget>

namespace sorvanta::ui {

void CentreOnScreen(QWidget& window) {
    if (const QScreen* screen = window.screen()) {
        // The frame geometry is moved, not the client geometry, so the title bar and borders count
        // in the centring.
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
}

} // namespace sorvanta::ui
