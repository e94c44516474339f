#pragma once

class QLineEdit;

namespace sorvanta::ui {

// Marks a typed text that the calculation refuses, quietly: a red frame and a tool tip that
// says what is accepted. Unmarking gives the box back its own look and tool tip.
void MarkRefused(QLineEdit* box, bool refused);

// True while the box carries the mark.
bool IsMarkedRefused(const QLineEdit* box);

} // namespace sorvanta::ui
