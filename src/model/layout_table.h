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
    std::string diskCount; // the fewest disks that hold the requirement, or kNoFigure
    std::string usableTb;  // at most three decimals, trailing zeros dropped, or kNoFigure
    std::string usableTib; // what a recorder displays for it, "约 X TiB", or kNoFigure
    std::string mayFail;   // how many disks may fail without losing footage
};

// Every layout of the layout list, in its order, sized with the exact count for a required
// capacity and a disk size in TB as the user reads them. A disk size that is not positive
// gives rows without figures.
std::vector<LayoutRow> CalculateLayoutTable(double requiredTb, double diskTb,
                                            std::string_view separator = kDefaultSeparator);

// The same for the state's required capacity and last accepted disk size.
std::vector<LayoutRow> CalculateLayoutTable(const EstimationState& state,
                                            std::string_view separator = kDefaultSeparator);

// Decimal TB as the binary TiB a recorder displays (10^12 / 2^40), unrounded.
double TibOf(double tb);

// The same as text, two decimals: "约 29.10 TiB".
std::string TibText(double tb, std::string_view separator = kDefaultSeparator);

// A figure with at most three decimals, trailing zeros dropped.
std::string UpToThreeDecimals(double value, std::string_view separator = kDefaultSeparator);

// A plan's disk size in TB as plain text, as many digits as it holds; kNoFigure for none (0).
std::string PlanDiskSizeText(double diskTb, std::string_view separator = kDefaultSeparator);

// The last accepted disk size in TB as plain text, or kNoFigure before the first.
std::string AcceptedDiskSizeText(const EstimationState& state,
                                 std::string_view separator = kDefaultSeparator);

} // namespace sorvanta::model
