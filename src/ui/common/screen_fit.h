#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace sorvanta::ui {

// Where a window goes and how large its client area may be on a screen that may be too
// small for it.
struct ScreenFit {
    QSize client;               // never larger than the window wants, scroll bars included
    QPoint frameTopLeft;        // the outer frame's corner
    bool scrollsAcross = false; // the client area shows only part of the window's width
    bool scrollsDown = false;   // and of its height
};

// Fits a window that wants `wanted` of client area inside `available` (the screen's area
// free of panels), its frame (`frame` margins, the title bar in the top one) included. A
// window that fits stays where its frame's corner is, moved left and up only as far as it
// must; one that does not is given what room there is, from the area's corner, with room
// added for the scroll bar (`scrollBar` is its thickness) along each side it is cut on.
ScreenFit FitOnScreen(QSize wanted, const QMargins& frame, QPoint frameTopLeft,
                      const QRect& available, int scrollBar);

} // namespace sorvanta::ui
