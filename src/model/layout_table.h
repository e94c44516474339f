#pragma once

#include "model/estimation_state.h"
#include "model/number_text.h"

#include <string>
#include <string_view>
#include <vector>

namespace sorvanta::model {

// Shown where the disk count has no figure: no disk size accepted yet, or a count too
// large to be written as a whole number.
inline constexpr std::string_view kNoFigure = "—";

// One array layout for the required capacity and the disk size, as texts to show.
struct LayoutRow {
    std::string layout;    // the layout's text in the layout list
    std::string diskCount; // as the disk count shows it, or kNoFigure
    std::string usableTb;  // at most three decimals, trailing zeros dropped, or kNoFigure
    std::string mayFail;   // how many disks may fail without losing footage
};

// Every layout of the layout list, in its order, for the state's required capacity and
// last accepted disk size.
std::vector<LayoutRow> CalculateLayoutTable(const EstimationState& state,
                                            std::string_view separator = kDefaultSeparator);

// The last accepted disk size in TB as plain text, or kNoFigure before the first.
std::string AcceptedDiskSizeText(const EstimationState& state,
                                 std::string_view separator = kDefaultSeparator);

} // namespace sorvanta::model
