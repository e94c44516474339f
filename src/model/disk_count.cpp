#include "model/disk_count.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sorvanta::model {
namespace {

// Rounds a fraction of a disk up unless it is below one twentieth of a disk.
constexpr double kRoundUpAddend = 0.95;

// A quotient this close to a whole number is that number: both operands carry at most
// fifteen significant digits, so anything nearer is the rounding of the division itself.
constexpr double kWholeTolerance = 1e-9;

struct LayoutRule {
    int parityDisks; // disks given to parity
    bool mirrored;   // half the disks hold copies
    int leastDisks;  // the smallest array the layout can be built with
};

// In the order of the layout list.
constexpr std::array<LayoutRule, kLayoutCount> kRules = {{
    {0, false, 1}, // JBOD
    {0, false, 1}, // RAID 0
    {0, true, 2},  // RAID 1
    {1, false, 3}, // RAID 5
    {0, true, 4},  // RAID 10
    {2, false, 4}, // RAID 6
}};

double QuickCount(int layoutIndex, double capacity, double disk) {
    if (capacity <= 0) {
        return 0; // nothing to hold
    }
    const LayoutRule& rule = kRules[std::size_t(layoutIndex)];
    double count = 0;
    if (layoutIndex == kLayoutRaid10) {
        count = 4 * std::floor(capacity / 2 / disk + kRoundUpAddend);
    } else {
        const double data = std::floor(capacity / disk + kRoundUpAddend);
        count = rule.mirrored ? 2 * data : data + rule.parityDisks;
    }
    // However little is required, the array has the disks its layout is built from.
    return std::max(count, double(rule.leastDisks));
}

// The smallest whole k with k disks of this size holding the capacity. The tolerance only
// ever takes a quotient down to the whole number just below it: for a quotient past 10^9 it
// would otherwise be more than a disk.
double DataDisks(double capacity, double disk) {
    const double quotient = capacity / disk;
    const double below = std::floor(quotient);
    const double whole =
        quotient - below <= kWholeTolerance * std::max(1.0, quotient) ? below : std::ceil(quotient);
    return std::max(0.0, whole);
}

double ExactCount(int layoutIndex, double capacity, double disk) {
    const double k = DataDisks(capacity, disk);
    switch (layoutIndex) {
    case kLayoutRaid1:
        return 2 * std::max(k, 1.0);
    case kLayoutRaid5:
        return std::max(k + 1, 3.0);
    case kLayoutRaid10:
        return std::max(2 * k, 4.0);
    case kLayoutRaid6:
        return std::max(k + 2, 4.0);
    default:
        return std::max(k, 1.0);
    }
}

// A count is a whole number: within kMostCountedDisks is below 10^15.
bool Writable(double count) {
    return std::isfinite(count) && std::fabs(count) <= kMostCountedDisks;
}

} // namespace

std::optional<DiskCounts> CountDisks(int layoutIndex, double requiredTb, double diskTb) {
    if (layoutIndex < 0 || layoutIndex >= kLayoutCount || !(diskTb > 0) || !(requiredTb >= 0) ||
        !std::isfinite(requiredTb) || !std::isfinite(diskTb)) {
        return std::nullopt;
    }
    const DiskCounts counts{.quick = QuickCount(layoutIndex, requiredTb, diskTb),
                            .exact = ExactCount(layoutIndex, requiredTb, diskTb)};
    if (!Writable(counts.quick) || !Writable(counts.exact)) {
        return std::nullopt;
    }
    return counts;
}

double UsableCapacity(int layoutIndex, double disks, double diskTb) {
    if (layoutIndex < 0 || layoutIndex >= kLayoutCount || disks <= 0) {
        return 0;
    }
    const LayoutRule& rule = kRules[std::size_t(layoutIndex)];
    const double holding = rule.mirrored ? disks / 2 : disks - rule.parityDisks;
    return std::max(holding, 0.0) * diskTb;
}

double ShownDecimal(float value) {
    return ReadDouble(PlainText(value)).value_or(double(value));
}

std::optional<double> DiskCountFor(const EstimationState& state, int layoutIndex) {
    // The whole required capacity counts, fraction included: cutting it to whole TB
    // would leave the array smaller than the footage it must hold.
    const auto counts = CountDisks(layoutIndex, state.CapacityResult, state.CapacityNums);
    if (!counts) {
        return std::nullopt;
    }
    return counts->quick;
}

bool IsUsableDiskSize(std::string_view diskText, std::string_view separator) {
    const auto value = ReadDouble(diskText, separator);
    if (!value || !(*value > 0)) {
        return false;
    }
    const auto single = ToSingle(*value);
    return single && *single > 0;
}

std::optional<std::string> CalculateDiskCount(EstimationState& state, std::string_view diskText,
                                              int layoutIndex, std::string_view separator) {
    // A disk of no size or of a negative one holds nothing; such a text is refused like one
    // that is not a number.
    if (!IsUsableDiskSize(diskText, separator)) {
        return std::nullopt;
    }
    state.CapacityNums = *ReadSingle(diskText, separator);

    const auto count = DiskCountFor(state, layoutIndex);
    if (!count) {
        return std::nullopt;
    }
    return PlainTextDouble(*count, separator);
}

} // namespace sorvanta::model
