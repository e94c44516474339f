/*
 * Evens out how a split group's cameras are dealt over its recorders, so that its shares differ by
 * at most one camera, without breaking the recorders' limits or raising their disk count. An
 * Evening indexes a packing's shares by group and by recorder. Each attempt on a group logs every
 * share and recorder it changes in an undo record, so a refused attempt is rolled back whole.
 * Where a recorder lacks room, whole groups held in one share are first moved to another recorder
 * of its class. EvenDeals repeats this over all groups for a few passes, and EvenestPacking also
 * tries a fresh whole-group packing and keeps whichever is evener at no more disks.
 */
#include "model/even_deal.h"

#include "model/whole_packing.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

namespace sorvanta::model {
namespace {

// The most whole groups moved aside for one group's even deal: a few make the room where
// there is any, and a large site stays quick.
constexpr int kMostMoves = 16;

// The most a run of `cameras` of the group's cameras requires, wherever the run begins:
// ceil(milli × cameras / all).
MilliTb MostUpTo(const PackGroup& group, int cameras) {
    const MilliTb all = group.cameras;
    const MilliTb floor = RequiredUpTo(group, cameras);
    // One is added when milliTb × cameras leaves a remainder over all, taken as (milliTb mod all)
    // × cameras mod all so the full product is never formed. Example: milliTb 1000, all 3, cameras
    // 2 gives 1 × 2 mod 3 = 2, so one more.
    return floor + (group.milliTb % all * cameras % all != 0 ? 1 : 0);
}

// Works on the packing in place; sharesOf_ and onRecorder_ are kept in step with every move so
// later lookups see the current placement.
class Evening {
public:
    Evening(Packing& packing, std::span<const PackGroup> groups, std::span<const int> classOf,
            const PackLimits& limits, const DisksOfLoad& disksOf)
        : packing_(packing), groups_(groups), classOf_(classOf), limits_(limits), disksOf_(disksOf),
          sharesOf_(groups.size()), onRecorder_(packing.recorders.size()) {
        // Both indexes hold positions in packing.shares, not copies, so edits to a share are seen
        // through either.
        for (std::size_t s = 0; s < packing.shares.size(); ++s) {
            const PackedShare& share = packing.shares[s];
            sharesOf_[std::size_t(share.group)].push_back(s);
            onRecorder_[std::size_t(share.recorder)].push_back(s);
        }
        for (std::size_t r = 0; r < packing.recorders.size(); ++r) {
            const std::size_t c = std::size_t(classOf_[r]);
            // Classes are indexes, so ofClass_ grows to the highest class met; a class with no
            // recorder stays an empty list.
            if (c >= ofClass_.size()) {
                ofClass_.resize(c + 1);
            }
            ofClass_[c].push_back(r);
        }
    }

    // True when it changed the group's deal.
    bool Even(int g) {
        const std::vector<std::size_t>& shares = sharesOf_[std::size_t(g)];
        // A group in one share has nothing to deal, and an even group is left as it is.
        if (shares.size() < 2 || IsEven(g)) {
            return false;
        }
        // Moving whole groups aside only where it gives the even deal; otherwise as even as
        // the room as it is allows.
        for (const bool moves : {true, false}) {
            // Each try starts a fresh undo record, so Revert only undoes this try's changes.
            saved_ = {};
            std::vector<int> before;
            for (const std::size_t s : shares) {
                before.push_back(packing_.shares[s].cameras);
            }
            if (Deal(g, moves)) {
                // A try that succeeds is counted as a change only if some share of g now holds a
                // different number of cameras.
                return !saved_.recorders.empty() &&
                       !std::equal(shares.begin(), shares.end(), before.begin(),
                                   [&](std::size_t s, int cameras) {
                                       return packing_.shares[s].cameras == cameras;
                                   });
            }
            Revert();
        }
        return false;
    }

private:
    // The undo record: shares as they were before each change, and for each recorder touched its
    // load, its list of shares and its disk count.
    struct Saved {
        std::vector<std::pair<std::size_t, PackedShare>> shares;
        std::vector<std::size_t> recorders;
        std::vector<RecorderLoad> loads;
        std::vector<std::vector<std::size_t>> held;
        std::vector<std::int64_t> disks;
    };

    // A limit that is not set bounds nothing.
    bool Fits(const RecorderLoad& load) const {
        return (!limits_.channels || load.cameras <= *limits_.channels) &&
               WithinBandwidth(load.bandwidth, limits_.bandwidth) &&
               (!limits_.milliTb || load.milliTb <= *limits_.milliTb);
    }

    const PackGroup& GroupOf(std::size_t share) const {
        return groups_[std::size_t(packing_.shares[share].group)];
    }

