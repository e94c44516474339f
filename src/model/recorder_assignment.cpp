#include "model/recorder_assignment.h"

#include "model/array_capacity.h"
#include "model/disk_count.h"
#include "model/even_deal.h"
#include "model/recorder_classes.h"
#include "model/recorder_packing.h"
#include "model/recorder_ranges.h"
#include "model/whole_packing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace sorvanta::model {
namespace {

constexpr double kDaysPerYear = 365;
constexpr double kGbPerTb = 1000;
constexpr double kBytesPerGb = 1e9;
constexpr double kBytesPerTb = 1e12;
// The GiB a recorder counts its disks in.
constexpr double kBytesPerGib = 1024.0 * 1024 * 1024;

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

struct Arrays {
    int layoutIndex = 0;
    double diskTb = 0; // 0: no arrays
    int reservePercent = 0;
    int spares = 0;
    std::optional<FixedDisks> fixed;
};

// What the array may fill, the reserve kept free, in whole GiB.
std::int64_t UsableGib(double usableTb, int reservePercent) {
    const double bytes = usableTb * kBytesPerTb * (1 - double(reservePercent) / 100);
    return bytes > 0 ? std::int64_t(std::floor(bytes / kBytesPerGib)) : 0;
}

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
        recorder.usableGib = UsableGib(recorder.usableTb, arrays.reservePercent);
    }
    return recorder;
}

// Each channel's quota, in whole GiB: the array's usable GiB shared out in proportion to what
// each camera writes for the days it is asked to keep (each stream's for its own days where
// they are kept apart), so that every channel keeps the same part of its days, all of them
// where the array holds them; rounded down, so that the quotas never add up to more.
void SetQuotas(AssignedRecorder& recorder, std::span<const GroupFigures> figures,
               std::span<const GroupDays> asked) {
    if (recorder.usableGib <= 0) {
        return;
    }
    struct Wanted {
        double main = 0; // GiB a camera, for its days
        double sub = 0;
    };
    std::vector<Wanted> wanted(recorder.shares.size());
    double total = 0;
    for (std::size_t s = 0; s < recorder.shares.size(); ++s) {
        const RecorderShare& share = recorder.shares[s];
        const GroupFigures& group = figures[std::size_t(share.group)];
        const GroupDays& days = asked[std::size_t(share.group)];
        if (group.cameras <= 0) {
            continue;
        }
        // Rolling over together, the main stream's quota holds both streams.
        const double mainDayGb =
            days.askedSubDays ? group.dayStorageGb - group.subDayStorageGb : group.dayStorageGb;
        const double toGib = kBytesPerGb / kBytesPerGib / group.cameras;
        wanted[s].main = mainDayGb * std::max(days.askedDays, 0) * toGib;
        if (days.askedSubDays) {
            wanted[s].sub = group.subDayStorageGb * std::max(*days.askedSubDays, 0) * toGib;
        }
        total += (wanted[s].main + wanted[s].sub) * share.cameras;
    }
    const double scale = total > 0 ? double(recorder.usableGib) / total : 0;
    std::int64_t sum = 0;
    for (std::size_t s = 0; s < recorder.shares.size(); ++s) {
        RecorderShare& share = recorder.shares[s];
        share.quotaGib = std::int64_t(std::floor(wanted[s].main * scale));
        sum += *share.quotaGib * share.cameras;
        if (asked[std::size_t(share.group)].askedSubDays) {
            share.subQuotaGib = std::int64_t(std::floor(wanted[s].sub * scale));
            sum += *share.subQuotaGib * share.cameras;
        }
    }
    // The last digit of a product may round a quota up to the next whole GiB: the largest
    // gives one back until the sum is within the array.
    while (sum > recorder.usableGib) {
        std::int64_t* largest = nullptr;
        int cameras = 0;
        for (RecorderShare& share : recorder.shares) {
            for (std::optional<std::int64_t>* quota : {&share.quotaGib, &share.subQuotaGib}) {
                if (*quota && **quota > 0 && (largest == nullptr || **quota > *largest)) {
                    largest = &**quota;
                    cameras = share.cameras;
                }
            }
        }
        if (largest == nullptr) {
            break;
        }
        --*largest;
        sum -= cameras;
    }
}

