#include "model/recorder_assignment.h"

#include "model/array_capacity.h"
#include "model/disk_count.h"
#include "model/recorder_packing.h"
#include "model/recorder_ranges.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace sorvanta::model {
namespace {

// Every array within the count, the spares within theirs, on the most recorders: the disks
// to buy add up without overflowing.
static_assert((kMostCountedDisks + kHotSparesMost) * kMostRecorders <
              double(std::numeric_limits<std::int64_t>::max()));

// Refuses the assignment for the limit broken; none broken is more recorders than counted.
void Refuse(RecorderAssignment& result, BindingLimit limit) {
    result.problem = limit == BindingLimit::None ? AssignmentProblem::TooManyRecorders
                                                 : AssignmentProblem::OverLimit;
    result.over = limit;
}

// The limit that a single camera breaks on a recorder of its own.
BindingLimit LoneCameraBreaks(std::span<const PackGroup> groups, const PackLimits& limits) {
    for (const PackGroup& group : groups) {
        if (group.cameras <= 0) {
            continue;
        }
        if (!WithinBandwidth(group.bitrate, limits.bandwidth)) {
            return BindingLimit::Bandwidth;
        }
        // Cameras' requirements differ by a thousandth at most: the largest is the quotient
        // rounded up.
        const MilliTb largestCamera = (group.milliTb + group.cameras - 1) / group.cameras;
        if (limits.milliTb && largestCamera > *limits.milliTb) {
            return BindingLimit::Bays;
        }
    }
    return BindingLimit::None;
}

// The limit that even an even split over n recorders breaks.
BindingLimit SplitBreaks(std::span<const PackGroup> groups, int n, const PackLimits& limits) {
    std::int64_t cameras = 0;
    double bandwidth = 0;
    MilliTb milli = 0;
    for (const PackGroup& group : groups) {
        cameras += group.cameras;
        bandwidth += group.cameras * group.bitrate;
        milli += group.milliTb;
    }
    if (limits.channels && (cameras + n - 1) / n > *limits.channels) {
        return BindingLimit::Channels;
    }
    if (!WithinBandwidth(bandwidth / n, limits.bandwidth)) {
        return BindingLimit::Bandwidth;
    }
    if (limits.milliTb && (milli + n - 1) / n > *limits.milliTb) {
        return BindingLimit::Bays;
    }
    return BindingLimit::None;
}

// The fewest recorders from the bound on that the cameras are dealt onto. Dealing at one
// more recorder almost never fails where one fewer fits, so a doubling and halving search
// finds it in a few deals; whatever it returns keeps every limit.
Packing DealOntoFewest(std::span<const PackGroup> groups, int bound, const PackLimits& limits) {
    Packing packing = DealCameras(groups, bound, limits);
    if (packing.fits) {
        return packing;
    }
    int failing = bound;
    int fitting = 0;
    for (int step = 1; fitting == 0; step *= 2) {
        const int n = std::min(bound + step, kMostRecorders);
        Packing tried = DealCameras(groups, n, limits);
        if (tried.fits) {
            packing = std::move(tried);
            fitting = n;
        } else if (n == kMostRecorders) {
            return tried;
        } else {
            failing = n;
        }
    }
    while (fitting - failing > 1) {
        const int middle = failing + (fitting - failing) / 2;
        Packing tried = DealCameras(groups, middle, limits);
        if (tried.fits) {
            packing = std::move(tried);
            fitting = middle;
        } else {
            failing = middle;
        }
    }
    return packing;
}

struct Arrays {
    int layoutIndex = 0;
    double diskTb = 0; // 0: no arrays
    int reservePercent = 0;
    int spares = 0;
    std::optional<FixedDisks> fixed;
};

// None when the recorder's array would need more disks than a count is written with.
std::optional<AssignedRecorder> Recorder(const RecorderLoad& load, const Arrays& arrays) {
    AssignedRecorder recorder;
    recorder.channels = load.cameras;
    recorder.bandwidth = load.bandwidth;
    recorder.requiredTb = double(load.milliTb) / kMilliPerTb;
    if (arrays.diskTb > 0) {
        if (arrays.fixed) {
            recorder.arrayDisks = arrays.fixed->array;
            recorder.hotSpares = arrays.fixed->spares;
        } else if (load.cameras > 0) {
            // A recorder left without cameras needs no disks.
            const auto counts = CountDisks(
                arrays.layoutIndex, ReservedRequirement(recorder.requiredTb, arrays.reservePercent),
                arrays.diskTb);
            if (!counts) {
                return std::nullopt;
            }
            recorder.arrayDisks = std::int64_t(counts->exact);
            recorder.hotSpares = arrays.spares;
        }
        recorder.usableTb =
            UsableCapacity(arrays.layoutIndex, double(recorder.arrayDisks), arrays.diskTb);
    }
    return recorder;
}

// The packing's shares onto their recorders, each recorder's in the order of the groups.
void AddShares(const Packing& packing, std::size_t groupCount, std::span<const int> askedDays,
               const Arrays& arrays, std::vector<AssignedRecorder>& recorders) {
    std::vector<std::size_t> counts(recorders.size());
    std::vector<std::size_t> firstOfGroup(groupCount + 1);
    for (const PackedShare& share : packing.shares) {
        ++counts[std::size_t(share.recorder)];
        ++firstOfGroup[std::size_t(share.group) + 1];
    }
    for (std::size_t r = 0; r < recorders.size(); ++r) {
        recorders[r].shares.reserve(counts[r]);
    }
    std::partial_sum(firstOfGroup.begin(), firstOfGroup.end(), firstOfGroup.begin());
    std::vector<std::size_t> byGroup(packing.shares.size());
    for (std::size_t i = 0; i < packing.shares.size(); ++i) {
        byGroup[firstOfGroup[std::size_t(packing.shares[i].group)]++] = i;
    }
    for (const std::size_t i : byGroup) {
        const PackedShare& packed = packing.shares[i];
        AssignedRecorder& recorder = recorders[std::size_t(packed.recorder)];
        RecorderShare share{.group = packed.group,
                            .cameras = packed.cameras,
                            .requiredTb = double(packed.milliTb) / kMilliPerTb,
                            .days = std::nullopt};
        if (arrays.diskTb > 0) {
            share.days = DaysHeld(askedDays[std::size_t(share.group)], recorder.usableTb,
                                  recorder.requiredTb, arrays.reservePercent);
        }
        recorder.shares.push_back(share);
    }
}

} // namespace

