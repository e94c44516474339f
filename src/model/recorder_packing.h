#pragma once

#include "model/array_capacity.h"
#include "model/site_plan.h"

#include <optional>
#include <span>
#include <vector>

namespace sorvanta::model {

// One group's cameras, as the packing sees them.
struct PackGroup {
    int cameras = 0;
    double bitrate = 0;  // per camera, Mbit/s
    MilliTb milliTb = 0; // all its cameras; some of them take their share to the thousandth
};

// What one recorder takes; no value is no limit.
struct PackLimits {
    std::optional<int> channels;
    std::optional<double> bandwidth;
    std::optional<MilliTb> milliTb; // the largest requirement its array holds
    // Where the disks are fixed and the storage is no limit, what they hold: spreading the
    // cameras weighs the storage against it, so that the days fall short evenly.
    std::optional<MilliTb> milliHeld;
};

struct PackedShare {
    int recorder = 0;
    int group = 0;
    int cameras = 0;
    MilliTb milliTb = 0;
};

// What a recorder records so far.
struct RecorderLoad {
    int cameras = 0;
    double bandwidth = 0;
    MilliTb milliTb = 0;
    int lastShare = -1; // in the packing's shares, to add a group's next cameras to
};

// The shares of all recorders in one list, in the order they were dealt: a site of
// thousands of cameras makes one allocation, not one per recorder.
struct Packing {
    bool fits = false;
    BindingLimit failing = BindingLimit::None; // what kept a camera off every recorder
    std::vector<RecorderLoad> recorders;
    std::vector<PackedShare> shares;
};

// What the group's first `cameras` cameras require: floor(milli × cameras / all).
MilliTb RequiredUpTo(const PackGroup& group, int cameras);

// How many of the group's next cameras, from `from` (requiring requiredSoFar before them), up
// to `wanted`, a recorder of this load takes; with none, the limit that keeps them off.
struct Room {
    int cameras = 0;
    BindingLimit blocking = BindingLimit::None; // when there is none
};
Room RoomFor(const RecorderLoad& recorder, const PackGroup& group, int from, MilliTb requiredSoFar,
             int wanted, const PackLimits& limits);

// The heaviest share of any of one recorder's limits that a load takes; where the disks are
// fixed, its storage weighed against what they hold. 0 without limits.
double ShareOfLimits(const RecorderLoad& load, const PackLimits& limits);

// True when the bandwidth is within the limit, the last digits of a sum aside.
bool WithinBandwidth(double bandwidth, const std::optional<double>& limit);

// Deals the groups' whole cameras over exactly `recorders` recorders: each group evenly, the
// one-camera remainders rotating so that no recorder takes them all, and a recorder that is
// full passed over for the next. Fails when a camera fits on none of them.
Packing DealCameras(std::span<const PackGroup> groups, int recorders, const PackLimits& limits);

} // namespace sorvanta::model