// The packing's shares onto their recorders, each recorder's in the order of the groups, with
// the days its array holds of them and the quota of each camera.
void AddShares(const Packing& packing, std::span<const GroupFigures> figures,
               std::span<const GroupDays> asked, const Arrays& arrays,
               std::vector<AssignedRecorder>& recorders) {
    std::vector<std::size_t> counts(recorders.size());
    std::vector<std::size_t> firstOfGroup(figures.size() + 1);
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
    // A sub-stream kept apart for its main stream's days rolls over alike.
    const auto keptFor = [](const GroupDays& days) {
        return std::pair{days.askedDays,
                         days.askedSubDays != days.askedDays ? days.askedSubDays : std::nullopt};
    };
    for (const std::size_t i : byGroup) {
        const PackedShare& packed = packing.shares[i];
        AssignedRecorder& recorder = recorders[std::size_t(packed.recorder)];
        const GroupDays& days = asked[std::size_t(packed.group)];
        RecorderShare share{.group = packed.group,
                            .cameras = packed.cameras,
                            .requiredTb = double(packed.milliTb) / kMilliPerTb,
                            .days = std::nullopt,
                            .subDays = std::nullopt,
                            .quotaGib = std::nullopt,
                            .subQuotaGib = std::nullopt};
        if (arrays.diskTb > 0) {
            share.days = DaysHeld(days.askedDays, recorder.usableTb, recorder.requiredTb,
                                  arrays.reservePercent);
            if (days.askedSubDays) {
                share.subDays = DaysHeld(*days.askedSubDays, recorder.usableTb, recorder.requiredTb,
                                         arrays.reservePercent);
            }
        }
        // A recorder overwriting its oldest footage first keeps every channel alike: groups
        // of other days, or a sub-stream kept apart for days of its own, need quotas.
        if ((!recorder.shares.empty() &&
             keptFor(asked[std::size_t(recorder.shares.front().group)]) != keptFor(days)) ||
            keptFor(days).second) {
            recorder.needsQuotas = true;
        }
        recorder.shares.push_back(share);
    }
    for (AssignedRecorder& recorder : recorders) {
        if (recorder.needsQuotas) {
            SetQuotas(recorder, figures, asked);
        }
    }
}

// The fewest recorders of each class as SizeRecorders counts them, summed; 0 when one class
// fits no count. The limit of the class that needs the most decides.
struct Bound {
    int recorders = 0;
    BindingLimit binding = BindingLimit::None;
    std::vector<int> ofClass; // each class's own, 1 for one without cameras
};

Bound SummedBound(const std::vector<RecorderClass>& classes, std::span<const GroupFigures> figures,
                  const Arrays& arrays, const RecorderLimits& limits) {
    Bound bound;
    int most = 0;
    std::vector<GroupFigures> members;
    for (const RecorderClass& each : classes) {
        members.clear();
        for (const int g : each.members) {
            members.push_back(figures[std::size_t(g)]);
        }
        GroupFigures reserved = TotalOf(members);
        bound.ofClass.push_back(1);
        if (reserved.cameras <= 0) {
            continue;
        }
        reserved.requiredTb = ReservedRequirement(reserved.requiredTb, arrays.reservePercent);
        const RecorderSizing sizing =
            SizeRecorders(reserved, arrays.layoutIndex, arrays.diskTb, limits);
        if (!sizing.fits) {
            return {0, sizing.binding, {}};
        }
        bound.ofClass.back() = sizing.recorders;
        bound.recorders += sizing.recorders;
        if (sizing.recorders > most) {
            most = sizing.recorders;
            bound.binding = sizing.binding;
        }
    }
    bound.recorders = std::max(bound.recorders, 1);
    return bound;
}

// All of a class's cameras, as one recorder's load.
RecorderLoad LoadOf(const RecorderClass& each, std::span<const PackGroup> groups) {
    RecorderLoad load;
    for (const int g : each.members) {
        const PackGroup& group = groups[std::size_t(g)];
        load.cameras += group.cameras;
        load.bandwidth += group.cameras * group.bitrate;
        load.milliTb += group.milliTb;
    }
    return load;
}

// The recorders' place and class, by recorder.
struct RecorderOwners {
    std::vector<int> place;
    std::vector<int> ofClass;

    void Add(std::size_t recorders, int toPlace, int toClass) {
        place.insert(place.end(), recorders, toPlace);
        ofClass.insert(ofClass.end(), recorders, toClass);
    }
};

// Appends one class's packing to the site's, and its recorders' place and class to `owners`.
void Append(Packing&& part, int place, int ofClass, Packing& site, RecorderOwners& owners) {
    site.recorders.insert(site.recorders.end(), part.recorders.begin(), part.recorders.end());
    site.shares.insert(site.shares.end(), part.shares.begin(), part.shares.end());
    owners.Add(part.recorders.size(), place, ofClass);
}

} // namespace

