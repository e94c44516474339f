#pragma once

#include "model/recorder_arrays.h"
#include "model/recorder_packing.h"

#include <span>
#include <vector>

namespace sorvanta::model {

// The packing's shares onto their recorders, each recorder's in the order of the groups, with
// the days its array holds of them and, where the recorder needs them, each camera's quota.
// `asked` are the groups' asked days, in the plan's order.
void AddShares(const Packing& packing, std::span<const GroupFigures> figures,
               std::span<const GroupDays> asked, const RecorderArrays& arrays,
               std::vector<AssignedRecorder>& recorders);

// Each group's days: the least any recorder holding its cameras keeps them.
void KeepLeastDays(std::span<const AssignedRecorder> recorders, std::vector<GroupDays>& groups);

} // namespace sorvanta::model
