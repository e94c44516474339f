#pragma once

#include <QLabel>

namespace sorvanta::ui {

// A label that acts as a link: a click with the left button, or Enter, Return or Space while
// it has the focus, reports Clicked. Tab reaches it; the mouse leaves the focus where it is.
// With the focus it wears the style's focus mark, and looks like any other label without it.
class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget* parent = nullptr);

Q_SIGNALS:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool pressed_ = false;
};

} // namespace sorvanta::ui
