/*
 * Resizes a label to its size hint in place, keeping its top and one side edge, and SetLabelText
 * re-fits it after each new caption.
 */
#include "ui/common/label_fit.h"

#include <QLabel>

namespace sorvanta::ui {

void FitLabelToText(QLabel* label) {
    const QSize size = label->sizeHint();
    const QRect old = label->geometry();
    // For right alignment, the new left is the old right edge less the new width: old x 100, old
    // width 80 and hint width 50 give 130.
    const int left = label->alignment().testFlag(Qt::AlignRight)
                         ? old.x() + old.width() - size.width()
                         : old.x();
    label->setGeometry(left, old.y(), size.width(), size.height());
}

void SetLabelText(QLabel* label, const QString& text) {
    label->setText(text);
    FitLabelToText(label);
}

} // namespace sorvanta::ui
