/*
 * Fixes the order in which every try of a packing places groups. OrderOf splits the member groups
 * that have cameras into those an empty load has room for whole and the rest. It then sorts each
 * part heaviest first, weighing a group by HeavinessOf as the load it alone would put on a
 * recorder.
 */
#include "model/packing_order.h"

namespace sorvanta::model {

Heaviness HeavinessOf(const RecorderLoad& load, const PackLimits& limits) {
    return {ShareOfLimits(load, limits), load.bandwidth, load.cameras};
}

PlacingOrder OrderOf(std::span<const PackGroup> groups, std::span<const int> members,
                     const PackLimits& limits) {
    PlacingOrder order;
    for (const int index : members) {
        const PackGroup& group = groups[std::size_t(index)];
        if (group.cameras <= 0) {
            continue;
        }
        // A group counts as whole only when the room found for it on a fresh RecorderLoad covers
        // every one of its cameras.
        const Room alone = RoomFor(RecorderLoad{}, group, 0, 0, group.cameras, limits);
        (alone.cameras == group.cameras ? order.whole : order.large).push_back(index);
    }
    const auto weigh = [&](int index) {
        const PackGroup& group = groups[std::size_t(index)];
        return HeavinessOf({.cameras = group.cameras,
                            .bandwidth = group.cameras * group.bitrate,
                            .milliTb = group.milliTb,
                            .lastShare = -1},
                           limits);
    };
    SortHeaviestFirst(order.whole, weigh);
    SortHeaviestFirst(order.large, weigh);
    return order;
}

} // namespace sorvanta::model