    // The recorder's load without one of its shares (none: with all of them).
    RecorderLoad LoadWithout(std::size_t recorder, std::optional<std::size_t> left) const {
        RecorderLoad load;
        // lastShare is not summed from shares, so it is carried over from the recorder as it
        // stands.
        load.lastShare = packing_.recorders[recorder].lastShare;
        for (const std::size_t s : onRecorder_[recorder]) {
            if (s == left) {
                continue;
            }
            const PackedShare& share = packing_.shares[s];
            load.cameras += share.cameras;
            load.bandwidth += share.cameras * GroupOf(s).bitrate;
            load.milliTb += share.milliTb;
        }
        return load;
    }

    // Storage is added as MostUpTo, the most any run of that many cameras can require, so a count
    // that fits here fits wherever the group's run is later placed.
    static RecorderLoad With(RecorderLoad load, const PackGroup& group, int cameras) {
        load.cameras += cameras;
        load.bandwidth += cameras * group.bitrate;
        load.milliTb += MostUpTo(group, cameras);
        return load;
    }

    // The most of the group's cameras a recorder of this load takes, wherever their run lies.
    int Cap(const RecorderLoad& base, const PackGroup& group) const {
        int fitting = 0;
        int over = group.cameras + 1;
        // Binary search keeps `fitting` a count that fits and `over` one that does not, starting
        // from 0 and one past the group's cameras. It relies on a larger count never fitting where
        // a smaller one does not.
        while (over - fitting > 1) {
            const int middle = fitting + (over - fitting) / 2;
            (Fits(With(base, group, middle)) ? fitting : over) = middle;
        }
        return fitting;
    }

    bool IsEven(int g) const {
        const std::vector<std::size_t>& shares = sharesOf_[std::size_t(g)];
        const int cameras = groups_[std::size_t(g)].cameras;
        // Example: 10 cameras in 3 shares gives least 3 and most 4, so 3, 3, 4 is even and 2, 4, 4
        // is not.
        const int least = cameras / int(shares.size());
        const int most = least + (cameras % int(shares.size()) != 0 ? 1 : 0);
        return std::all_of(shares.begin(), shares.end(), [&](std::size_t s) {
            return packing_.shares[s].cameras >= least && packing_.shares[s].cameras <= most;
        });
    }

    // The group's cameras over its recorders as evenly as their room allows: filled level,
    // the least room first, so that those with the most take the larger shares. None when
    // the room no longer takes them all.
    std::optional<std::vector<int>> Targets(int g) const {
        const std::vector<std::size_t>& shares = sharesOf_[std::size_t(g)];
        const PackGroup& group = groups_[std::size_t(g)];
        std::vector<int> caps;
        for (const std::size_t s : shares) {
            const std::size_t r = std::size_t(packing_.shares[s].recorder);
            caps.push_back(Cap(LoadWithout(r, s), group));
        }
        std::vector<std::size_t> order(shares.size());
        std::iota(order.begin(), order.end(), std::size_t(0));
        // Ascending by room, so that the integer division below leaves the remainder to the
        // recorders dealt last, which have the most room.
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return caps[a] < caps[b]; });
        std::vector<int> targets(shares.size());
        int left = group.cameras;
        int recorders = int(shares.size());
        // Each takes its fair part of what is left, capped by its room. Example: caps 2, 5, 5 and
        // 10 cameras give min(2, 10/3) = 2, then min(5, 8/2) = 4, then min(5, 4/1) = 4.
        for (const std::size_t i : order) {
            targets[i] = std::min(caps[i], left / recorders);
            left -= targets[i];
            --recorders;
        }
        // Cameras left over mean the caps together hold fewer than the group has.
        if (left != 0) {
            return std::nullopt;
        }
        return targets;
    }

    // Only the first touch in a try is saved, so the record keeps the state from before any
    // change.
    void Touch(std::size_t recorder) {
        if (std::find(saved_.recorders.begin(), saved_.recorders.end(), recorder) !=
            saved_.recorders.end()) {
            return;
        }
        saved_.recorders.push_back(recorder);
        saved_.loads.push_back(packing_.recorders[recorder]);
        saved_.held.push_back(onRecorder_[recorder]);
        saved_.disks.push_back(disksOf_(packing_.recorders[recorder]));
    }

    void SaveShare(std::size_t share) { saved_.shares.emplace_back(share, packing_.shares[share]); }

    void Revert() {
        // Restored newest first, so a share saved twice (once by Move, once by Deal) ends with its
        // earliest value.
        for (auto at = saved_.shares.rbegin(); at != saved_.shares.rend(); ++at) {
            packing_.shares[at->first] = at->second;
        }
        for (std::size_t i = 0; i < saved_.recorders.size(); ++i) {
            packing_.recorders[saved_.recorders[i]] = saved_.loads[i];
            onRecorder_[saved_.recorders[i]] = saved_.held[i];
        }
        saved_ = {};
    }

