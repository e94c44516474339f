#pragma once

class QLabel;

namespace sorvanta::ui {

// Gives a label the size of its text. A right-aligned label keeps its right edge, any
// other its left edge; the top stays.
void FitLabelToText(QLabel* label);

} // namespace sorvanta::ui
