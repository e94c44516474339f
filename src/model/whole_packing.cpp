#include "model/whole_packing.h"

#include "model/packing_order.h"
#include "model/room_index.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <queue>
#include <tuple>
#include <vector>

namespace sorvanta::model {
namespace {

// Some of one group's cameras, kept together: the whole group, a recorder's worth of it, or
// what is left over.
struct Piece {
    int group = 0;
    int from = 0; // its first camera within the group
    int cameras = 0;
    MilliTb milli = 0;
    double bitrate = 0;
    bool alone = false; // fills a recorder of its own
};

struct Bin {
    RecorderLoad load;
    std::vector<Piece> pieces;
    bool alone = false;
};

RecorderLoad LoadOf(const Piece& piece) {
    return {.cameras = piece.cameras,
            .bandwidth = piece.cameras * piece.bitrate,
            .milliTb = piece.milli,
            .lastShare = -1};
}

bool Takes(const Bin& bin, const Piece& piece, const PackLimits& limits) {
    if (bin.alone) {
        return false;
    }
    if (limits.channels && bin.load.cameras + piece.cameras > *limits.channels) {
        return false;
    }
    if (!WithinBandwidth(bin.load.bandwidth + piece.cameras * piece.bitrate, limits.bandwidth)) {
        return false;
    }
    return !limits.milliTb || bin.load.milliTb + piece.milli <= *limits.milliTb;
}

void Put(Bin& bin, const Piece& piece) {
    bin.load.cameras += piece.cameras;
    bin.load.bandwidth += piece.cameras * piece.bitrate;
    bin.load.milliTb += piece.milli;
    bin.pieces.push_back(piece);
}

// The groups cut into pieces: a group one recorder holds is one piece; a larger one, pieces
// of as many cameras as an empty recorder takes, then the rest. False when a camera fits on
// no recorder, with the limit in `failing`.
bool Cut(std::span<const PackGroup> groups, std::span<const int> members, const PackLimits& limits,
         std::vector<Piece>& pieces, BindingLimit& failing) {
    for (const int index : members) {
        const PackGroup& group = groups[std::size_t(index)];
        int from = 0;
        MilliTb soFar = 0;
        while (from < group.cameras) {
            const Room room =
                RoomFor(RecorderLoad{}, group, from, soFar, group.cameras - from, limits);
            if (room.cameras == 0) {
                failing = room.blocking;
                return false;
            }
            const MilliTb upTo = RequiredUpTo(group, from + room.cameras);
            pieces.push_back({.group = index,
                              .from = from,
                              .cameras = room.cameras,
                              .milli = upTo - soFar,
                              .bitrate = group.bitrate,
                              .alone = from + room.cameras < group.cameras});
            from += room.cameras;
            soFar = upTo;
        }
    }
    return true;
}

// First fit, in the pieces' order, opening a recorder where none takes a piece.
void FirstFit(std::span<const Piece> pieces, const PackLimits& limits, std::vector<Bin>& bins) {
    const std::size_t most = bins.size() + pieces.size();
    RoomIndex rooms(most, limits);
    for (std::size_t b = 0; b < bins.size(); ++b) {
        rooms.Set(b, bins[b].load);
    }
    for (const Piece& piece : pieces) {
        const std::size_t at = rooms.First(LoadOf(piece), [&](std::size_t b) {
            return b >= bins.size() || Takes(bins[b], piece, limits);
        });
        if (at >= bins.size()) {
            bins.emplace_back();
        }
        Bin& bin = at < bins.size() ? bins[at] : bins.back();
        Put(bin, piece);
        rooms.Set(at < bins.size() ? at : bins.size() - 1, bin.load);
    }
}

// Every empty bin takes half of the largest piece of the most used bin, while a piece has
// two cameras or more to halve.
void FillEmpty(std::span<const PackGroup> groups, const PackLimits& limits,
               std::vector<Bin>& bins) {
    for (Bin& empty : bins) {
        if (!empty.pieces.empty()) {
            continue;
        }
        Bin* fullest = nullptr;
        for (Bin& bin : bins) {
            const bool halvable = std::any_of(bin.pieces.begin(), bin.pieces.end(),
                                              [](const Piece& piece) { return piece.cameras > 1; });
            if (halvable &&
                (!fullest || HeavinessOf(bin.load, limits) > HeavinessOf(fullest->load, limits))) {
                fullest = &bin;
            }
        }
        if (!fullest) {
            return;
        }
        const auto largest =
            std::max_element(fullest->pieces.begin(), fullest->pieces.end(),
                             [](const Piece& a, const Piece& b) { return a.cameras < b.cameras; });
        const PackGroup& group = groups[std::size_t(largest->group)];
        Piece kept = *largest;
        kept.cameras -= largest->cameras / 2;
        Piece moved = *largest;
        moved.from = kept.from + kept.cameras;
        moved.cameras = largest->cameras / 2;
        kept.milli = RequiredUpTo(group, kept.from + kept.cameras) - RequiredUpTo(group, kept.from);
        moved.milli = largest->milli - kept.milli;
        fullest->pieces.erase(largest);
        fullest->load = {};
        std::vector<Piece> rest = std::move(fullest->pieces);
        fullest->pieces.clear();
        for (const Piece& piece : rest) {
            Put(*fullest, piece);
        }
        Put(*fullest, kept);
        Put(empty, moved);
    }
}

Piece WholePiece(std::span<const PackGroup> groups, int index) {
    const PackGroup& group = groups[std::size_t(index)];
    return {.group = index,
            .from = 0,
            .cameras = group.cameras,
            .milli = group.milliTb,
            .bitrate = group.bitrate,
            .alone = false};
}

// A try at exactly `count` recorders: the groups one recorder holds go whole, heaviest first
// (first fit, or with `spread` onto the least used); then each larger group, heaviest first,
// is dealt evenly over as few of the recorders with the most room for it as take it all (with
// `spread`, over all that have room). Shares are kept as pieces in `placed`, by recorder.
class Attempt {
public:
    Attempt(std::span<const PackGroup> groups, const PackLimits& limits, int count)
        : groups_(groups), limits_(limits), bins_(std::size_t(count)),
          rooms_(std::size_t(count), limits) {}

