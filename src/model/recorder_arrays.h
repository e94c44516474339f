#pragma once

#include "model/array_capacity.h"
#include "model/even_deal.h"
#include "model/recorder_assignment.h"

#include <optional>

namespace sorvanta::model {

// How a site's recorders build their arrays in one layout.
struct RecorderArrays {
    int layoutIndex = 0;
    double diskTb = 0; // 0: no arrays
    int reservePercent = 0;
    int spares = 0;                  // those the layout takes
    std::optional<FixedDisks> fixed; // where the plan gives 每台硬盘数
};

// The plan's disks in the layout, none fixed yet.
RecorderArrays ArraysFor(const PlanFields& fields, int layoutIndex);

// Fixes every recorder's disks where the plan gives 每台硬盘数; the problem where they do not
// go into the bays or do not make the layout's array.
AssignmentProblem FixDisks(const PlanFields& fields, RecorderArrays& arrays);

// The disks a recorder of a load needs: its array counted from its requirement, so that the
// even deal may not add a disk; none where the plan fixes them, every recorder having the same.
DisksOfLoad DisksOf(const RecorderArrays& arrays);

// A recorder of this load with its array; none when the array would need more disks than a
// count is written with.
std::optional<AssignedRecorder> RecorderOf(const RecorderLoad& load, const RecorderArrays& arrays);

} // namespace sorvanta::model
