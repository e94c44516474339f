#include "model/recorder_assignment.h"

#include "model/assignment_bounds.h"
#include "model/recorder_arrays.h"
#include "model/recorder_classes.h"
#include "model/recorder_shares.h"
#include "model/site_packing.h"

#include <algorithm>

namespace sorvanta::model {
namespace {

constexpr double kDaysPerYear = 365;
constexpr double kGbPerTb = 1000;

// Each group's asked days, in the plan's order; what its recorders hold comes with the shares.
std::vector<GroupDays> AskedDays(std::span<const CameraGroup> groups, bool streamQuotas) {
    std::vector<GroupDays> asked;
    asked.reserve(groups.size());
    for (const CameraGroup& group : groups) {
        // Streams that roll over together are both kept for the longer days: one figure.
        const bool apart = group.subStream && streamQuotas;
        asked.push_back(
            {.askedDays = KeptDays(group, streamQuotas),
             .days = std::nullopt,
             .askedSubDays = apart ? std::optional(group.subStream->days) : std::nullopt,
             .subDays = std::nullopt});
    }
    return asked;
}

// The groups as the packing sees them.
std::vector<PackGroup> PackGroupsOf(std::span<const GroupFigures> figures) {
    std::vector<PackGroup> groups;
    groups.reserve(figures.size());
    for (const GroupFigures& group : figures) {
        const int cameras = std::max(group.cameras, 0);
        groups.push_back({.cameras = cameras,
                          .bitrate = IncomingBitrate(group),
                          .milliTb = cameras > 0 ? ToMilliTb(group.requiredTb) : 0});
    }
    return groups;
}

// What any layout's assignment starts from: the groups' asked days, and what the layout itself
// decides.
RecorderAssignment Started(const SitePlan& plan, std::span<const CameraGroup> groups,
                           int layoutIndex) {
    RecorderAssignment result;
    result.sparesNotCounted = plan.fields.recorder.hotSpares > 0 && !TakesHotSpares(layoutIndex);
    result.totals.failuresSurvived = FailuresSurvived(layoutIndex);
    result.groups = AskedDays(groups, plan.fields.streamQuotas);
    return result;
}

// True, with the refusal in `result`, where there is one.
bool Refused(RecorderAssignment& result, const Refusal& refusal) {
    result.problem = refusal.problem;
    result.over = refusal.over;
    return refusal.problem != AssignmentProblem::None;
}

// The same for the packing's refusal; the count below the places says how many they need.
bool Refused(RecorderAssignment& result, const SitePacking& site) {
    if (site.refusal.problem == AssignmentProblem::CountBelowPlaces) {
        result.lowerBound = site.neededForPlaces;
    }
    return Refused(result, site.refusal);
}

// The bound the count search starts from, in `result` with the limit that decides it; with
// Detail::Full, what the places and the days kept apart cost beside it.
ClassBounds AddBounds(RecorderAssignment& result, std::span<const RecorderClass> classes,
                      std::span<const CameraGroup> groups, std::span<const GroupFigures> figures,
                      const PlanFields& fields, const RecorderArrays& arrays, Detail detail) {
    const RecorderLimits limits = BoundLimits(fields, arrays);
    ClassBounds bound = SummedBound(classes, figures, arrays, limits);
    result.lowerBound = bound.recorders;
    result.binding = bound.binding;
    if (detail == Detail::Full) {
        AddWiderBounds(result, groups, figures, arrays, limits, fields.separateDays);
    }
    return bound;
}

// The packing's recorders with their arrays, place by place, and the totals: it fits. False,
// with ArrayTooLarge and nothing added, where an array would need more disks than a count is
// written with: without the count it would read as none, and the plan as needing no disks.
bool AddRecorders(RecorderAssignment& result, const SitePacking& site, const RecorderArrays& arrays,
                  std::span<const RecorderClass> classes) {
    std::vector<AssignedRecorder> recorders;
    recorders.reserve(site.packing.recorders.size());
    for (const RecorderLoad& load : site.packing.recorders) {
        std::optional<AssignedRecorder> recorder = RecorderOf(load, arrays);
        if (!recorder) {
            result.problem = AssignmentProblem::ArrayTooLarge;
            return false;
        }
        recorders.push_back(std::move(*recorder));
    }
    result.fits = true;
    result.recorders = std::move(recorders);
    for (std::size_t r = 0; r < result.recorders.size(); ++r) {
        AssignedRecorder& recorder = result.recorders[r];
        if (r == 0 || site.placeOf[r] != site.placeOf[r - 1]) {
            const auto of = std::find_if(classes.begin(), classes.end(), [&](const auto& each) {
                return each.place == site.placeOf[r];
            });
            result.places.push_back({.location = of != classes.end() ? of->location : "",
                                     .firstRecorder = int(r),
                                     .recorders = 0,
                                     .disks = 0});
        }
        AssignedPlace& place = result.places.back();
        recorder.place = int(result.places.size()) - 1;
        recorder.numberInPlace = int(r) - place.firstRecorder + 1;
        ++place.recorders;
        place.disks += recorder.arrayDisks + recorder.hotSpares;
        result.totals.disks += recorder.arrayDisks + recorder.hotSpares;
        result.totals.hotSpares += recorder.hotSpares;
        result.totals.usableTb += recorder.usableTb;
    }
    result.totals.recorders = int(result.recorders.size());
    return true;
}

// What wears the disks is the footage written, not the stream arriving: the comparison of
// the layouts judges the workload by it too.
void AddWritten(std::vector<AssignedRecorder>& recorders, const Packing& packing,
                std::span<const GroupFigures> figures) {
    for (const PackedShare& share : packing.shares) {
        const GroupFigures& group = figures[std::size_t(share.group)];
        if (group.cameras > 0 && share.cameras > 0) {
            recorders[std::size_t(share.recorder)].writtenTbYear +=
                group.dayStorageGb / group.cameras * share.cameras * kDaysPerYear / kGbPerTb;
        }
    }
}

} // namespace

RecorderAssignment AssignRecorders(const SitePlan& plan, std::span<const GroupFigures> figures,
                                   int layoutIndex, Detail detail, Dealing dealing) {
    const std::size_t groupCount = std::min(plan.groups.size(), figures.size());
    figures = figures.first(groupCount);
    const std::span<const CameraGroup> siteGroups(plan.groups.data(), groupCount);
    const PlanFields& fields = plan.fields;
    RecorderAssignment result = Started(plan, siteGroups, layoutIndex);
    RecorderArrays arrays = ArraysFor(fields, layoutIndex);
    if (Refused(result, {.problem = FixDisks(fields, arrays), .over = BindingLimit::None})) {
        return result;
    }
    const std::vector<RecorderClass> classes = ClassesOf(siteGroups, fields.separateDays);
    const ClassBounds bound =
        AddBounds(result, classes, siteGroups, figures, fields, arrays, detail);
    const std::vector<PackGroup> groups = PackGroupsOf(figures);
    const SiteLimits limits = PackLimitsFor(fields, arrays, groups);
    if (Refused(result, limits.refusal)) {
        return result;
    }
    // Without arrays the even deal moves cameras but changes no total: the totals skip it.
    const bool evenly = dealing == Dealing::Even && (detail == Detail::Full || arrays.diskTb > 0);
    const SitePacking site =
        fields.recorderCount
            ? PackToCount(groups, classes, bound, *fields.recorderCount, limits.limits, evenly,
                          DisksOf(arrays))
            : PackFewest(groups, classes, bound, limits.limits, evenly, DisksOf(arrays));
    if (Refused(result, site) || !AddRecorders(result, site, arrays, classes)) {
        return result;
    }
    AddWritten(result.recorders, site.packing, figures);
    if (detail == Detail::Full) {
        AddShares(site.packing, figures, result.groups, arrays, result.recorders);
        KeepLeastDays(result.recorders, result.groups);
    }
    return result;
}

} // namespace sorvanta::model
