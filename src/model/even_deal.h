#pragma once

#include "model/recorder_packing.h"

#include <cstdint>
#include <functional>
#include <span>

namespace sorvanta::model {

// The disks a recorder of this load needs, array and spares; the same for every load where
// the plan fixes them.
using DisksOfLoad = std::function<std::int64_t(const RecorderLoad&)>;

// Deals each group that a packing splits over k recorders evenly: ⌊n/k⌋ or ⌈n/k⌉ of its n
// cameras on each, the recorders with the most room taking the larger shares. Where a
// recorder lacks room for its share, the whole groups beside it move to another recorder of
// its class (`classOf`, by recorder: a place, or days kept apart) that has room. A group is
// evened only where every recorder keeps its limits and the disks of the recorders changed
// add up to no more than before; otherwise its cameras go as evenly as those allow, or stay
// as they were. The recorders stay as many, each group keeps one share per recorder, and a
// share's requirement stays that of a run of the group's cameras, so that the shares still
// add up to the group's exactly.
void EvenDeals(Packing& packing, std::span<const PackGroup> groups, std::span<const int> classOf,
               const PackLimits& limits, const DisksOfLoad& disksOf);

// The groups a packing splits with shares more than one camera apart.
int UnevenGroups(const Packing& packing, std::span<const PackGroup> groups);

// One class's packing (PackWholeGroups with the fewest recorders, its shares counted from 0),
// dealt evenly. Where a group stays uneven, the same number of recorders packed anew with
// the whole groups first, its larger groups dealt around them, and dealt evenly: kept where
// fewer groups stay uneven, no recorder is empty, every group still whole that was, and the
// disks add up to no more.
Packing EvenestPacking(Packing packed, std::span<const PackGroup> groups,
                       std::span<const int> members, const PackLimits& limits,
                       const DisksOfLoad& disksOf);

} // namespace sorvanta::model
