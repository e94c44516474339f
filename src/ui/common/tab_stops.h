#pragma once

class QWidget;

namespace sorvanta::ui {

// Whether the whole of `control` lies inside `area`'s rectangle; both are on one window.
bool LiesWithin(const QWidget& control, const QWidget& area);

// The control that Tab (forward) or Shift+Tab moves to from `from`: the next one along the
// window's focus chain that takes the focus by Tab, is enabled and shown, and lies within
// `area`. A control outside it, one that only a wider window shows, is passed over. Null when
// no control qualifies.
QWidget* NextTabStop(const QWidget& from, bool forward, const QWidget& area);

} // namespace sorvanta::ui
