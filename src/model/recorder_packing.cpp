/*
 * Deals each group's cameras over a fixed number of recorders, each held to channel, bandwidth and
 * storage limits. DealCameras takes the groups heaviest first by Weight and walks the recorders
 * round-robin, asking RoomFor how many of the group's next cameras each recorder can still take.
 * RequiredUpTo gives the storage of a group's first cameras cumulatively, so a share's storage is
 * the difference of two of its values, and a fully dealt group's shares add up to its whole
 * milliTb. RoomFor and WithinBandwidth apply the same bandwidth tolerance, and ShareOfLimits rates
 * a load against the same limits.
 */
#include "model/recorder_packing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace sorvanta::model {
namespace {

// A sum of bitrates this close above the limit is the limit (as in SizeRecorders).
constexpr double kWholeTolerance = 1e-9;

// The share of the heaviest limit one camera of the group takes; the heaviest groups are
// dealt first, while every recorder still has room.
double Weight(const PackGroup& group, const PackLimits& limits) {
    double weight = 0;
    if (limits.channels) {
        weight = std::max(weight, 1.0 / *limits.channels);
    }
    if (limits.bandwidth) {
        weight = std::max(weight, group.bitrate / *limits.bandwidth);
    }
    if (limits.milliTb && *limits.milliTb > 0) {
        // Per-camera storage as a part of the array's limit; group.cameras is above zero here,
        // since DealCameras weighs only groups that have cameras.
        weight = std::max(weight, double(group.milliTb) / group.cameras / double(*limits.milliTb));
    }
    return weight;
}

} // namespace

// Without the product that could overflow for the largest groups.
MilliTb RequiredUpTo(const PackGroup& group, int cameras) {
    const MilliTb all = group.cameras;
    // Splits milli into quotient and remainder by the camera count so no product grows to milli ×
    // cameras. For example, milli 10 over 3 cameras, first 2: 3×2 + 1×2/3 = 6, which is
    // floor(20/3). group.cameras must be above zero.
    return group.milliTb / all * cameras + group.milliTb % all * cameras / all;
}

Room RoomFor(const RecorderLoad& recorder, const PackGroup& group, int from, MilliTb requiredSoFar,
             int wanted, const PackLimits& limits) {
    // Limits apply in the order channels, bandwidth, storage; the first one that brings the count
    // to zero is the one reported as blocking.
    int cameras = wanted;
    if (limits.channels) {
        cameras = std::min(cameras, std::max(0, *limits.channels - recorder.cameras));
        if (cameras == 0) {
            return {0, BindingLimit::Channels};
        }
    }
    if (limits.bandwidth && group.bitrate > 0) {
        const double room = *limits.bandwidth * (1 + kWholeTolerance) - recorder.bandwidth;
        // Whole cameras that fit the remaining room with its tolerance; the loop below drops any
        // count whose summed bitrate still fails WithinBandwidth after floating rounding, so this
        // agrees with that check.
        double fitting = std::floor(std::max(room, 0.0) / group.bitrate);
        cameras = int(std::min(double(cameras), fitting));
        while (cameras > 0 &&
               !WithinBandwidth(recorder.bandwidth + cameras * group.bitrate, limits.bandwidth)) {
            --cameras;
        }
        if (cameras == 0) {
            return {0, BindingLimit::Bandwidth};
        }
    }
    if (limits.milliTb && group.milliTb > 0) {
        // Storage is checked cumulatively: the group's first from + cameras cameras may require at
        // most what the recorder has left plus what the earlier cameras already required.
        const MilliTb held = *limits.milliTb - recorder.milliTb + requiredSoFar;
        if (RequiredUpTo(group, from + cameras) > held) {
            // The last camera whose requirement still fits: floor(milli × to / all) <= held, that
            // is milli × to < (held + 1) × all.
            const MilliTb last =
                held < 0 ? 0 : ((held + 1) * MilliTb(group.cameras) - 1) / group.milliTb;
            // For example, milli 10, 3 cameras, held 6: last = (7×3−1)/10 = 2, since RequiredUpTo
            // gives 6 for 2 cameras but 10 for 3. A negative held allows no camera.
            cameras = int(std::min<MilliTb>(cameras, std::max<MilliTb>(0, last - from)));
        }
        if (cameras == 0) {
            return {0, BindingLimit::Bays};
        }
    }
    return {cameras, BindingLimit::None};
}

