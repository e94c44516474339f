#pragma once

#include "ui/common/text_fit.h"

#include <QLineEdit>

namespace sorvanta::ui {

// A read-only box for a figure. A figure too wide for the box at its font is never shown cut
// or scrolled: it is drawn smaller, and below the smallest size elided at its end with "…".
// The box's text stays the whole figure (copying takes all of it), and while the figure is
// not drawn whole at the box's font the tool tip shows it whole above the box's own tool tip.
class FigureBox : public QLineEdit {
    Q_OBJECT

public:
    explicit FigureBox(QWidget* parent = nullptr);

    // Where the box draws its text.
    QRect TextArea() const;

    // The figure as the box draws it.
    FittedText Shown() const;

    // What hovering over the box shows.
    QString ShownToolTip() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
};

} // namespace sorvanta::ui
