#pragma once

#include "model/estimation_state.h"
#include "model/number_text.h"

#include <optional>
#include <string>
#include <string_view>

namespace sorvanta::model {

// Array layouts by their index in the layout list.
enum ArrayLayout : int {
    kLayoutJbod = 0,
    kLayoutRaid0 = 1,
    kLayoutRaid1 = 2,
    kLayoutRaid5 = 3,
    kLayoutRaid10 = 4,
    kLayoutRaid6 = 5,
};

// The count that the disk count shows for the state's required capacity and last accepted
// disk size in the given layout. No value for an index outside the layouts, or for a count
// that is not finite or too large to be written as a whole number.
std::optional<double> DiskCountFor(const EstimationState& state, int layoutIndex);

// Number of disks of the typed size (in TB) that hold the last required capacity in the
// given array layout (-1 for no selection). No text when the size is not a usable
// non-zero number, no layout is selected, or the count is not finite or too large to be
// written as a whole number.
std::optional<std::string> CalculateDiskCount(EstimationState& state, std::string_view diskText,
                                              int layoutIndex,
                                              std::string_view separator = kDefaultSeparator);

} // namespace sorvanta::model
