#pragma once

#include "model/recorder_packing.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace sorvanta::model {

// The free room of a row of recorders, kept so that the first one with room for a share is
// found by looking at a few of them rather than each: first fit over a site of thousands of
// groups and hundreds of recorders stays within a frame.
class RoomIndex {
public:
    RoomIndex(std::size_t recorders, const PackLimits& limits);

    void Set(std::size_t recorder, const RecorderLoad& load);

    // The first recorder whose room may hold this load and that `takes` accepts; `count` when
    // none does. The room only passes over recorders that cannot take it; `takes` decides.
    std::size_t First(const RecorderLoad& wanted,
                      const std::function<bool(std::size_t)>& takes) const;

    // Each recorder, in order, whose room may hold this load.
    void Each(const RecorderLoad& wanted, const std::function<void(std::size_t)>& visit) const;

private:
    struct Free {
        double cameras = 0;
        double bandwidth = 0;
        double milli = 0;
    };

    Free FreeOf(const RecorderLoad& load) const;
    bool MayHold(std::size_t node, const RecorderLoad& wanted) const;
    std::size_t Find(std::size_t node, const RecorderLoad& wanted,
                     const std::function<bool(std::size_t)>& takes) const;
    void Visit(std::size_t node, const RecorderLoad& wanted,
               const std::function<void(std::size_t)>& visit) const;

    PackLimits limits_;
    std::size_t count_ = 0;
    std::size_t leaves_ = 1;
    std::vector<Free> tree_; // a heap: node n's children are 2n and 2n + 1; leaves from leaves_
};

} // namespace sorvanta::model
