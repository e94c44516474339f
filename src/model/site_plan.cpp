/*
 * Sums a site's group figures, picks unused group names, and finds how many recorders a site's
 * totals need. SizeRecorders tries counts from 1 upward with FitsAt, which checks channels, then
 * bandwidth, then the layout's array against the bays. It then counts the disks for one recorder's
 * share.
 */
#include "model/site_plan.h"

#include "model/disk_count.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace sorvanta::model {
namespace {

// Sums of figures rounded to three decimals, rounded again so that 0.1 + 0.2 reads 0.3.
double SumOfShown(double sum) {
    return ShownWithDecimals(sum, 3);
}

// A quotient this close above a whole number is that number (see the disk count).
constexpr double kWholeTolerance = 1e-9;

// The disk count itself is the exact figure. No count from CountDisks gives no value.
std::optional<double> ArrayFor(int layoutIndex, double requiredTb, double diskTb) {
    const auto counts = CountDisks(layoutIndex, requiredTb, diskTb);
    if (!counts) {
        return std::nullopt;
    }
    return counts->exact;
}

bool FitsAt(int n, const GroupFigures& total, int layoutIndex, double diskTb,
            const RecorderLimits& limits, BindingLimit* failing) {
    // The rounded-up share decides: 10 cameras over 3 recorders needs 4 channels.
    if (limits.channels && (total.cameras + n - 1) / n > *limits.channels) {
        *failing = BindingLimit::Channels;
        return false;
    }
    // The tolerance lets a share that lands on the limit through rounding still fit, such as 300 /
    // 3 against a limit of 100.
    if (limits.bandwidth && total.bandwidth / n > *limits.bandwidth * (1 + kWholeTolerance)) {
        *failing = BindingLimit::Bandwidth;
        return false;
    }
    if (limits.bays) {
        const auto disks = ArrayFor(layoutIndex, total.requiredTb / n, diskTb);
        // Hot spares are added before comparing with the bays. When no array count is found, the
        // bays do not refuse.
        if (disks && *disks + limits.hotSpares > *limits.bays) {
            *failing = BindingLimit::Bays;
            return false;
        }
    }
    return true;
}

} // namespace

GroupFigures TotalOf(std::span<const GroupFigures> groups) {
    GroupFigures total;
    for (const GroupFigures& group : groups) {
        total.cameras += group.cameras;
        total.bandwidth += group.bandwidth;
        total.dayStorageGb += group.dayStorageGb;
        total.requiredTb += group.requiredTb;
    }
    // Only the required capacity is rounded. The other sums stay exact.
    total.requiredTb = SumOfShown(total.requiredTb);
    // The bitrate is the camera-weighted average. With no cameras it is 0 rather than a division
    // by zero.
    total.bitrate = total.cameras > 0 ? total.bandwidth / total.cameras : 0;
    return total;
}

std::string NextGroupName(std::span<const CameraGroup> groups) {
    std::set<std::string> taken;
    for (const CameraGroup& group : groups) {
        taken.insert(group.name);
    }
    // At most groups.size() + 1 names are tried before one is free.
    for (std::size_t n = 1;; ++n) {
        std::string name = "分组" + std::to_string(n);
        if (!taken.contains(name)) {
            return name;
        }
    }
}

std::string CopyName(std::string_view name, std::span<const CameraGroup> groups) {
    std::set<std::string> taken;
    for (const CameraGroup& group : groups) {
        taken.insert(group.name);
    }
    for (std::size_t n = 1;; ++n) {
        const std::string suffix = n == 1 ? " 副本" : " 副本" + std::to_string(n);
        // When the suffix's characters can't be counted, its byte count stands in.
        const std::size_t suffixCharacters = CharacterCount(suffix).value_or(suffix.size());
        // When the suffix alone reaches the limit, nothing of the name is kept.
        const std::size_t room = kGroupNameMostCharacters > suffixCharacters
                                     ? kGroupNameMostCharacters - suffixCharacters
                                     : 0;
        std::string copy = FirstCharacters(name, room) + suffix;
        if (!taken.contains(copy)) {
            return copy;
        }
    }
}

RecorderSizing SizeRecorders(const GroupFigures& total, int layoutIndex, double diskTb,
                             const RecorderLimits& limits) {
    RecorderSizing sizing;
    BindingLimit failing = BindingLimit::None;
    // Each limit only ever fits better with more recorders, so the first N that fits is the
    // fewest; the limit that failed at N - 1 is the one that binds.
    for (int n = 1; n <= kMostRecorders; ++n) {
        BindingLimit failedHere = BindingLimit::None;
        if (FitsAt(n, total, layoutIndex, diskTb, limits, &failedHere)) {
            sizing.fits = true;
            sizing.recorders = n;
            // The binding limit is the one that failed at n - 1. At one recorder it stays None.
            sizing.binding = failing;
            break;
        }
        failing = failedHere;
    }
    if (!sizing.fits) {
        // With no count fitting, the limit reported is the one that failed at the most recorders.
        sizing.binding = failing;
        return sizing;
    }
    if (const auto disks = ArrayFor(layoutIndex, total.requiredTb / sizing.recorders, diskTb)) {
        sizing.disksPerRecorder = *disks + limits.hotSpares;
    }
    return sizing;
}

} // namespace sorvanta::model
