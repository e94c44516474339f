/*
 * Draws a read-only line edit's figure fitted to its text area instead of scrolled. Shown() runs
 * FitText over the area that TextArea() derives from the style. paintEvent paints that result
 * itself, except when it is the whole text at the box's own font. The tool-tip event uses the same
 * fit to decide whether the whole figure goes above the box's own tip.
 */
#include "ui/common/figure_box.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace sorvanta::ui {
namespace {

// QLineEdit's own space between its contents rectangle and the text, on either side.
constexpr int kLineEditMargin = 2;

} // namespace

FigureBox::FigureBox(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
}

QRect FigureBox::TextArea() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    // Starts from the style's contents rectangle, then removes any text margins set on the box and
    // QLineEdit's own two pixels each side, which is where the base class places the text.
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, this)
        .marginsRemoved(textMargins())
        .adjusted(kLineEditMargin, 0, -kLineEditMargin, 0);
}

FittedText FigureBox::Shown() const {
    // QLineEdit scrolls once the text and its cursor's pixel no longer fit.
    return FitText(font(), text(), TextArea().width() - 1, Qt::ElideRight);
}

QString FigureBox::ShownToolTip() const {
    return WholeTextToolTip(Shown(), text(), toolTip());
}

// Shown() is computed once per paint, and the same fit decides both the path taken and what is
// drawn.
void FigureBox::paintEvent(QPaintEvent* event) {
    const FittedText shown = Shown();
    // Only a figure drawn whole at the box's own font is left to QLineEdit, so cursor and
    // selection behave as usual there; a shrunk or elided figure is painted below.
    if (shown.whole && shown.designSize) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    // The style draws the panel so the box keeps its frame and background; on this path no cursor
    // or selection is drawn.
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    painter.setFont(shown.font);
    painter.setPen(palette().color(QPalette::Text));
    // The fitted text is drawn with the box's alignment, in the same area that Shown() measured.
    painter.drawText(TextArea(), int(alignment()), shown.text);
}

bool FigureBox::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        // Returning true marks the event handled, so QLineEdit's own tool-tip handling never runs
        // after it.
        ShowToolTip(this, event, ShownToolTip());
        return true;
    }
    return QLineEdit::event(event);
}

} // namespace sorvanta::ui
