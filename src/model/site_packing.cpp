/*
 * Works out what one recorder may take for a site and packs the site's camera groups onto
 * recorders, either on the fewest that fit or on an exact count. PackLimitsFor starts from the
 * recorder's channel and bandwidth limits, adds a storage limit from the disk layout, and records
 * a refusal when even one camera breaks those limits. PackFewest and PackToCount then pack each
 * class's members through PackWholeGroups. Append and AddOwned add entries to placeOf and classOf
 * at the same time as recorders are added to packing.recorders, so all three stay indexed by the
 * same recorder. Share recorder numbers are counted across the whole site, not from each class.
 */
#include "model/site_packing.h"

#include "model/recorder_ranges.h"
#include "model/whole_packing.h"

#include <algorithm>

namespace sorvanta::model {
namespace {

// The refusal for the limit broken; none broken is more recorders than counted.
Refusal RefusalFor(BindingLimit limit) {
    // No broken limit means the count was too small rather than any one limit being too low.
    return {.problem = limit == BindingLimit::None ? AssignmentProblem::TooManyRecorders
                                                   : AssignmentProblem::OverLimit,
            .over = limit};
}

// The limit that a single camera breaks on a recorder of its own.
BindingLimit LoneCameraBreaks(std::span<const PackGroup> groups, const PackLimits& limits) {
    for (const PackGroup& group : groups) {
        // A group without cameras is skipped, which also keeps the division below from dividing by
        // zero.
        if (group.cameras <= 0) {
            continue;
        }
        // Only one camera's bitrate is checked here, since that camera sits on a recorder of its
        // own.
        if (!WithinBandwidth(group.bitrate, limits.bandwidth)) {
            return BindingLimit::Bandwidth;
        }
        // Cameras' requirements differ by a thousandth at most: the largest is the quotient
        // rounded up.
        const MilliTb largestCamera = (group.milliTb + group.cameras - 1) / group.cameras;
        // For example, 1003 thousandths over 10 cameras gives a largest camera of (1003 + 9) / 10
        // = 101. Only that one camera has to fit. With no storage limit this check is skipped.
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
    // The fullest recorder of an even split takes the rounded-up share: 25 cameras over 4
    // recorders puts 7 on one. Channels are checked first, then bandwidth, then bays, so the first
    // broken limit in that order is the one reported.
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

// All of a class's cameras, as one recorder's load.
RecorderLoad LoadOf(const RecorderClass& each, std::span<const PackGroup> groups) {
    RecorderLoad load;
    // Members are indexes into groups.
    for (const int g : each.members) {
        const PackGroup& group = groups[std::size_t(g)];
        load.cameras += group.cameras;
        load.bandwidth += group.cameras * group.bitrate;
        load.milliTb += group.milliTb;
    }
    return load;
}

// Recorders of one place and class, after those already there.
void AddOwned(SitePacking& site, std::size_t recorders, int place, int ofClass) {
    // Adds one place entry and one class entry for each new recorder.
    site.placeOf.insert(site.placeOf.end(), recorders, place);
    site.classOf.insert(site.classOf.end(), recorders, ofClass);
}

// Appends one class's packing, its shares already counted from the site's recorders.
void Append(Packing&& part, int place, int ofClass, SitePacking& site) {
    Packing& packing = site.packing;
    // Shares are appended unchanged, so their recorder numbers must already count from the site's
    // first recorder.
    packing.recorders.insert(packing.recorders.end(), part.recorders.begin(), part.recorders.end());
    packing.shares.insert(packing.shares.end(), part.shares.begin(), part.shares.end());
    AddOwned(site, part.recorders.size(), place, ofClass);
}

// The recorders beyond the fewest go, one at a time, to the class loaded the most per
// recorder (without limits, the most cameras), while it has cameras to spread.
std::vector<int> Spread(std::vector<int> given, int needed, int asked,
                        std::span<const PackGroup> groups, std::span<const RecorderClass> classes,
                        const PackLimits& limits) {
    std::vector<RecorderLoad> loads;
    for (const RecorderClass& each : classes) {
        loads.push_back(LoadOf(each, groups));
    }
    // Each pass hands out one extra recorder, so asked minus needed recorders are added in total.
    for (int extra = needed; extra < asked; ++extra) {
        std::size_t most = 0;
        // The start is below -0.5, so a class with no cameras left to spread can still be chosen
        // when no class has any. In that case the first such class gets the recorder.
        double heaviest = -1;
        for (std::size_t c = 0; c < classes.size(); ++c) {
            // The load is divided by the recorders the class already has. For example, a class at
            // share 2.0 on 2 recorders scores 1.0, and one at 1.5 on 1 scores 1.5. The second
            // class gets the extra recorder, drops to 0.75, and the next recorder goes to the
            // first. The camera count over 1e9 only decides when the limits give no share.
            const double load =
                loads[c].cameras > given[c]
                    ? std::max(ShareOfLimits(loads[c], limits), loads[c].cameras / 1e9) / given[c]
                    : -0.5;
            if (load > heaviest) {
                heaviest = load;
                most = c;
            }
        }
        ++given[most];
    }
    return given;
}

} // namespace

SiteLimits PackLimitsFor(const PlanFields& fields, const RecorderArrays& arrays,
                         std::span<const PackGroup> groups) {
    // Only channels and bandwidth come straight from the fields. The storage limits are filled in
    // below, depending on the disks.
    SiteLimits site{.limits = {.channels = fields.recorder.channels,
                               .bandwidth = fields.recorder.bandwidth,
                               .milliTb = std::nullopt,
                               .milliHeld = std::nullopt},
                    .refusal = {}};
    PackLimits& limits = site.limits;
    // With a disk size and no fixed array, a recorder holds the largest layout that fits its bays
    // once the spares have taken theirs.
    if (arrays.diskTb > 0 && !arrays.fixed && fields.recorder.bays) {
        limits.milliTb =
            LargestHeldMilli(arrays.layoutIndex, arrays.diskTb,
                             *fields.recorder.bays - arrays.spares, arrays.reservePercent);
        // No value means no array of this layout fits at all.
        if (!limits.milliTb) {
            // Not even the least array fits. No count of recorders would mend it: where the
            // spares take the bays it needs, it is theirs to say.
            if (arrays.spares > 0 &&
                *fields.recorder.bays - arrays.spares < LeastArrayDisks(arrays.layoutIndex)) {
                site.refusal.problem = AssignmentProblem::SparesFillBays;
            } else {
                site.refusal = RefusalFor(BindingLimit::Bays);
            }
            return site;
        }
    } else if (arrays.diskTb > 0 && arrays.fixed) {
        (fields.recorderCount ? limits.milliHeld : limits.milliTb) = LargestHeldMilli(
            arrays.layoutIndex, arrays.diskTb, arrays.fixed->array, arrays.reservePercent);
    }
    // With a recorder count and a fixed array, the capacity goes into milliHeld rather than
    // milliTb. LoneCameraBreaks and SplitBreaks read only milliTb, so they do not check that
    // capacity. The refusal is recorded, but the limits are still returned.
    if (const BindingLimit lone = LoneCameraBreaks(groups, limits); lone != BindingLimit::None) {
        site.refusal = RefusalFor(lone);
    }
    return site;
}

SitePacking PackFewest(std::span<const PackGroup> groups, std::span<const RecorderClass> classes,
                       const ClassBounds& bound, const PackLimits& limits, bool evenly,
                       const DisksOfLoad& disksOf) {
    SitePacking site;
    // A bound of no recorders is refused before any packing is done.
    if (bound.recorders == 0) {
        site.refusal.problem = AssignmentProblem::TooManyRecorders;
        return site;
    }
    for (std::size_t c = 0; c < classes.size(); ++c) {
        const RecorderClass& each = classes[c];
        // Zero recorders asks PackWholeGroups for the fewest, starting its search at the class's
        // bound. Shares are numbered from zero here and shifted just below.
        Packing part = PackWholeGroups(groups, each.members, 0, limits, 0, bound.ofClass[c]);
        if (!part.fits) {
            site.refusal = RefusalFor(part.failing);
            return site;
        }
        if (evenly) {
            part = EvenestPacking(std::move(part), groups, each.members, limits, disksOf);
        }
        for (PackedShare& share : part.shares) {
            // For example, when the classes before have three recorders, this class's recorder 0
            // becomes recorder 3.
            share.recorder += int(site.packing.recorders.size());
        }
        Append(std::move(part), each.place, int(c), site);
        // The total is checked after each class, so packing stops at the first class that takes
        // the site past the most recorders.
        if (site.packing.recorders.size() > std::size_t(kMostRecorders)) {
            site.refusal.problem = AssignmentProblem::TooManyRecorders;
            return site;
        }
    }
    if (site.packing.recorders.empty()) {
        // A site without cameras still gets one recorder, at place 0 and class 0.
        site.packing.recorders.emplace_back(); // a site without cameras: one recorder, empty
        AddOwned(site, 1, 0, 0);
    }
    return site;
}

SitePacking PackToCount(std::span<const PackGroup> groups, std::span<const RecorderClass> classes,
                        const ClassBounds& bound, int count, const PackLimits& limits, bool evenly,
                        const DisksOfLoad& disksOf) {
    SitePacking site;
    // A count outside the allowed range is moved to the nearest end.
    const int asked = std::clamp(count, kRecorderCountLeast, kMostRecorders);
    std::vector<int> fewest;
    int needed = 0;
    for (std::size_t c = 0; c < classes.size(); ++c) {
        const Packing part = PackWholeGroups(groups, classes[c].members, 0, limits, 0,
                                             bound.ofClass.empty() ? 1 : bound.ofClass[c]);
        // A class that does not fit counts as one more than the most recorders, so needed exceeds
        // any count asked. Every class counts at least one recorder.
        fewest.push_back(part.fits ? std::max(int(part.recorders.size()), 1) : kMostRecorders + 1);
        needed += fewest.back();
    }
    // With at most one class, the cameras may be split across recorders, so the asked count can be
    // met by dealing them.
    if (classes.size() <= 1 && needed > asked) {
        // One place's cameras on fewer recorders than whole groups take: dealt evenly.
        site.packing = DealCameras(groups, asked, limits);
        if (!site.packing.fits) {
            // The limit that even an even split breaks is reported in preference to the one
            // DealCameras found.
            const BindingLimit split = SplitBreaks(groups, asked, limits);
            site.refusal = RefusalFor(split != BindingLimit::None ? split : site.packing.failing);
            return site;
        }
        AddOwned(site, site.packing.recorders.size(), 0, 0);
    } else if (needed > asked) {
        site.refusal.problem = AssignmentProblem::CountBelowPlaces;
        site.neededForPlaces = std::min(needed, kMostRecorders + 1);
        return site;
    } else {
        const std::vector<int> given = Spread(fewest, needed, asked, groups, classes, limits);
        for (std::size_t c = 0; c < classes.size(); ++c) {
            // Each class gets exactly its given count. Numbering starts after the recorders
            // already appended, so no shift is needed here.
            Packing part = PackWholeGroups(groups, classes[c].members, given[c], limits,
                                           int(site.packing.recorders.size()));
            if (!part.fits) {
                site.refusal = RefusalFor(part.failing);
                return site;
            }
            Append(std::move(part), classes[c].place, int(c), site);
        }
        // Any recorders still missing from the asked count are added empty, at place 0 and class
        // 0.
        while (int(site.packing.recorders.size()) < asked) {
            site.packing.recorders.emplace_back(); // a site without cameras
            AddOwned(site, 1, 0, 0);
        }
    }
    if (evenly) {
        // Evenness is applied after all classes are placed. classOf keeps each deal within its
        // class.
        EvenDeals(site.packing, groups, site.classOf, limits, disksOf);
    }
    return site;
}

} // namespace sorvanta::model