    bool Place(const PlacingOrder& order, bool spread) {
        for (const int index : order.whole) {
            const Piece piece = WholePiece(groups_, index);
            std::size_t chosen = bins_.size();
            if (spread) {
                for (std::size_t b = 0; b < bins_.size(); ++b) {
                    if (Takes(bins_[b], piece, limits_) &&
                        (chosen == bins_.size() || HeavinessOf(bins_[b].load, limits_) <
                                                       HeavinessOf(bins_[chosen].load, limits_))) {
                        chosen = b;
                    }
                }
            } else {
                chosen = rooms_.First(
                    LoadOf(piece), [&](std::size_t b) { return Takes(bins_[b], piece, limits_); });
            }
            if (chosen == bins_.size()) {
                return false;
            }
            PutAt(chosen, piece);
        }
        for (const int index : order.large) {
            if (!Deal(index, spread)) {
                return false;
            }
        }
        return true;
    }

    std::vector<Bin>& Bins() { return bins_; }

private:
    void PutAt(std::size_t at, const Piece& piece) {
        Put(bins_[at], piece);
        rooms_.Set(at, bins_[at].load);
    }

    bool Deal(int index, bool spread) {
        if (spread) {
            return DealLeastUsed(index);
        }
        const PackGroup& group = groups_[std::size_t(index)];
        std::vector<std::pair<int, std::size_t>> rooms; // cameras it would take, recorder
        const RecorderLoad one{.cameras = 1,
                               .bandwidth = group.bitrate,
                               .milliTb = group.milliTb / group.cameras,
                               .lastShare = -1};
        rooms_.Each(one, [&](std::size_t b) {
            const int room = RoomFor(bins_[b].load, group, 0, 0, group.cameras, limits_).cameras;
            if (room > 0) {
                rooms.emplace_back(room, b);
            }
        });
        // The most room first, the first recorder first among equals; only as many taken in
        // order as the dealing needs.
        const auto less = [](const auto& a, const auto& b) {
            return a.first < b.first || (a.first == b.first && a.second > b.second);
        };
        std::make_heap(rooms.begin(), rooms.end(), less);
        std::size_t ordered = 0; // the last `ordered` of rooms, from the back, are in order
        std::vector<std::pair<int, std::size_t>> byRoom;
        const auto next = [&] {
            std::pop_heap(rooms.begin(), rooms.end() - std::ptrdiff_t(ordered), less);
            ++ordered;
            byRoom.push_back(rooms[rooms.size() - ordered]);
        };
        int sum = 0;
        while (ordered < rooms.size() && (spread || sum < group.cameras)) {
            next();
            sum += byRoom.back().first;
        }
        const std::size_t fewest = byRoom.size();
        for (std::size_t over = std::max<std::size_t>(fewest, 1); over <= rooms.size(); ++over) {
            while (byRoom.size() < over) {
                next();
            }
            std::vector<Bin> saved;
            saved.reserve(over);
            for (std::size_t i = 0; i < over; ++i) {
                saved.push_back(bins_[byRoom[i].second]);
            }
            if (DealOver(group, index, byRoom, over)) {
                return true;
            }
            for (std::size_t i = 0; i < over; ++i) {
                bins_[byRoom[i].second] = std::move(saved[i]);
                rooms_.Set(byRoom[i].second, bins_[byRoom[i].second].load);
            }
        }
        return false;
    }