double ShareOfLimits(const RecorderLoad& load, const PackLimits& limits) {
    double share = 0;
    if (limits.channels) {
        share = std::max(share, load.cameras / double(*limits.channels));
    }
    if (limits.bandwidth) {
        share = std::max(share, load.bandwidth / *limits.bandwidth);
    }
    // The array limit when storage binds, otherwise the fixed disks' capacity, so a load's storage
    // is still weighed.
    const std::optional<MilliTb>& held = limits.milliTb ? limits.milliTb : limits.milliHeld;
    if (held && *held > 0) {
        share = std::max(share, double(load.milliTb) / double(*held));
    }
    return share;
}

bool WithinBandwidth(double bandwidth, const std::optional<double>& limit) {
    return !limit || bandwidth <= *limit * (1 + kWholeTolerance);
}

Packing DealCameras(std::span<const PackGroup> groups, int recorders, const PackLimits& limits) {
    Packing packing;
    // No recorders: an empty packing with fits false and failing None.
    if (recorders <= 0) {
        return packing;
    }
    packing.recorders.resize(std::size_t(recorders));
    // Each share holds at least one camera, and a group adds at most one share per recorder
    // because repeat visits merge. This bound therefore keeps shares from reallocating.
    std::size_t shares = 0;
    for (const PackGroup& group : groups) {
        shares += std::size_t(std::clamp(group.cameras, 0, recorders));
    }
    packing.shares.reserve(shares);
    std::vector<std::size_t> order(groups.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::vector<double> weights(groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        weights[i] = groups[i].cameras > 0 ? Weight(groups[i], limits) : 0;
    }
    // Stable, so groups of equal weight keep the plan's order.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return weights[a] > weights[b]; });

    int start = 0;
    for (const std::size_t index : order) {
        const PackGroup& group = groups[index];
        int dealt = 0;
        MilliTb requiredSoFar = 0;
        int at = start;
        int left = recorders; // recorders still to visit in this round
        int passedOver = 0;
        std::array<int, 4> blocked{};
        while (dealt < group.cameras) {
            if (passedOver == recorders) {
                // Every recorder was visited since the last camera was placed.
                packing.failing = BindingLimit(std::max_element(blocked.begin(), blocked.end()) -
                                               blocked.begin());
                return packing;
            }
            // Ceiling of the cameras left over the recorders left in this round: 10 cameras on 4
            // recorders ask 3, 3, 2, 2.
            const int wanted = (group.cameras - dealt + left - 1) / left;
            RecorderLoad& recorder = packing.recorders[std::size_t(at)];
            const Room room = RoomFor(recorder, group, dealt, requiredSoFar, wanted, limits);
            if (room.cameras > 0) {
                const MilliTb upTo = RequiredUpTo(group, dealt + room.cameras);
                const MilliTb required = upTo - requiredSoFar;
                requiredSoFar = upTo;
                // A recorder met again while dealing the same group extends its last share; if
                // another group came in between, a new share starts.
                if (recorder.lastShare >= 0 &&
                    packing.shares[std::size_t(recorder.lastShare)].group == int(index)) {
                    packing.shares[std::size_t(recorder.lastShare)].cameras += room.cameras;
                    packing.shares[std::size_t(recorder.lastShare)].milliTb += required;
                } else {
                    recorder.lastShare = int(packing.shares.size());
                    packing.shares.push_back({at, int(index), room.cameras, required});
                }
                recorder.cameras += room.cameras;
                recorder.bandwidth += room.cameras * group.bitrate;
                recorder.milliTb += required;
                dealt += room.cameras;
                passedOver = 0;
                blocked = {};
            } else {
                ++passedOver;
                ++blocked[std::size_t(room.blocking)];
            }
            at = (at + 1) % recorders;
            // After the round's last recorder, left starts a full round again.
            left = left > 1 ? left - 1 : recorders;
        }
        // The next group's remainder begins where this one's ended.
        start = int((start + std::int64_t(group.cameras)) % recorders);
    }
    // Reached only when every group placed all of its cameras.
    packing.fits = true;
    return packing;
}

} // namespace sorvanta::model
