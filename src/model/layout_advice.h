#pragma once

#include "model/array_risk.h"
#include "model/recorder_assignment.h"

#include <cstddef>
#include <optional>
#include <span>

namespace sorvanta::model {

// One way to build a site's arrays, as the layouts' comparison lists it.
struct LayoutOption {
    int layoutIndex = 0;
    bool withoutSpares = false; // RAID 6 without the hot spares the plan asks for
    bool fits = false;
    std::int64_t disks = 0; // to buy, spares included
    int recorders = 0;
    // Its worst array's: the highest rebuild read error risk, the most writing per disk; none
    // without arrays.
    std::optional<ArrayRisk> worst;
};

// The worst of the assignment's arrays in its layout: the highest read error risk of a rebuild
// (the largest array's), the most each disk writes a year and whether any disk writes more
// than it is rated for. None without a disk size or an array.
std::optional<ArrayRisk> WorstRisk(const RecorderAssignment& assignment, int layoutIndex,
                                   double diskTb, const DiskClass& disk);

// Why a layout is or is not one the plan can recommend.
enum class LayoutVerdict {
    Passes,
    NoFit,        // its recorders cannot be worked out
    NoArrays,     // no disk size: nothing to judge
    LosesFootage, // a failed disk loses its footage (JBOD, RAID 0)
    RiskTooHigh,  // a rebuild meets a read error kMostRebuildRiskPercent or more of the time
    OverWorkload, // its disks write more a year than they are rated for
};

LayoutVerdict Judge(const LayoutOption& option);

// The option the plan recommends: of those that pass, the fewest disks to buy, then the
// fewest recorders, then the first listed; none where none passes.
std::optional<std::size_t> Recommend(std::span<const LayoutOption> options);

} // namespace sorvanta::model