    // A camera at a time onto the least used recorder that takes it, so that what the
    // recorders hold evens out whatever the groups placed before.
    bool DealLeastUsed(int index) {
        const PackGroup& group = groups_[std::size_t(index)];
        using Entry = std::pair<Heaviness, std::size_t>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> least;
        for (std::size_t b = 0; b < bins_.size(); ++b) {
            least.emplace(HeavinessOf(bins_[b].load, limits_), b);
        }
        int from = 0;
        MilliTb soFar = 0;
        while (from < group.cameras && !least.empty()) {
            const std::size_t at = least.top().second;
            least.pop();
            if (RoomFor(bins_[at].load, group, from, soFar, 1, limits_).cameras == 0) {
                continue; // full for this group: left out from now on
            }
            const MilliTb upTo = RequiredUpTo(group, from + 1);
            PutAt(at, {.group = index,
                       .from = from,
                       .cameras = 1,
                       .milli = upTo - soFar,
                       .bitrate = group.bitrate,
                       .alone = false});
            ++from;
            soFar = upTo;
            least.emplace(HeavinessOf(bins_[at].load, limits_), at);
        }
        return from == group.cameras;
    }

    // Evenly over the first `over` recorders of `rooms`, then what is left where room remains.
    bool DealOver(const PackGroup& group, int index,
                  const std::vector<std::pair<int, std::size_t>>& rooms, std::size_t over) {
        int from = 0;
        MilliTb soFar = 0;
        for (int pass = 0; pass < 2 && from < group.cameras; ++pass) {
            for (std::size_t i = 0; i < over && from < group.cameras; ++i) {
                const int left = int(over - i);
                const int wanted =
                    pass == 0 ? (group.cameras - from + left - 1) / left : group.cameras - from;
                const std::size_t at = rooms[i].second;
                const Bin& bin = bins_[at];
                const Room room = RoomFor(bin.load, group, from, soFar, wanted, limits_);
                if (room.cameras == 0) {
                    continue;
                }
                const MilliTb upTo = RequiredUpTo(group, from + room.cameras);
                PutAt(at, {.group = index,
                           .from = from,
                           .cameras = room.cameras,
                           .milli = upTo - soFar,
                           .bitrate = group.bitrate,
                           .alone = false});
                from += room.cameras;
                soFar = upTo;
            }
        }
        return from == group.cameras;
    }

