#pragma once

#include "model/estimation_state.h"
#include "model/option_lists.h"

#include <QString>
#include <array>
#include <string>

namespace sorvanta::ui {

// What the main window sends the plan window: its choices and state as they stand. Both
// windows include it; neither links the other.
struct PlanInputs {
    // The eight parameter lists' texts as the lists show them: cameras, days, hours, codec,
    // resolution, quality, activity, frames.
    std::array<QString, model::kParameterCount> choices;
    model::EstimationState state;
    int layoutIndex = -1; // the array layout list's selected index, -1 for none
};

} // namespace sorvanta::ui