RecorderAssignment AssignRecorders(const SitePlan& plan, std::span<const GroupFigures> figures,
                                   int layoutIndex, Detail detail) {
    RecorderAssignment result;
    const std::size_t groupCount = std::min(plan.groups.size(), figures.size());
    figures = figures.first(groupCount);
    Arrays arrays{.layoutIndex = layoutIndex,
                  .diskTb = plan.fields.diskTb > 0 && std::isfinite(plan.fields.diskTb)
                                ? plan.fields.diskTb
                                : 0,
                  .reservePercent = std::clamp(plan.fields.reservePercent, kReservePercentLeast,
                                               kReservePercentMost),
                  .spares = CountedSpares(layoutIndex, plan.fields.recorder.hotSpares),
                  .fixed = std::nullopt};
    result.sparesNotCounted = plan.fields.recorder.hotSpares > 0 && !TakesHotSpares(layoutIndex);
    result.totals.failuresSurvived = FailuresSurvived(layoutIndex);

    std::vector<int> askedDays;
    std::vector<PackGroup> groups;
    for (std::size_t i = 0; i < groupCount; ++i) {
        askedDays.push_back(plan.groups[i].days);
        result.groups.push_back({.askedDays = askedDays.back(), .days = std::nullopt});
        const int cameras = std::max(figures[i].cameras, 0);
        groups.push_back({.cameras = cameras,
                          .bitrate = figures[i].bitrate,
                          .milliTb = cameras > 0 ? ToMilliTb(figures[i].requiredTb) : 0});
    }

    GroupFigures reserved = TotalOf(figures);
    reserved.requiredTb = ReservedRequirement(reserved.requiredTb, arrays.reservePercent);
    RecorderLimits boundLimits = plan.fields.recorder;
    boundLimits.hotSpares = arrays.spares;
    if (plan.fields.disksPerRecorder) {
        boundLimits.bays.reset(); // the disks are fixed, the storage is no limit
    }
    const RecorderSizing sizing = SizeRecorders(reserved, layoutIndex, arrays.diskTb, boundLimits);
    result.lowerBound = sizing.fits ? sizing.recorders : 0;
    result.binding = sizing.binding;

    if (plan.fields.disksPerRecorder) {
        const int disks = std::clamp(*plan.fields.disksPerRecorder, kDisksPerRecorderLeast,
                                     kDisksPerRecorderMost);
        if (plan.fields.recorder.bays && disks > *plan.fields.recorder.bays) {
            result.problem = AssignmentProblem::DisksOverBays;
            return result;
        }
        arrays.fixed = SplitDisks(layoutIndex, disks, plan.fields.recorder.hotSpares);
        if (!arrays.fixed) {
            result.problem = AssignmentProblem::DisksTooFewForLayout;
            return result;
        }
    }
    PackLimits limits{.channels = plan.fields.recorder.channels,
                      .bandwidth = plan.fields.recorder.bandwidth,
                      .milliTb = std::nullopt};
    if (arrays.diskTb > 0 && !arrays.fixed && plan.fields.recorder.bays) {
        limits.milliTb =
            LargestHeldMilli(layoutIndex, arrays.diskTb, *plan.fields.recorder.bays - arrays.spares,
                             arrays.reservePercent);
        if (!limits.milliTb) {
            Refuse(result, BindingLimit::Bays); // not even the least array fits
            return result;
        }
    }
    if (const BindingLimit lone = LoneCameraBreaks(groups, limits); lone != BindingLimit::None) {
        Refuse(result, lone);
        return result;
    }

    Packing packing;
    if (plan.fields.recorderCount) {
        const int count =
            std::clamp(*plan.fields.recorderCount, kRecorderCountLeast, kMostRecorders);
        packing = DealCameras(groups, count, limits);
        if (!packing.fits) {
            const BindingLimit split = SplitBreaks(groups, count, limits);
            Refuse(result, split != BindingLimit::None ? split : packing.failing);
            return result;
        }
    } else {
        if (sizing.fits) {
            packing = DealOntoFewest(groups, sizing.recorders, limits);
        }
        if (!packing.fits) {
            result.problem = AssignmentProblem::TooManyRecorders;
            return result;
        }
    }

    std::vector<AssignedRecorder> recorders;
    recorders.reserve(packing.recorders.size());
    for (const RecorderLoad& load : packing.recorders) {
        std::optional<AssignedRecorder> recorder = Recorder(load, arrays);
        if (!recorder) {
            // Without the count an array would read as none, and the plan as needing no disks.
            result.problem = AssignmentProblem::ArrayTooLarge;
            return result;
        }
        recorders.push_back(std::move(*recorder));
    }
    result.fits = true;
    result.recorders = std::move(recorders);
    for (const AssignedRecorder& recorder : result.recorders) {
        result.totals.disks += recorder.arrayDisks + recorder.hotSpares;
        result.totals.hotSpares += recorder.hotSpares;
        result.totals.usableTb += recorder.usableTb;
    }
    result.totals.recorders = int(result.recorders.size());
    if (detail == Detail::TotalsOnly) {
        return result;
    }
    AddShares(packing, groupCount, askedDays, arrays, result.recorders);
    for (const AssignedRecorder& recorder : result.recorders) {
        for (const RecorderShare& share : recorder.shares) {
            std::optional<int>& days = result.groups[std::size_t(share.group)].days;
            if (share.days && (!days || *share.days < *days)) {
                days = share.days;
            }
        }
    }
    return result;
}

} // namespace sorvanta::model
