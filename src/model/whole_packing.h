#pragma once

#include "model/recorder_packing.h"

#include <span>

namespace sorvanta::model {

// Puts the groups named by `members` onto recorders so that each group one recorder can hold
// is whole on one, heaviest on the binding limit first; a group larger than a recorder is
// dealt evenly over as few recorders as take it, those with the most room for it.
// With `recorders` 0, the fewest recorders found from `bound` (the even split's) on. With a
// number, exactly that many when whole groups allow it: the whole groups go onto the least
// used and the larger ones over every recorder with room, and a recorder left over takes half
// of the most used one's largest share, so that none stays empty while a share holds two
// cameras or more. Fails when the number is fewer than whole groups need.
// The shares' recorders count from `firstRecorder`; the packing's recorders are those of
// these groups alone.
Packing PackWholeGroups(std::span<const PackGroup> groups, std::span<const int> members,
                        int recorders, const PackLimits& limits, int firstRecorder = 0,
                        int bound = 1);

} // namespace sorvanta::model
