#pragma once

#include "model/camera_group.h"

#include <span>
#include <string>
#include <vector>

namespace sorvanta::model {

// Groups whose cameras may share recorders: those of one place, and with the days kept apart,
// of one place kept for the same days.
struct RecorderClass {
    int place = 0; // in the order the places first appear among the groups
    std::string location;
    std::vector<int> members; // group indices, in the plan's order
};

// The classes of the groups, place by place, each place's in the order its
// days first appear; a group without a place is in the place of no name.
std::vector<RecorderClass> ClassesOf(std::span<const CameraGroup> groups, bool separateDays);

} // namespace sorvanta::model
