/*
 * Paints a non-editable combo box's current item shrunk or elided to fit its field. It uses the
 * shared compact style, whose narrow arrow leaves the field wider. The same fit drives the tool
 * tip, while the open popup list is left to QComboBox.
 */
#include "ui/common/whole_text_combo_box.h"

#include "ui/common/compact_combo_style.h"

#include <QEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace sorvanta::ui {

WholeTextComboBox::WholeTextComboBox(QWidget* parent) : QComboBox(parent) {
    // The box does not own the shared style; the application object deletes it.
    setStyle(CompactComboStyle::Shared());
}

QRect WholeTextComboBox::TextArea() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The style draws the label one pixel in from either side of its field.
    return style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this)
        .adjusted(1, 0, -1, 0);
}

FittedText WholeTextComboBox::Shown() const {
    // At the smallest size the text is elided in the middle, whereas FigureBox elides at the end.
    return FitText(font(), currentText(), TextArea().width(), Qt::ElideMiddle);
}

QString WholeTextComboBox::ShownToolTip() const {
    return WholeTextToolTip(Shown(), currentText(), toolTip());
}

void WholeTextComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    // The pen is set before anything is drawn, so the label drawn later uses the palette's text
    // colour.
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Frame and arrow are drawn first from the unmodified option; the label is then drawn over the
    // field with the fitted text and font.
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const FittedText shown = Shown();
    // Replacing currentText in the option draws the fitted string while the combo box's real
    // current item stays as it was.
    option.currentText = shown.text;
    painter.setFont(shown.font);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

bool WholeTextComboBox::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        // Handled here so that QComboBox's default tool-tip handling does not also run.
        ShowToolTip(this, event, ShownToolTip());
        return true;
    }
    return QComboBox::event(event);
}

} // namespace sorvanta::ui
