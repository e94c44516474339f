/*
 * Picks the largest font at which a text fits a width. It steps down one pixel at a time to
 * kSmallestTextPixels and elides only at that size. The result's whole and designSize flags then
 * decide how callers paint and what their tool tips show.
 */
#include "ui/common/text_fit.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QToolTip>

namespace sorvanta::ui {

FittedText FitText(const QFont& font, const QString& text, qreal width, Qt::TextElideMode mode) {
    // A text that already fits comes back unchanged, with both flags set.
    if (QFontMetricsF(font).horizontalAdvance(text) <= width) {
        return {font, text, true, true};
    }
    QFont smaller = font;
    // Starts one pixel below the font's resolved size: a 14-pixel font tries 13, 12 and so on down
    // to 9.
    for (int pixels = QFontInfo(font).pixelSize() - 1; pixels >= kSmallestTextPixels; --pixels) {
        smaller.setPixelSize(pixels);
        if (QFontMetricsF(smaller).horizontalAdvance(text) <= width) {
            return {smaller, text, true, false};
        }
    }
    // Nothing fitted, so the text is elided at the smallest size; whole compares the result
    // because elidedText may return the text intact.
    smaller.setPixelSize(kSmallestTextPixels);
    const QString elided = QFontMetricsF(smaller).elidedText(text, mode, width);
    return {smaller, elided, elided == text, false};
}

QString WholeTextToolTip(const FittedText& shown, const QString& whole, const QString& note) {
    // Only text drawn whole at its design size keeps the plain note; with an empty note, the whole
    // text stands alone.
    if (shown.whole && shown.designSize) {
        return note;
    }
    return note.isEmpty() ? whole : whole + u'\n' + note;
}

void ShowToolTip(QWidget* widget, QEvent* event, const QString& tip) {
    // An empty tip hides any tip already shown and ignores the event.
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, widget);
    }
}

} // namespace sorvanta::ui
