#include "app/paint_ahead.h"

#include <QTimer>

namespace sorvanta::app {

PaintAhead::PaintAhead(QWidget* window) : window_(window) {
    // The window system's window is made now too, so that showing the window only maps it.
    window->winId();
    const qreal ratio = window->devicePixelRatioF();
    picture_ = QPixmap(window->size() * ratio);
    picture_.setDevicePixelRatio(ratio);
    widgets_.append(window);
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        widgets_.append(widget);
    }
    QTimer::singleShot(0, &turns_, [this] { Next(); });
}

PaintAhead::~PaintAhead() = default;

void PaintAhead::Next() {
    while (!widgets_.isEmpty()) {
        const QPointer<QWidget> widget = widgets_.takeFirst();
        if (window_ == nullptr || widget == nullptr || !widget->isVisibleTo(window_)) {
            continue;
        }
        // The widget alone, where it sits in the window; its children have turns of their own.
        widget->render(&picture_, widget->mapTo(window_, QPoint()), QRegion(),
                       QWidget::DrawWindowBackground);
        break;
    }
    if (widgets_.isEmpty()) {
        picture_ = QPixmap();
        return;
    }
    QTimer::singleShot(0, &turns_, [this] { Next(); });
}

} // namespace sorvanta::app
