#include "model/array_capacity.h"

#include "model/disk_count.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sorvanta::model {
namespace {

// In the layout list's order.
constexpr std::array<int, kLayoutCount> kFailuresSurvived = {0, 0, 1, 1, 1, 2};

// A product of two figures this close below a whole number is that number: the figures
// carry fifteen significant digits at most, the rest is the rounding of the arithmetic.
constexpr double kWholeTolerance = 1e-9;

// Days beyond this are not a figure anyone plans with; it keeps the count within an int for
// a huge array holding a tiny share.
constexpr double kMostDaysHeld = 1e9;

bool IsLayout(int layoutIndex) {
    return layoutIndex >= 0 && layoutIndex < kLayoutCount;
}

bool Holds(int layoutIndex, double diskTb, int arrayDisks, int reservePercent, MilliTb milli) {
    const auto counts = CountDisks(
        layoutIndex, ReservedRequirement(double(milli) / kMilliPerTb, reservePercent), diskTb);
    return counts && counts->exact <= arrayDisks;
}

} // namespace

MilliTb ToMilliTb(double tb) {
    return std::isfinite(tb) && tb > 0 ? MilliTb(std::llround(tb * kMilliPerTb)) : 0;
}

bool TakesHotSpares(int layoutIndex) {
    return IsLayout(layoutIndex) && layoutIndex != kLayoutJbod && layoutIndex != kLayoutRaid0;
}

int CountedSpares(int layoutIndex, int hotSpares) {
    return TakesHotSpares(layoutIndex) ? std::max(hotSpares, 0) : 0;
}

int FailuresSurvived(int layoutIndex) {
    return IsLayout(layoutIndex) ? kFailuresSurvived[std::size_t(layoutIndex)] : 0;
}

int LeastArrayDisks(int layoutIndex) {
    const auto counts = CountDisks(layoutIndex, 0, 1);
    return counts ? int(counts->exact) : 0;
}

double ReservedRequirement(double requiredTb, int reservePercent) {
    return requiredTb / (1 - double(reservePercent) / 100);
}

std::optional<MilliTb> LargestHeldMilli(int layoutIndex, double diskTb, int arrayDisks,
                                        int reservePercent) {
    if (!Holds(layoutIndex, diskTb, arrayDisks, reservePercent, 0)) {
        return std::nullopt;
    }
    // The usable capacity less the reserve is within the count's tolerance of the answer;
    // the search settles the last thousandths on the exact count itself.
    const double usable = UsableCapacity(layoutIndex, arrayDisks, diskTb) *
                          (1 - double(reservePercent) / 100) * kMilliPerTb;
    const MilliTb slack = MilliTb(usable * 1e-6) + 2;
    MilliTb low = std::max<MilliTb>(0, MilliTb(usable) - slack);
    while (low > 0 && !Holds(layoutIndex, diskTb, arrayDisks, reservePercent, low)) {
        low = low / 2;
    }
    MilliTb high = MilliTb(usable) + slack;
    while (Holds(layoutIndex, diskTb, arrayDisks, reservePercent, high)) {
        high *= 2;
    }
    // low holds, high does not.
    while (high - low > 1) {
        const MilliTb middle = low + (high - low) / 2;
        (Holds(layoutIndex, diskTb, arrayDisks, reservePercent, middle) ? low : high) = middle;
    }
    return low;
}

std::optional<FixedDisks> SplitDisks(int layoutIndex, int disks, int hotSpares) {
    FixedDisks split{.array = disks - CountedSpares(layoutIndex, hotSpares),
                     .spares = CountedSpares(layoutIndex, hotSpares)};
    if ((layoutIndex == kLayoutRaid1 || layoutIndex == kLayoutRaid10) && split.array % 2 != 0) {
        --split.array;
        ++split.spares;
    }
    if (!IsLayout(layoutIndex) || split.array < LeastArrayDisks(layoutIndex)) {
        return std::nullopt;
    }
    return split;
}

int DaysHeld(int askedDays, double usableTb, double requiredTb, int reservePercent) {
    if (askedDays <= 0) {
        return 0;
    }
    if (!(requiredTb > 0)) {
        return askedDays; // nothing that shows in a thousandth of a TB to hold
    }
    const double days =
        double(askedDays) * usableTb * (1 - double(reservePercent) / 100) / requiredTb;
    return int(std::min(std::floor(days + kWholeTolerance * std::max(1.0, days)), kMostDaysHeld));
}

} // namespace sorvanta::model
