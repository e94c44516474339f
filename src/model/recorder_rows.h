#pragma once

#include "model/camera_group.h"
#include "model/recorder_assignment.h"

#include <span>
#include <string>
#include <vector>

namespace sorvanta::model {

// Consecutive recorders that are the same to an installer: the same cameras of the same
// groups, the same days, the same array and spares. Their requirements may still differ in
// the last thousandth, where a group's requirement does not divide evenly.
struct RecorderRow {
    int first = 0; // index of the first recorder
    int count = 0;
    int number = 0; // the first's number within its place; 0: its index plus one
};

std::vector<RecorderRow> MergeRecorders(std::span<const AssignedRecorder> recorders);

// "录像机1", or "录像机3–6 ×4" for a row of several, numbered from 1 within its place.
std::string RecorderLabel(const RecorderRow& row);

// "半球×8，枪机×2，云台×1": the recorder's cameras by group name.
std::string ShareText(const AssignedRecorder& recorder, std::span<const CameraGroup> groups);

// The layout as an array is written, from the layout list's text: "RAID5", "JBOD".
std::string LayoutName(int layoutIndex);

// "RAID5 7块 + 热备1块", "RAID5 7块" without spares; kNoFigure without an array.
std::string ArrayText(const AssignedRecorder& recorder, int layoutIndex);

} // namespace sorvanta::model
