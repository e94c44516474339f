#pragma once

#include "model/estimation_state.h"

#include <QString>
#include <array>
#include <string>

namespace sorvanta::ui {

// What the plan window is shown: the main window's choices and state as they stand.
struct PlanInputs {
    // The eight parameter lists' texts as the lists show them: cameras, days, hours, codec,
    // resolution, quality, activity, frames.
    std::array<QString, 8> choices;
    QString requiredCapacity; // as the result box shows it
    model::EstimationState state;
    int layoutIndex = -1; // the array layout list's selected index, -1 for none
    std::string separator = ".";
};

} // namespace sorvanta::ui