    // Moves a whole group's share to another recorder.
    void Move(std::size_t share, std::size_t to) {
        const std::size_t from = std::size_t(packing_.shares[share].recorder);
        Touch(from);
        Touch(to);
        SaveShare(share);
        packing_.shares[share].recorder = int(to);
        std::erase(onRecorder_[from], share);
        onRecorder_[to].push_back(share);
        // Both loads are summed again from their shares rather than adjusted.
        packing_.recorders[from] = LoadWithout(from, std::nullopt);
        packing_.recorders[to] = LoadWithout(to, std::nullopt);
    }

    // Moves one whole group off a recorder whose share of g falls short of the even deal, to
    // the recorder of its class left with the most room once g is dealt evenly. False when
    // none can go.
    bool MakeRoom(int g, const std::vector<int>& targets) {
        const std::vector<std::size_t>& shares = sharesOf_[std::size_t(g)];
        const PackGroup& group = groups_[std::size_t(g)];
        const int cameras = group.cameras;
        const int least = cameras / int(shares.size());
        const int most = least + (cameras % int(shares.size()) != 0 ? 1 : 0);
        // Shares whose target falls below the even least, the shortest first.
        std::vector<std::size_t> shortOf;
        for (std::size_t i = 0; i < shares.size(); ++i) {
            if (targets[i] < least) {
                shortOf.push_back(i);
            }
        }
        std::stable_sort(shortOf.begin(), shortOf.end(),
                         [&](std::size_t a, std::size_t b) { return targets[a] < targets[b]; });
        for (const std::size_t i : shortOf) {
            const std::size_t r = std::size_t(packing_.shares[shares[i]].recorder);
            for (const std::size_t s : onRecorder_[r]) {
                const PackedShare& whole = packing_.shares[s];
                // Only groups held whole on one recorder are moved, so no other group's split is
                // disturbed.
                if (whole.group == g || sharesOf_[std::size_t(whole.group)].size() != 1) {
                    continue;
                }
                std::optional<std::size_t> best;
                double roomiest = 0;
                for (const std::size_t y : ofClass_[std::size_t(classOf_[r])]) {
                    if (y == r) {
                        continue;
                    }
                    const auto ofG =
                        std::find_if(onRecorder_[y].begin(), onRecorder_[y].end(),
                                     [&](std::size_t t) { return packing_.shares[t].group == g; });
                    // A recorder that also holds g is judged with its share of g at the largest
                    // even count, so that the move does not take the room g needs.
                    RecorderLoad load = ofG != onRecorder_[y].end()
                                            ? With(LoadWithout(y, *ofG), group, most)
                                            : packing_.recorders[y];
                    load.cameras += whole.cameras;
                    load.bandwidth += whole.cameras * GroupOf(s).bitrate;
                    load.milliTb += whole.milliTb;
                    if (!Fits(load)) {
                        continue;
                    }
                    // Among the recorders that fit, the one ShareOfLimits rates lowest is chosen.
                    const double used = ShareOfLimits(load, limits_);
                    if (!best || used < roomiest) {
                        best = y;
                        roomiest = used;
                    }
                }
                if (best) {
                    // One move per call; Deal recomputes the targets after it.
                    Move(s, *best);
                    return true;
                }
            }
        }
        return false;
    }

    // Deals g over its recorders by the targets, whole groups moved aside first with `moves`
    // (then only where that reaches the even deal). False when a limit or the disks refuse it.
    bool Deal(int g, bool moves) {
        std::optional<std::vector<int>> targets;
        // With moves, the loop ends only at an even deal, and after kMostMoves moves or once no
        // group can move it gives up.
        for (int moved = 0;; ++moved) {
            targets = Targets(g);
            if (!targets) {
                return false;
            }
            const std::vector<std::size_t>& shares = sharesOf_[std::size_t(g)];
            const int least = groups_[std::size_t(g)].cameras / int(shares.size());
            const bool even =
                std::all_of(targets->begin(), targets->end(), [&](int t) { return t >= least; });
            if (even || !moves) {
                break;
            }
            if (moved == kMostMoves || !MakeRoom(g, *targets)) {
                return false;
            }
        }
        const std::vector<std::size_t>& shares = sharesOf_[std::size_t(g)];
        const PackGroup& group = groups_[std::size_t(g)];
        // The group's cameras are laid out as consecutive runs, one per share. Example: targets 3,
        // 3, 4 give runs 0 to 3, 3 to 6 and 6 to 10. Each run's storage is the difference of
        // RequiredUpTo at its ends, so the shares' storage adds up to the whole group's.
        int from = 0;
        for (std::size_t i = 0; i < shares.size(); ++i) {
            PackedShare& share = packing_.shares[shares[i]];
            Touch(std::size_t(share.recorder));
            SaveShare(shares[i]);
            const int to = from + (*targets)[i];
            share.cameras = (*targets)[i];
            share.milliTb = RequiredUpTo(group, to) - RequiredUpTo(group, from);
            from = to;
        }
        for (const std::size_t s : shares) {
            const std::size_t r = std::size_t(packing_.shares[s].recorder);
            packing_.recorders[r] = LoadWithout(r, std::nullopt);
            // Checked again on the real run storage; a refusal here is undone by the caller's
            // Revert.
            if (!Fits(packing_.recorders[r])) {
                return false;
            }
        }
        // Disks are compared over every recorder touched, including those that took moved groups,
        // and a deal needing more disks is refused.
        std::int64_t before = 0;
        std::int64_t after = 0;
        for (std::size_t i = 0; i < saved_.recorders.size(); ++i) {
            before += saved_.disks[i];
            after += disksOf_(packing_.recorders[saved_.recorders[i]]);
        }
        return after <= before;
    }

