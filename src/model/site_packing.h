#pragma once

#include "model/assignment_bounds.h"
#include "model/even_deal.h"
#include "model/recorder_classes.h"
#include "model/recorder_packing.h"

#include <span>
#include <vector>

namespace sorvanta::model {

// Why a site's cameras do not go onto recorders, where they do not.
struct Refusal {
    AssignmentProblem problem = AssignmentProblem::None;
    BindingLimit over = BindingLimit::None; // with OverLimit
};

// What one recorder takes, its storage as the plan's disks decide it; refused where not even
// a single camera fits on a recorder of its own.
struct SiteLimits {
    PackLimits limits;
    Refusal refusal;
};
SiteLimits PackLimitsFor(const PlanFields& fields, const RecorderArrays& arrays,
                         std::span<const PackGroup> groups);

// The site's cameras on recorders, class after class, with each recorder's place and class.
struct SitePacking {
    Refusal refusal;
    int neededForPlaces = 0; // with CountBelowPlaces: the fewest whole groups allow, summed
    Packing packing;
    std::vector<int> placeOf; // by recorder
    std::vector<int> classOf; // by recorder
};

// No recorder count: the fewest recorders found for each class, from its bound on, each class
// dealt evenly with `evenly` (EvenestPacking). A site without cameras has one, empty.
SitePacking PackFewest(std::span<const PackGroup> groups, std::span<const RecorderClass> classes,
                       const ClassBounds& bound, const PackLimits& limits, bool evenly,
                       const DisksOfLoad& disksOf);

// A recorder count: exactly that many, the recorders beyond what whole groups need going to
// the places loaded the most; one place's cameras on fewer than whole groups take are dealt
// evenly. With `evenly`, every group split is then dealt evenly within its class (EvenDeals).
SitePacking PackToCount(std::span<const PackGroup> groups, std::span<const RecorderClass> classes,
                        const ClassBounds& bound, int count, const PackLimits& limits, bool evenly,
                        const DisksOfLoad& disksOf);

} // namespace sorvanta::model
