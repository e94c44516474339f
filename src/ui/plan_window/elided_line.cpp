/*
 * Shows a label's text cut to its width with an ellipsis and keeps the whole text in full_ and the
 * tool tip. Each resize cuts it again.
 */
#include "ui/plan_window/elided_line.h"

#include <QFontMetrics>
#include <QResizeEvent>

namespace sorvanta::ui {

ElidedLine::ElidedLine(QWidget* parent) : QLabel(parent) {
    // The ignored horizontal policy and the zero minimum width let the layout shrink the line
    // below its text's width.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void ElidedLine::SetFullText(const QString& text) {
    full_ = text;
    setToolTip(text);
    Elide();
}

QSize ElidedLine::minimumSizeHint() const {
    return {0, QLabel::minimumSizeHint().height()};
}

void ElidedLine::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Elide();
}

void ElidedLine::Elide() {
    const int room = contentsRect().width();
    // Before the label has any width, as before it is first laid out, the whole text is set.
    setText(room > 0 ? fontMetrics().elidedText(full_, Qt::ElideRight, room) : full_);
}

} // namespace sorvanta::ui