    Packing& packing_;
    std::span<const PackGroup> groups_;
    std::span<const int> classOf_;
    const PackLimits& limits_;
    const DisksOfLoad& disksOf_;
    std::vector<std::vector<std::size_t>> sharesOf_;   // by group
    std::vector<std::vector<std::size_t>> onRecorder_; // by recorder
    std::vector<std::vector<std::size_t>> ofClass_;    // the recorders of each class
    Saved saved_;
};

} // namespace

void EvenDeals(Packing& packing, std::span<const PackGroup> groups, std::span<const int> classOf,
               const PackLimits& limits, const DisksOfLoad& disksOf) {
    // A split needs at least two recorders.
    if (packing.recorders.size() < 2) {
        return;
    }
    Evening evening(packing, groups, classOf, limits, disksOf);
    // A group evened frees room beside another dealt before it: a few passes, while one
    // changes.
    constexpr int kPasses = 4;
    bool changed = true;
    for (int pass = 0; pass < kPasses && changed; ++pass) {
        changed = false;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            // Even is called before the `||`, so each group is tried on every pass even after
            // another changed.
            changed = evening.Even(int(g)) || changed;
        }
    }
}

int UnevenGroups(const Packing& packing, std::span<const PackGroup> groups) {
    // Minus one marks a group with no share yet; such a group counts as even, since its range is
    // zero.
    std::vector<std::pair<int, int>> range(groups.size(), {-1, -1}); // fewest, most
    for (const PackedShare& share : packing.shares) {
        auto& [fewest, most] = range[std::size_t(share.group)];
        fewest = fewest < 0 ? share.cameras : std::min(fewest, share.cameras);
        most = std::max(most, share.cameras);
    }
    // Uneven when a group's largest and smallest shares differ by more than one camera, e.g. 2 and
    // 5.
    return int(std::count_if(range.begin(), range.end(),
                             [](const auto& each) { return each.second - each.first > 1; }));
}

Packing EvenestPacking(Packing packed, std::span<const PackGroup> groups,
                       std::span<const int> members, const PackLimits& limits,
                       const DisksOfLoad& disksOf) {
    // All recorders are given one class, so whole groups may move between any of them.
    const std::vector<int> oneClass(packed.recorders.size(), 0);
    EvenDeals(packed, groups, oneClass, limits, disksOf);
    const int uneven = UnevenGroups(packed, groups);
    if (uneven == 0) {
        return packed;
    }
    // A packing from scratch with the same number of recorders, kept only if it passes each check
    // below.
    Packing anew = PackWholeGroups(groups, members, int(packed.recorders.size()), limits);
    if (!anew.fits || anew.recorders.size() != packed.recorders.size()) {
        return packed;
    }
    EvenDeals(anew, groups, oneClass, limits, disksOf);
    std::vector<int> sharesBefore(groups.size());
    std::vector<int> sharesAfter(groups.size());
    for (const PackedShare& share : packed.shares) {
        ++sharesBefore[std::size_t(share.group)];
    }
    for (const PackedShare& share : anew.shares) {
        ++sharesAfter[std::size_t(share.group)];
    }
    // A listed group that was whole must not be split in the new packing.
    for (const int g : members) {
        if (sharesBefore[std::size_t(g)] == 1 && sharesAfter[std::size_t(g)] != 1) {
            return packed;
        }
    }
    std::int64_t disksBefore = 0;
    std::int64_t disksAfter = 0;
    for (std::size_t r = 0; r < packed.recorders.size(); ++r) {
        // Every recorder of the new packing must hold some cameras.
        if (anew.recorders[r].cameras == 0) {
            return packed;
        }
        disksBefore += disksOf(packed.recorders[r]);
        disksAfter += disksOf(anew.recorders[r]);
    }
    // The new packing is taken only with no more disks and fewer uneven groups.
    return disksAfter <= disksBefore && UnevenGroups(anew, groups) < uneven ? anew : packed;
}

} // namespace sorvanta::model
