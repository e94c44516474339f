/*
 * Works out the disk arrays of a site's recorders in one layout: ArraysFor takes the plan's disk
 * size, reserve and spares, FixDisks may then fix one disk count for every recorder, and DisksOf
 * and RecorderOf read the resulting RecorderArrays. DisksOf gives the packing each load's disk
 * cost, and RecorderOf turns a packed load into a recorder with its array, spares and usable
 * capacity. FixDisks has to run before the other two, since a fixed count replaces the count
 * worked from each load's requirement.
 */
#include "model/recorder_arrays.h"

#include "model/disk_count.h"
#include "model/recorder_ranges.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sorvanta::model {
namespace {

// Decimal TB, as disks are sold, against the binary GiB below.
constexpr double kBytesPerTb = 1e12;
// The GiB a recorder counts its disks in.
constexpr double kBytesPerGib = 1024.0 * 1024 * 1024;

// Every array within the count, the spares within theirs, on the most recorders: the disks
// to buy add up without overflowing.
static_assert((kMostCountedDisks + kHotSparesMost) * kMostRecorders <
              double(std::numeric_limits<std::int64_t>::max()));

// What the array may fill, the reserve kept free, in whole GiB.
std::int64_t UsableGib(double usableTb, int reservePercent) {
    // For example, 4 TB with a 10 % reserve is 3.6e12 bytes, 3352.7… GiB, floored to 3352.
    const double bytes = usableTb * kBytesPerTb * (1 - double(reservePercent) / 100);
    // A reserve of 100 % or an empty array leaves no bytes, and so 0 GiB.
    return bytes > 0 ? std::int64_t(std::floor(bytes / kBytesPerGib)) : 0;
}

} // namespace

RecorderArrays ArraysFor(const PlanFields& fields, int layoutIndex) {
    // A disk size that is zero, negative, NaN or infinite becomes 0, meaning no arrays.
    return {.layoutIndex = layoutIndex,
            .diskTb = fields.diskTb > 0 && std::isfinite(fields.diskTb) ? fields.diskTb : 0,
            .reservePercent =
                std::clamp(fields.reservePercent, kReservePercentLeast, kReservePercentMost),
            .spares = CountedSpares(layoutIndex, fields.recorder.hotSpares),
            .fixed = std::nullopt};
}

AssignmentProblem FixDisks(const PlanFields& fields, RecorderArrays& arrays) {
    if (!fields.disksPerRecorder) {
        return AssignmentProblem::None;
    }
    const int disks =
        std::clamp(*fields.disksPerRecorder, kDisksPerRecorderLeast, kDisksPerRecorderMost);
    // Bays left open accept any count; this refusal leaves `arrays.fixed` unset.
    if (fields.recorder.bays && disks > *fields.recorder.bays) {
        return AssignmentProblem::DisksOverBays;
    }
    arrays.fixed = SplitDisks(arrays.layoutIndex, disks, fields.recorder.hotSpares);
    return arrays.fixed ? AssignmentProblem::None : AssignmentProblem::DisksTooFewForLayout;
}

DisksOfLoad DisksOf(const RecorderArrays& arrays) {
    return [arrays](const RecorderLoad& load) -> std::int64_t {
        // A fixed count is the same on every recorder, so it costs every deal alike and counts as
        // 0.
        if (arrays.diskTb <= 0 || arrays.fixed || load.cameras <= 0) {
            return 0;
        }
        // The refusal figure is never chosen, and summed over kMostRecorders recorders it still
        // stays within 64 bits.
        const auto counts = CountDisks(
            arrays.layoutIndex,
            ReservedRequirement(double(load.milliTb) / kMilliPerTb, arrays.reservePercent),
            arrays.diskTb);
        // An array past the count is refused below whatever the deal: never chosen.
        return counts ? std::int64_t(counts->exact) + arrays.spares
                      : std::numeric_limits<std::int64_t>::max() / (kMostRecorders + 1);
    };
}

std::optional<AssignedRecorder> RecorderOf(const RecorderLoad& load, const RecorderArrays& arrays) {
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
        // A recorder without cameras and without a fixed count keeps 0 array disks here.
        recorder.usableTb =
            UsableCapacity(arrays.layoutIndex, double(recorder.arrayDisks), arrays.diskTb);
        recorder.usableGib = UsableGib(recorder.usableTb, arrays.reservePercent);
    }
    return recorder;
}

} // namespace sorvanta::model
