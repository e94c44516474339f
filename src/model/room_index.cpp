/*
 * Keeps a max tree over the recorders' free room in channels, bandwidth and storage, so a search
 * can skip whole ranges of recorders that cannot hold a wanted load. Set rewrites a leaf from a
 * load and refreshes its ancestors. First finds the lowest-index recorder that passes MayHold and
 * the caller's test. Each visits every candidate in index order. Both report on the limits given
 * at construction.
 */
#include "model/room_index.h"

#include <algorithm>
#include <limits>

namespace sorvanta::model {
namespace {

constexpr double kNone = -std::numeric_limits<double>::infinity();
constexpr double kAny = std::numeric_limits<double>::infinity();
// Room this close to a share is room: the recorder's own check settles it.
constexpr double kSlack = 1e-6;

} // namespace

RoomIndex::RoomIndex(std::size_t recorders, const PackLimits& limits)
    : limits_(limits), count_(recorders) {
    // Leaves double until they cover every recorder; node n has children 2n and 2n+1, the root is
    // 1, and slot 0 is unused.
    while (leaves_ < recorders) {
        leaves_ *= 2;
    }
    // Padding leaves keep kNone in every dimension, so MayHold never passes them.
    tree_.assign(2 * leaves_, Free{kNone, kNone, kNone});
    const Free empty = FreeOf(RecorderLoad{});
    for (std::size_t i = 0; i < recorders; ++i) {
        tree_[leaves_ + i] = empty;
    }
    // Each inner node keeps, per dimension, the most free room of its children. These maxima may
    // come from different recorders, so a node passing MayHold only says one of its leaves might.
    for (std::size_t n = leaves_ - 1; n > 0; --n) {
        tree_[n] = {std::max(tree_[2 * n].cameras, tree_[2 * n + 1].cameras),
                    std::max(tree_[2 * n].bandwidth, tree_[2 * n + 1].bandwidth),
                    std::max(tree_[2 * n].milli, tree_[2 * n + 1].milli)};
    }
}

RoomIndex::Free RoomIndex::FreeOf(const RecorderLoad& load) const {
    // An absent limit gives kAny, which never excludes a recorder.
    return {limits_.channels ? double(*limits_.channels - load.cameras) : kAny,
            limits_.bandwidth ? *limits_.bandwidth - load.bandwidth : kAny,
            limits_.milliTb ? double(*limits_.milliTb - load.milliTb) : kAny};
}

void RoomIndex::Set(std::size_t recorder, const RecorderLoad& load) {
    // Set must follow every change to a recorder's load, or the searches see stale room.
    std::size_t n = leaves_ + recorder;
    tree_[n] = FreeOf(load);
    for (n /= 2; n > 0; n /= 2) {
        tree_[n] = {std::max(tree_[2 * n].cameras, tree_[2 * n + 1].cameras),
                    std::max(tree_[2 * n].bandwidth, tree_[2 * n + 1].bandwidth),
                    std::max(tree_[2 * n].milli, tree_[2 * n + 1].milli)};
    }
}

std::size_t RoomIndex::First(const RecorderLoad& wanted,
                             const std::function<bool(std::size_t)>& takes) const {
    // With no recorders it returns 0, which equals count_, the result for none.
    return count_ == 0 ? 0 : Find(1, wanted, takes);
}

bool RoomIndex::MayHold(std::size_t node, const RecorderLoad& wanted) const {
    const Free& free = tree_[node];
    // Only bandwidth, a floating sum, gets kSlack; channels and storage are compared exactly.
    return free.cameras >= wanted.cameras && free.bandwidth + kSlack >= wanted.bandwidth &&
           free.milli >= double(wanted.milliTb);
}

void RoomIndex::Each(const RecorderLoad& wanted,
                     const std::function<void(std::size_t)>& visit) const {
    if (count_ > 0) {
        Visit(1, wanted, visit);
    }
}

void RoomIndex::Visit(std::size_t node, const RecorderLoad& wanted,
                      const std::function<void(std::size_t)>& visit) const {
    if (!MayHold(node, wanted)) {
        return;
    }
    if (node >= leaves_) {
        if (node - leaves_ < count_) {
            visit(node - leaves_);
        }
        return;
    }
    Visit(2 * node, wanted, visit);
    Visit(2 * node + 1, wanted, visit);
}

std::size_t RoomIndex::Find(std::size_t node, const RecorderLoad& wanted,
                            const std::function<bool(std::size_t)>& takes) const {
    if (!MayHold(node, wanted)) {
        return count_;
    }
    if (node >= leaves_) {
        const std::size_t recorder = node - leaves_;
        // takes has the last word; when it refuses, the search continues to the right.
        return recorder < count_ && takes(recorder) ? recorder : count_;
    }
    const std::size_t left = Find(2 * node, wanted, takes);
    // The left subtree is searched first, so the lowest-index recorder wins; count_ means none was
    // found.
    return left < count_ ? left : Find(2 * node + 1, wanted, takes);
}

} // namespace sorvanta::model