    std::span<const PackGroup> groups_;
    const PackLimits& limits_;
    std::vector<Bin> bins_;
    RoomIndex rooms_;
};

} // namespace

Packing PackWholeGroups(std::span<const PackGroup> groups, std::span<const int> members,
                        int recorders, const PackLimits& limits, int firstRecorder, int bound) {
    Packing packing;
    std::vector<Piece> pieces;
    if (!Cut(groups, members, limits, pieces, packing.failing)) {
        return packing;
    }
    // First fit of the groups cut at what an empty recorder takes always fits: the most the
    // search below needs to look at.
    std::vector<Bin> bins;
    std::vector<Piece> shared;
    for (const Piece& piece : pieces) {
        if (piece.alone) {
            bins.push_back({.load = LoadOf(piece), .pieces = {piece}, .alone = true});
        } else {
            shared.push_back(piece);
        }
    }
    SortHeaviestFirst(shared,
                      [&](const Piece& piece) { return HeavinessOf(LoadOf(piece), limits); });
    FirstFit(shared, limits, bins);
    const PlacingOrder placing = OrderOf(groups, members, limits);
    if (recorders == 0) {
        // The fewest that a try fits, by halving between the bound and the first fit's count.
        int failing = std::max(bound, 1) - 1;
        int fitting = std::max(int(bins.size()), 1);
        while (fitting - failing > 1) {
            const int middle = failing + (fitting - failing + 1) / 2;
            Attempt attempt(groups, limits, middle);
            if (attempt.Place(placing, false)) {
                bins = std::move(attempt.Bins());
                fitting = middle;
            } else {
                failing = middle;
            }
        }
        std::erase_if(bins, [](const Bin& bin) { return bin.pieces.empty(); });
    } else {
        Attempt spread(groups, limits, recorders);
        Attempt tight(groups, limits, recorders);
        if (spread.Place(placing, true)) {
            bins = std::move(spread.Bins());
        } else if (tight.Place(placing, false)) {
            bins = std::move(tight.Bins());
        } else if (int(bins.size()) > recorders) {
            return packing;
        }
        bins.resize(std::size_t(recorders));
        FillEmpty(groups, limits, bins);
    }

    // The recorders of the first groups first, a group's own before the one it shares.
    std::vector<std::size_t> order(bins.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    const auto firstGroup = [&](std::size_t b) {
        int least = int(groups.size());
        for (const Piece& piece : bins[b].pieces) {
            least = std::min(least, piece.group);
        }
        return least;
    };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::make_tuple(firstGroup(a), !bins[a].alone) <
               std::make_tuple(firstGroup(b), !bins[b].alone);
    });
    for (const std::size_t b : order) {
        const int recorder = firstRecorder + int(packing.recorders.size());
        RecorderLoad load = bins[b].load;
        std::vector<Piece> held = bins[b].pieces;
        std::sort(held.begin(), held.end(),
                  [](const Piece& x, const Piece& y) { return x.group < y.group; });
        for (const Piece& piece : held) {
            if (load.lastShare >= 0 &&
                packing.shares[std::size_t(load.lastShare)].group == piece.group) {
                packing.shares[std::size_t(load.lastShare)].cameras += piece.cameras;
                packing.shares[std::size_t(load.lastShare)].milliTb += piece.milli;
                continue;
            }
            load.lastShare = int(packing.shares.size());
            packing.shares.push_back({recorder, piece.group, piece.cameras, piece.milli});
        }
        packing.recorders.push_back(load);
    }
    packing.fits = true;
    return packing;
}

} // namespace sorvanta::model
