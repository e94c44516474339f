/*
 * Counts the fewest recorders a plan could need, where the count search starts. BoundLimits fits
 * the plan's recorder limits to disks fixed by hand. SummedBound totals each class's groups, adds
 * the reserve to their required capacity and sizes recorders for that total with SizeRecorders,
 * summing the counts. AddWiderBounds runs SummedBound again over the whole site as one class, and
 * over the places with the days together.
 */
#include "model/assignment_bounds.h"

#include <algorithm>
#include <numeric>

namespace sorvanta::model {

RecorderLimits BoundLimits(const PlanFields& fields, const RecorderArrays& arrays) {
    RecorderLimits limits = fields.recorder;
    limits.hotSpares = arrays.spares;
    if (arrays.fixed) {
        // Bays are cleared either when the recorder count is fixed as well or when there is no
        // disk size. Otherwise a recorder's bays are exactly the fixed array plus its spares.
        if (fields.recorderCount || arrays.diskTb <= 0) {
            limits.bays.reset();
        } else {
            limits.bays = arrays.fixed->array + arrays.fixed->spares;
            limits.hotSpares = arrays.fixed->spares;
        }
    }
    return limits;
}

ClassBounds SummedBound(std::span<const RecorderClass> classes,
                        std::span<const GroupFigures> figures, const RecorderArrays& arrays,
                        const RecorderLimits& limits) {
    ClassBounds bound;
    int most = 0;
    std::vector<GroupFigures> members;
    for (const RecorderClass& each : classes) {
        members.clear();
        for (const int g : each.members) {
            members.push_back(figures[std::size_t(g)]);
        }
        GroupFigures reserved = TotalOf(members);
        // The placeholder is pushed before the camera check, so a class without cameras shows 1 in
        // ofClass but adds nothing to the sum.
        bound.ofClass.push_back(1);
        if (reserved.cameras <= 0) {
            continue;
        }
        // The reserve applies to the class's total: 9 TB with a 10% reserve becomes 10 TB.
        reserved.requiredTb = ReservedRequirement(reserved.requiredTb, arrays.reservePercent);
        const RecorderSizing sizing =
            SizeRecorders(reserved, arrays.layoutIndex, arrays.diskTb, limits);
        if (!sizing.fits) {
            // The first class that fits no count ends the whole bound: 0 recorders, that class's
            // binding limit, and no per-class counts.
            return {0, sizing.binding, {}};
        }
        bound.ofClass.back() = sizing.recorders;
        bound.recorders += sizing.recorders;
        // A strict comparison keeps the binding limit of the first class among those needing
        // equally many.
        if (sizing.recorders > most) {
            most = sizing.recorders;
            bound.binding = sizing.binding;
        }
    }
    // At least one recorder, even when no class has cameras.
    bound.recorders = std::max(bound.recorders, 1);
    return bound;
}

void AddWiderBounds(RecorderAssignment& result, std::span<const CameraGroup> groups,
                    std::span<const GroupFigures> figures, const RecorderArrays& arrays,
                    const RecorderLimits& limits, bool separateDays) {
    // Every group index from 0 up, in a single class at place 0.
    RecorderClass wholeSite{.place = 0, .location = {}, .members = std::vector<int>(groups.size())};
    std::iota(wholeSite.members.begin(), wholeSite.members.end(), 0);
    result.siteBound = SummedBound({&wholeSite, 1}, figures, arrays, limits).recorders;
    // The second sizing runs only when the days are kept apart; otherwise the result's lowerBound,
    // which must already be set, is copied.
    result.placeBound =
        separateDays ? SummedBound(ClassesOf(groups, false), figures, arrays, limits).recorders
                     : result.lowerBound;
}

} // namespace sorvanta::model
