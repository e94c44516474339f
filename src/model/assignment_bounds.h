#pragma once

#include "model/recorder_arrays.h"
#include "model/recorder_classes.h"

#include <span>
#include <vector>

namespace sorvanta::model {

// The fewest recorders of each class were its cameras split evenly over them, as
// SizeRecorders counts them with the reserve, summed: where the count search starts.
struct ClassBounds {
    int recorders = 0; // 0 when one class fits no count up to kMostRecorders
    BindingLimit binding = BindingLimit::None; // that of the class that needs the most
    std::vector<int> ofClass; // each class's own, 1 for one without cameras; empty with 0
};

// The limits a bound is counted against. Disks fixed by hand hold what they hold: with the
// recorders counted too, the storage is no limit and days may fall short; without, the count
// grows until they hold every group's days.
RecorderLimits BoundLimits(const PlanFields& fields, const RecorderArrays& arrays);

ClassBounds SummedBound(std::span<const RecorderClass> classes,
                        std::span<const GroupFigures> figures, const RecorderArrays& arrays,
                        const RecorderLimits& limits);

// What the places and the days kept apart cost, only ever worded: the bound of the site as one
// place (siteBound), and of its places with the days together (placeBound; lowerBound itself
// where the plan keeps them together).
void AddWiderBounds(RecorderAssignment& result, std::span<const CameraGroup> groups,
                    std::span<const GroupFigures> figures, const RecorderArrays& arrays,
                    const RecorderLimits& limits, bool separateDays);

} // namespace sorvanta::model
