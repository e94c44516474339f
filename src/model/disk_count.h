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

inline constexpr int kLayoutCount = 6;

// The largest count of disks written as a whole number in digits; past it a count only comes
// from a disk size near zero and means nothing to a buyer, and it has no figure.
inline constexpr double kMostCountedDisks = 999999999999999; // 10^15 - 1

// The two counts of disks for one required capacity, disk size and layout.
struct DiskCounts {
    // The main window's quick estimate: a last disk that would be less than 5% used is left
    // out, and RAID 10 comes in fours.
    double quick = 0;
    // The fewest disks whose usable capacity holds the whole requirement.
    double exact = 0;
};

// Both counts for a required capacity and a disk size in TB, taken as the decimals the user
// reads (2.031, not the binary value next to it). No value for an index outside the layouts,
// a disk size that is not positive, a negative requirement, or a count that is not finite
// or past kMostCountedDisks.
std::optional<DiskCounts> CountDisks(int layoutIndex, double requiredTb, double diskTb);

// What an array of this many disks of this size holds in the layout, in TB.
double UsableCapacity(int layoutIndex, double disks, double diskTb);

// The quick count for the state's required capacity and last accepted disk size.
std::optional<double> DiskCountFor(const EstimationState& state, int layoutIndex);

// A single as the decimal its plain text shows (seven significant digits).
double ShownDecimal(float value);

// True when the typed disk size is a number above zero that a single holds.
bool IsUsableDiskSize(std::string_view diskText, std::string_view separator = kDefaultSeparator);

// Number of disks of the typed size (in TB) that hold the last required capacity in the
// given array layout (-1 for no selection). No text when the size is not a usable number
// above zero, no layout is selected, or the count is not finite or too large to be written
// as a whole number.
std::optional<std::string> CalculateDiskCount(EstimationState& state, std::string_view diskText,
                                              int layoutIndex,
                                              std::string_view separator = kDefaultSeparator);

} // namespace sorvanta::model
