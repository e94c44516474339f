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
    case kLayoutRaid5: {
        // The data disks plus one for parity, and never fewer than three.
        const double data = DisksFor(capacity, disk);
        count = data > 0 ? std::max(data + 1, 3.0) : data;
        break;
    }
    case kLayoutRaid10:
        count = 4 * DisksFor(capacity / 2, disk);
        break;
    case kLayoutRaid6: {
        // The data disks plus two for parity, and never fewer than four.
        const double data = DisksFor(capacity, disk);
        count = data > 0 ? std::max(data + 2, 4.0) : data;
        break;
    }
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
