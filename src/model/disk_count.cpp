#include "model/disk_count.h"

#include <algorithm>
#include <cmath>

namespace sorvanta::model {
namespace {

// Rounds a fraction of a disk up unless it is below one twentieth of a disk.
constexpr double kRoundUpAddend = 0.95;

// From here on the plain text of a count is no longer a whole number in digits; such a
// count only comes from a disk size near zero and means nothing to a buyer.
constexpr double kLargestShownCount = 1e15;

double DisksFor(double capacity, double diskSize) {
    return std::floor(capacity / diskSize + kRoundUpAddend);
}

// The data disks plus those given to parity, and never fewer than an array of one data disk
// needs beside them (three for one parity disk, four for two); no data disks, no array.
double WithParity(double dataDisks, double parityDisks) {
    return dataDisks > 0 ? std::max(dataDisks + parityDisks, parityDisks + 2) : dataDisks;
}

} // namespace

std::optional<double> DiskCountFor(const EstimationState& state, int layoutIndex) {
    // The whole required capacity counts, fraction included: cutting it to whole TB
    // would leave the array smaller than the footage it must hold.
    const double capacity = state.CapacityResult;
    const double disk = state.CapacityNums;
    double count = 0;
    switch (layoutIndex) {
    case kLayoutJbod:
    case kLayoutRaid0:
        count = DisksFor(capacity, disk);
        break;
    case kLayoutRaid1:
        count = 2 * DisksFor(capacity, disk);
        break;
    case kLayoutRaid5:
        count = WithParity(DisksFor(capacity, disk), 1);
        break;
    case kLayoutRaid10:
        count = 4 * DisksFor(capacity / 2, disk);
        break;
    case kLayoutRaid6:
        count = WithParity(DisksFor(capacity, disk), 2);
        break;
    default:
        return std::nullopt;
    }
    if (!std::isfinite(count) || std::fabs(count) >= kLargestShownCount) {
        return std::nullopt;
    }
    return count;
}

std::optional<std::string> CalculateDiskCount(EstimationState& state, std::string_view diskText,
                                              int layoutIndex, std::string_view separator) {
    const auto value = ReadDouble(diskText, separator);
    if (!value || *value == 0) {
        return std::nullopt;
    }
    const auto diskSize = ToSingle(*value);
    if (!diskSize) {
        return std::nullopt;
    }
    state.CapacityNums = *diskSize;

    const auto count = DiskCountFor(state, layoutIndex);
    if (!count) {
        return std::nullopt;
    }
    return PlainTextDouble(*count, separator);
}

} // namespace sorvanta::model