RecorderAssignment AssignRecorders(const SitePlan& plan, std::span<const GroupFigures> figures,
                                   int layoutIndex, Detail detail, Dealing dealing) {
    RecorderAssignment result;
    const std::size_t groupCount = std::min(plan.groups.size(), figures.size());
    figures = figures.first(groupCount);
    const std::span<const CameraGroup> siteGroups(plan.groups.data(), groupCount);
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

    std::vector<PackGroup> groups;
    for (std::size_t i = 0; i < groupCount; ++i) {
        const CameraGroup& group = plan.groups[i];
        // Streams that roll over together are both kept for the longer days: one figure.
        const bool apart = group.subStream && plan.fields.streamQuotas;
        result.groups.push_back(
            {.askedDays = KeptDays(group, plan.fields.streamQuotas),
             .days = std::nullopt,
             .askedSubDays = apart ? std::optional(group.subStream->days) : std::nullopt,
             .subDays = std::nullopt});
        const int cameras = std::max(figures[i].cameras, 0);
        groups.push_back({.cameras = cameras,
                          .bitrate = IncomingBitrate(figures[i]),
                          .milliTb = cameras > 0 ? ToMilliTb(figures[i].requiredTb) : 0});
    }

    const std::optional<int>& count = plan.fields.recorderCount;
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

    // The bound. Disks fixed by hand hold what they hold: with the recorders counted too, the
    // storage is no limit and days may fall short; without, the count grows until they hold
    // every group's days.
    RecorderLimits boundLimits = plan.fields.recorder;
    boundLimits.hotSpares = arrays.spares;
    if (arrays.fixed) {
        if (count || arrays.diskTb <= 0) {
            boundLimits.bays.reset();
        } else {
            boundLimits.bays = arrays.fixed->array + arrays.fixed->spares;
            boundLimits.hotSpares = arrays.fixed->spares;
        }
    }
    const std::vector<RecorderClass> classes = ClassesOf(siteGroups, plan.fields.separateDays);
    const Bound bound = SummedBound(classes, figures, arrays, boundLimits);
    result.lowerBound = bound.recorders;
    result.binding = bound.binding;
    RecorderClass wholeSite{.place = 0, .location = {}, .members = std::vector<int>(groupCount)};
    std::iota(wholeSite.members.begin(), wholeSite.members.end(), 0);
    result.siteBound = SummedBound({wholeSite}, figures, arrays, boundLimits).recorders;
    result.placeBound =
        plan.fields.separateDays
            ? SummedBound(ClassesOf(siteGroups, false), figures, arrays, boundLimits).recorders
            : result.lowerBound;

    PackLimits limits{.channels = plan.fields.recorder.channels,
                      .bandwidth = plan.fields.recorder.bandwidth,
                      .milliTb = std::nullopt,
                      .milliHeld = std::nullopt};
    if (arrays.diskTb > 0 && !arrays.fixed && plan.fields.recorder.bays) {
        limits.milliTb =
            LargestHeldMilli(layoutIndex, arrays.diskTb, *plan.fields.recorder.bays - arrays.spares,
                             arrays.reservePercent);
        if (!limits.milliTb) {
            // Not even the least array fits. No count of recorders would mend it: where the
            // spares take the bays it needs, it is theirs to say.
            if (arrays.spares > 0 &&
                *plan.fields.recorder.bays - arrays.spares < LeastArrayDisks(layoutIndex)) {
                result.problem = AssignmentProblem::SparesFillBays;
            } else {
                Refuse(result, BindingLimit::Bays);
            }
            return result;
        }
    } else if (arrays.diskTb > 0 && arrays.fixed) {
        (count ? limits.milliHeld : limits.milliTb) = LargestHeldMilli(
            layoutIndex, arrays.diskTb, arrays.fixed->array, arrays.reservePercent);
    }
    if (const BindingLimit lone = LoneCameraBreaks(groups, limits); lone != BindingLimit::None) {
        Refuse(result, lone);
        return result;
    }

    // Arrays are counted per recorder from its requirement: the even deal may not add a
    // disk. Where the plan fixes them every recorder has the same.
    const DisksOfLoad disksOf = [&](const RecorderLoad& load) -> std::int64_t {
        if (arrays.diskTb <= 0 || arrays.fixed || load.cameras <= 0) {
            return 0;
        }
        const auto counts = CountDisks(
            layoutIndex,
            ReservedRequirement(double(load.milliTb) / kMilliPerTb, arrays.reservePercent),
            arrays.diskTb);
        // An array past the count is refused below whatever the deal: never chosen.
        return counts ? std::int64_t(counts->exact) + arrays.spares
                      : std::numeric_limits<std::int64_t>::max() / (kMostRecorders + 1);
    };
    Packing packing;
    RecorderOwners owners; // each recorder's place and class
    if (!count) {
        if (result.lowerBound == 0) {
            result.problem = AssignmentProblem::TooManyRecorders;
            return result;
        }
        for (std::size_t c = 0; c < classes.size(); ++c) {
            const RecorderClass& each = classes[c];
            Packing part = PackWholeGroups(groups, each.members, 0, limits, 0, bound.ofClass[c]);
            if (!part.fits) {
                Refuse(result, part.failing);
                return result;
            }
            if (dealing == Dealing::Even) {
                part = EvenestPacking(std::move(part), groups, each.members, limits, disksOf);
            }
            for (PackedShare& share : part.shares) {
                share.recorder += int(packing.recorders.size());
            }
            Append(std::move(part), each.place, int(c), packing, owners);
            if (packing.recorders.size() > std::size_t(kMostRecorders)) {
                result.problem = AssignmentProblem::TooManyRecorders;
                return result;
            }
        }
        if (packing.recorders.empty()) {
            packing.recorders.emplace_back(); // a site without cameras: one recorder, empty
            owners.Add(1, 0, 0);
        }
    } else {
        const int asked = std::clamp(*count, kRecorderCountLeast, kMostRecorders);
        std::vector<int> fewest;
        int needed = 0;
        for (std::size_t c = 0; c < classes.size(); ++c) {
            const Packing part = PackWholeGroups(groups, classes[c].members, 0, limits, 0,
                                                 bound.ofClass.empty() ? 1 : bound.ofClass[c]);
            fewest.push_back(part.fits ? std::max(int(part.recorders.size()), 1)
                                       : kMostRecorders + 1);
            needed += fewest.back();
        }
        if (classes.size() <= 1 && needed > asked) {
            // One place's cameras on fewer recorders than whole groups take: dealt evenly.
            packing = DealCameras(groups, asked, limits);
            if (!packing.fits) {
                const BindingLimit split = SplitBreaks(groups, asked, limits);
                Refuse(result, split != BindingLimit::None ? split : packing.failing);
                return result;
            }
            owners.Add(packing.recorders.size(), 0, 0);
        } else if (needed > asked) {
            result.problem = AssignmentProblem::CountBelowPlaces;
            result.lowerBound = std::min(needed, kMostRecorders + 1);
            return result;
        } else {
            // The recorders beyond the fewest go, one at a time, to the place loaded the most
            // per recorder (without limits, the most cameras), while it has cameras to spread.
            std::vector<int> given = fewest;
            std::vector<RecorderLoad> loads;
            for (const RecorderClass& each : classes) {
                loads.push_back(LoadOf(each, groups));
            }
            for (int extra = needed; extra < asked; ++extra) {
                std::size_t most = 0;
                double heaviest = -1;
                for (std::size_t c = 0; c < classes.size(); ++c) {
                    const double load =
                        loads[c].cameras > given[c]
                            ? std::max(ShareOfLimits(loads[c], limits), loads[c].cameras / 1e9) /
                                  given[c]
                            : -0.5;
                    if (load > heaviest) {
                        heaviest = load;
                        most = c;
                    }
                }
                ++given[most];
            }
            for (std::size_t c = 0; c < classes.size(); ++c) {
                Packing part = PackWholeGroups(groups, classes[c].members, given[c], limits,
                                               int(packing.recorders.size()));
                if (!part.fits) {
                    Refuse(result, part.failing);
                    return result;
                }
                Append(std::move(part), classes[c].place, int(c), packing, owners);
            }
            while (int(packing.recorders.size()) < asked) {
                packing.recorders.emplace_back(); // a site without cameras
                owners.Add(1, 0, 0);
            }
        }
    }
    if (dealing == Dealing::Even && count) {
        EvenDeals(packing, groups, owners.ofClass, limits, disksOf);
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
    for (std::size_t r = 0; r < result.recorders.size(); ++r) {
        AssignedRecorder& recorder = result.recorders[r];
        if (r == 0 || owners.place[r] != owners.place[r - 1]) {
            const auto of = std::find_if(classes.begin(), classes.end(), [&](const auto& each) {
                return each.place == owners.place[r];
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
    // What wears the disks is the footage written, not the stream arriving: the comparison of
    // the layouts judges the workload by it too.
    for (const PackedShare& share : packing.shares) {
        const GroupFigures& group = figures[std::size_t(share.group)];
        if (group.cameras > 0 && share.cameras > 0) {
            result.recorders[std::size_t(share.recorder)].writtenTbYear +=
                group.dayStorageGb / group.cameras * share.cameras * kDaysPerYear / kGbPerTb;
        }
    }
    if (detail == Detail::TotalsOnly) {
        return result;
    }
    AddShares(packing, figures, result.groups, arrays, result.recorders);
    const auto keepLeast = [](std::optional<int>& least, const std::optional<int>& held) {
        if (held && (!least || *held < *least)) {
            least = held;
        }
    };
    for (const AssignedRecorder& recorder : result.recorders) {
        for (const RecorderShare& share : recorder.shares) {
            GroupDays& days = result.groups[std::size_t(share.group)];
            keepLeast(days.days, share.days);
            keepLeast(days.subDays, share.subDays);
        }
    }
    return result;
}

} // namespace sorvanta::model
