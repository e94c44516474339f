#pragma once

#include "model/estimation_state.h"
#include "model/number_text.h"

#include <string>
#include <string_view>

namespace sorvanta::model {

// What the chosen cameras send and write, in decimal units (1 Mbit = 10^6 bits,
// 1 GB = 10^9 bytes), as the texts to show.
struct StreamFigures {
    std::string bitrate;    // per camera, Mbit/s, two decimals
    std::string bandwidth;  // all cameras together, Mbit/s, two decimals
    std::string dayStorage; // all cameras, GB per day, one decimal
};

// The figures of the state's parameters. A parameter still at 0 gives figures of 0.
StreamFigures CalculateStreamFigures(const EstimationState& state,
                                     std::string_view separator = kDefaultSeparator);

} // namespace sorvanta::model
