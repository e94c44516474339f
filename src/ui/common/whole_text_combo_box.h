#pragma once

#include "ui/common/text_fit.h"

#include <QComboBox>

namespace sorvanta::ui {

// A pick-only list whose closed box shows the chosen item whole: in the list's font where it
// fits, else smaller, and elided in the middle (so that the item's end, which tells similar
// items apart, stays in sight) only below the smallest size. The open list shows every item
// at the list's font. While the chosen item is not shown whole at the list's font, the tool
// tip shows it whole above the list's own tool tip.
class WholeTextComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit WholeTextComboBox(QWidget* parent = nullptr);

    // Where the closed box draws the chosen item's text.
    QRect TextArea() const;

    // The chosen item as the closed box draws it.
    FittedText Shown() const;

    // What hovering over the box shows.
    QString ShownToolTip() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
};

} // namespace sorvanta::ui
