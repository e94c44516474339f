#pragma once

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace sorvanta::app {

// Paints a hidden window ahead of its showing, into a picture nobody sees, in the screen's
// own pixel format and scale, one widget per turn of the event loop: the faces are found and
// loaded, their glyphs drawn and the layouts made, so that the window's own first painting
// costs little more than copying. Each turn is short, so that whatever the event loop has to do
// meanwhile (the answer start-up waits for) comes first; the painting ahead stops when it is
// destroyed.
class PaintAhead {
public:
    explicit PaintAhead(QWidget* window);
    ~PaintAhead();
    PaintAhead(const PaintAhead&) = delete;
    PaintAhead& operator=(const PaintAhead&) = delete;

private:
    void Next();

    QPointer<QWidget> window_;
    // The widgets still to paint, the window itself first.
    QList<QPointer<QWidget>> widgets_;
    QPixmap picture_;
    // Ends the turns still queued when this goes.
    QObject turns_;
};

} // namespace sorvanta::app
