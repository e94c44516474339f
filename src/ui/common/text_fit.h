#pragma once

#include <QFont>
#include <QString>
#include <Qt>

class QEvent;
class QWidget;

namespace sorvanta::ui {

// The smallest size, in logical pixels, that a text is shrunk to before it is elided: below
// it Chinese strokes run together at 96 dpi.
inline constexpr int kSmallestTextPixels = 9;

// A text as it is drawn in a space too narrow for it at its own size.
struct FittedText {
    QFont font;
    QString text;
    bool whole = true;      // every character of the text is drawn
    bool designSize = true; // drawn at the font it was given
};

// The largest size of `font`, down to kSmallestTextPixels, at which `text` is no wider than
// `width`; past that, the text at the smallest size elided by `mode` with "…".
FittedText FitText(const QFont& font, const QString& text, qreal width, Qt::TextElideMode mode);

// What the tool tip of a control that fits its text shows: its own `note` while the text is
// drawn whole at its size, and otherwise the whole text first, the note below it.
QString WholeTextToolTip(const FittedText& shown, const QString& whole, const QString& note);

// Answers a tool-tip event of `widget` with `tip`, or with none when it is empty.
void ShowToolTip(QWidget* widget, QEvent* event, const QString& tip);

} // namespace sorvanta::ui
