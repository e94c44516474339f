#pragma once

#include "model/camera_group.h"
#include "model/site_plan.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace sorvanta::model {

// Some of one group's cameras on one recorder.
struct RecorderShare {
    int group = 0; // index in the plan's groups
    int cameras = 0;
    double requiredTb = 0; // their share of the group's requirement, three decimals
    // The whole days the recorder's array holds of them, of their sub-stream too where they
    // record one; none without a disk size.
    std::optional<int> days;
    std::optional<int> subDays;
    // The quota each of these channels is set to on the recorder, in the GiB a recorder counts,
    // rounded down: the main stream's (both streams' where they roll over together), and the
    // sub-stream's where the plan keeps the streams apart. The array's usable GiB shared out in
    // proportion to what each camera writes for its asked days. None where the recorder needs
    // no quotas, or without a disk size.
    std::optional<std::int64_t> quotaGib;
    std::optional<std::int64_t> subQuotaGib;
};

struct AssignedRecorder {
    int place = 0;                     // in the assignment's places
    int numberInPlace = 1;             // from 1, the recorders of each place numbered apart
    std::vector<RecorderShare> shares; // by group index
    int channels = 0;                  // cameras recorded
    double bandwidth = 0;              // incoming Mbit/s
    double requiredTb = 0;             // the sum of its shares', three decimals
    std::int64_t arrayDisks = 0;       // none without a disk size
    int hotSpares = 0;                 // those the layout takes, in the bays too
    double usableTb = 0;               // of the array
    // What the array may fill, the reserve kept free, in the GiB a recorder counts, rounded
    // down: its channels' quotas add up to no more.
    std::int64_t usableGib = 0;
    // What the recorder writes a year, TB: each group's footage (the main stream for its
    // recorded share, the sub-stream whole), before the layout's own writing.
    double writtenTbYear = 0;
    // Its groups are kept for different days, or a group's sub-stream is kept apart for days
    // of its own: each channel needs its quota.
    bool needsQuotas = false;
};

// The recorders of one place, consecutive in the assignment's list.
struct AssignedPlace {
    std::string location; // empty: the groups without a place
    int firstRecorder = 0;
    int recorders = 0;
    std::int64_t disks = 0; // every array's disks and every hot spare
};

// The least days the recorders holding a group's cameras keep them. Where the group's streams
// roll over together (PlanFields::streamQuotas off), both are kept for the longer of their
// days: the asked days are those, and the days held are both streams'.
struct GroupDays {
    int askedDays = 0;
    std::optional<int> days; // none without a disk size or without cameras
    // The same for the sub-stream, where the group records one kept under its own quota.
    std::optional<int> askedSubDays;
    std::optional<int> subDays;
};

// Why a site's cameras do not go onto recorders.
enum class AssignmentProblem {
    None,
    OverLimit,            // a recorder's limit, `over`, cannot be kept
    TooManyRecorders,     // the fewest that keep the limits are more than kMostRecorders
    DisksOverBays,        // 每台硬盘数 more than a recorder's bays
    DisksTooFewForLayout, // 每台硬盘数 less the spares, fewer than the layout's least array
    SparesFillBays,       // the bays less the spares, fewer than the layout's least array
    ArrayTooLarge,        // a recorder's array would need more than kMostCountedDisks disks
    // 录像机台数 is fewer than the places (and the days kept apart) need with whole groups:
    // `lowerBound` then holds the fewest found for each, summed.
    CountBelowPlaces,
};

// What a site's order lists.
struct AssignmentTotals {
    int recorders = 0;
    std::int64_t disks = 0; // to buy: every array's disks and every hot spare
    int hotSpares = 0;      // among them
    double usableTb = 0;
    int failuresSurvived = 0; // by each recorder's array, in the layout
};

struct RecorderAssignment {
    bool fits = false;
    AssignmentProblem problem = AssignmentProblem::None;
    // The fewest recorders were each place's cameras split evenly over that place's recorders
    // (each days' apart with separateDays), as SizeRecorders counts them with the reserve,
    // summed over the places; 0 when no count up to kMostRecorders does. The limit that
    // decides it. The search for the count starts from it, whatever the detail asked.
    int lowerBound = 0;
    // The same bound for the site as one place, and for the places without separateDays:
    // what the places and the separate days cost. Only with Detail::Full; 0 otherwise.
    int siteBound = 0;
    int placeBound = 0;
    BindingLimit binding = BindingLimit::None;
    // With OverLimit, the limit the cameras break: 路数, more cameras than the recorders
    // take; 接入带宽; 盘位, the array for the cameras and the spares.
    BindingLimit over = BindingLimit::None;
    // Empty when it does not fit; more than the bound when whole cameras need more.
    // Listed place by place, in the order the places first appear among the groups.
    std::vector<AssignedRecorder> recorders;
    std::vector<AssignedPlace> places;
    std::vector<GroupDays> groups; // in the plan's order
    AssignmentTotals totals;
    // The plan asked for hot spares and the layout has none (JBOD, RAID 0): none counted.
    bool sparesNotCounted = false;
};

// Puts the plan's cameras, whole, onto recorders, with the arrays in the given layout (any
// of the six, whatever the plan chose, so that a site can be compared across them).
// `figures` are CalculateGroup of the plan's groups, in their order. Cameras of different
// places never share a recorder (groups without a place share only with each other), nor,
// with separateDays, groups kept for different days. Within that, each group one recorder
// holds is whole on one. The plan decides:
// - no disks per recorder: every recorder's array is the exact count for its cameras'
//   requirement with the reserve, within the bays; every group keeps its days;
// - disks per recorder and no recorder count: every recorder has that many, and the count
//   grows until they hold every group's days;
// - both: exactly those, and a group may keep fewer days;
// - no recorder count: the fewest recorders found, never below the bound;
//   a recorder count: exactly that many, a recorder left empty only for want of cameras.
// Without a disk size only channels and bandwidth count and there are no arrays.
// Detail::Full gives everything, for the plan's own layout. Detail::TotalsOnly gives what a
// comparison of the layouts reads, at a fraction of the work for a large site: fits, the
// problem, lowerBound, the totals, and each recorder's array and what it writes (the layout's
// worst risk, WorstRisk). It leaves out the recorders' shares, the groups' days, siteBound
// and placeBound; and without a disk size, where no recorder has an array, the even deal,
// which moves cameras between recorders but changes no total: the recorders' channels,
// bandwidth and writing are then the packing's own deal.
// A group split over k recorders is dealt ⌊n/k⌋ or ⌈n/k⌉ cameras on each where the limits
// and the disks allow it (EvenDeals); Dealing::AsPacked leaves the packing's own deal, what
// the even deal is measured against.
enum class Detail { Full, TotalsOnly };
enum class Dealing { Even, AsPacked };
RecorderAssignment AssignRecorders(const SitePlan& plan, std::span<const GroupFigures> figures,
                                   int layoutIndex, Detail detail = Detail::Full,
                                   Dealing dealing = Dealing::Even);

} // namespace sorvanta::model
