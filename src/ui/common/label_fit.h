#pragma once

class QLabel;
class QString;

namespace sorvanta::ui {

// Gives a label the size of its text. A right-aligned label keeps its right edge, any
// other its left edge; the top stays.
void FitLabelToText(QLabel* label);

// A new caption for a label sized to its text.
void SetLabelText(QLabel* label, const QString& text);

} // namespace sorvanta::ui
