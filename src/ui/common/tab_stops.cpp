/*
 * Walks a window's focus chain to find the next control Tab would reach that also lies within a
 * given area. This lets keyboard focus pass over controls outside the part of a window that is
 * shown.
 */
#include "ui/common/tab_stops.h"

#include <QWidget>

namespace sorvanta::ui {
namespace {

// A stop is a child rather than the window itself, has a Tab focus policy, is enabled and visible
// relative to its window, and has no focus proxy.
bool TakesTab(const QWidget& control) {
    const QWidget* window = control.window();
    return &control != window && (control.focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
           control.isEnabled() && control.isVisibleTo(window) && control.focusProxy() == nullptr;
}

} // namespace

bool LiesWithin(const QWidget& control, const QWidget& area) {
    // Each rectangle is mapped into its own window's coordinates, so the test is meaningful only
    // when both widgets share a window.
    const QRect shown(control.mapTo(control.window(), QPoint(0, 0)), control.size());
    const QRect inside(area.mapTo(area.window(), QPoint(0, 0)), area.size());
    return inside.contains(shown);
}

QWidget* NextTabStop(const QWidget& from, bool forward, const QWidget& area) {
    const QWidget* window = from.window();
    QWidget* candidate = const_cast<QWidget*>(&from);
    for (;;) {
        // The chain is circular. Arriving back at from, or at a null link, ends the search with
        // null, so an area with no stops cannot loop forever.
        candidate = forward ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (candidate == nullptr || candidate == &from) {
            return nullptr;
        }
        // Members of the chain that belong to another window are skipped.
        if (candidate->window() == window && TakesTab(*candidate) && LiesWithin(*candidate, area)) {
            return candidate;
        }
    }
}

} // namespace sorvanta::ui
