#include "model/recorder_shares.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace sorvanta::model {
namespace {

constexpr double kBytesPerGb = 1e9;
// The GiB a recorder counts its disks in.
constexpr double kBytesPerGib = 1024.0 * 1024 * 1024;

// Each channel's quota, in whole GiB: the array's usable GiB shared out in proportion to what
// each camera writes for the days it is asked to keep (each stream's for its own days where
// they are kept apart), so that every channel keeps the same part of its days, all of them
// where the array holds them; rounded down, so that the quotas never add up to more.
void SetQuotas(AssignedRecorder& recorder, std::span<const GroupFigures> figures,
               std::span<const GroupDays> asked) {
    if (recorder.usableGib <= 0) {
        return;
    }
    struct Wanted {
        double main = 0; // GiB a camera, for its days
        double sub = 0;
    };
    std::vector<Wanted> wanted(recorder.shares.size());
    double total = 0;
    for (std::size_t s = 0; s < recorder.shares.size(); ++s) {
        const RecorderShare& share = recorder.shares[s];
        const GroupFigures& group = figures[std::size_t(share.group)];
        const GroupDays& days = asked[std::size_t(share.group)];
        if (group.cameras <= 0) {
            continue;
        }
        // Rolling over together, the main stream's quota holds both streams.
        const double mainDayGb =
            days.askedSubDays ? group.dayStorageGb - group.subDayStorageGb : group.dayStorageGb;
        const double toGib = kBytesPerGb / kBytesPerGib / group.cameras;
        wanted[s].main = mainDayGb * std::max(days.askedDays, 0) * toGib;
        if (days.askedSubDays) {
            wanted[s].sub = group.subDayStorageGb * std::max(*days.askedSubDays, 0) * toGib;
        }
        total += (wanted[s].main + wanted[s].sub) * share.cameras;
    }
    const double scale = total > 0 ? double(recorder.usableGib) / total : 0;
    std::int64_t sum = 0;
    for (std::size_t s = 0; s < recorder.shares.size(); ++s) {
        RecorderShare& share = recorder.shares[s];
        share.quotaGib = std::int64_t(std::floor(wanted[s].main * scale));
        sum += *share.quotaGib * share.cameras;
        if (asked[std::size_t(share.group)].askedSubDays) {
            share.subQuotaGib = std::int64_t(std::floor(wanted[s].sub * scale));
            sum += *share.subQuotaGib * share.cameras;
        }
    }
    // The last digit of a product may round a quota up to the next whole GiB: the largest
    // gives one back until the sum is within the array.
    while (sum > recorder.usableGib) {
        std::int64_t* largest = nullptr;
        int cameras = 0;
        for (RecorderShare& share : recorder.shares) {
            for (std::optional<std::int64_t>* quota : {&share.quotaGib, &share.subQuotaGib}) {
                if (*quota && **quota > 0 && (largest == nullptr || **quota > *largest)) {
                    largest = &**quota;
                    cameras = share.cameras;
                }
            }
        }
        if (largest == nullptr) {
            break;
        }
        --*largest;
        sum -= cameras;
    }
}

} // namespace

void AddShares(const Packing& packing, std::span<const GroupFigures> figures,
               std::span<const GroupDays> asked, const RecorderArrays& arrays,
               std::vector<AssignedRecorder>& recorders) {
    std::vector<std::size_t> counts(recorders.size());
    std::vector<std::size_t> firstOfGroup(figures.size() + 1);
    for (const PackedShare& share : packing.shares) {
        ++counts[std::size_t(share.recorder)];
        ++firstOfGroup[std::size_t(share.group) + 1];
    }
    for (std::size_t r = 0; r < recorders.size(); ++r) {
        recorders[r].shares.reserve(counts[r]);
    }
    std::partial_sum(firstOfGroup.begin(), firstOfGroup.end(), firstOfGroup.begin());
    std::vector<std::size_t> byGroup(packing.shares.size());
    for (std::size_t i = 0; i < packing.shares.size(); ++i) {
        byGroup[firstOfGroup[std::size_t(packing.shares[i].group)]++] = i;
    }
    // A sub-stream kept apart for its main stream's days rolls over alike.
    const auto keptFor = [](const GroupDays& days) {
        return std::pair{days.askedDays,
                         days.askedSubDays != days.askedDays ? days.askedSubDays : std::nullopt};
    };
    for (const std::size_t i : byGroup) {
        const PackedShare& packed = packing.shares[i];
        AssignedRecorder& recorder = recorders[std::size_t(packed.recorder)];
        const GroupDays& days = asked[std::size_t(packed.group)];
        RecorderShare share{.group = packed.group,
                            .cameras = packed.cameras,
                            .requiredTb = double(packed.milliTb) / kMilliPerTb,
                            .days = std::nullopt,
                            .subDays = std::nullopt,
                            .quotaGib = std::nullopt,
                            .subQuotaGib = std::nullopt};
        if (arrays.diskTb > 0) {
            share.days = DaysHeld(days.askedDays, recorder.usableTb, recorder.requiredTb,
                                  arrays.reservePercent);
            if (days.askedSubDays) {
                share.subDays = DaysHeld(*days.askedSubDays, recorder.usableTb, recorder.requiredTb,
                                         arrays.reservePercent);
            }
        }
        // A recorder overwriting its oldest footage first keeps every channel alike: groups
        // of other days, or a sub-stream kept apart for days of its own, need quotas.
        if ((!recorder.shares.empty() &&
             keptFor(asked[std::size_t(recorder.shares.front().group)]) != keptFor(days)) ||
            keptFor(days).second) {
            recorder.needsQuotas = true;
        }
        recorder.shares.push_back(share);
    }
    for (AssignedRecorder& recorder : recorders) {
        if (recorder.needsQuotas) {
            SetQuotas(recorder, figures, asked);
        }
    }
}

void KeepLeastDays(std::span<const AssignedRecorder> recorders, std::vector<GroupDays>& groups) {
    const auto keepLeast = [](std::optional<int>& least, const std::optional<int>& held) {
        if (held && (!least || *held < *least)) {
            least = held;
        }
    };
    for (const AssignedRecorder& recorder : recorders) {
        for (const RecorderShare& share : recorder.shares) {
            GroupDays& days = groups[std::size_t(share.group)];
            keepLeast(days.days, share.days);
            keepLeast(days.subDays, share.subDays);
        }
    }
}

} // namespace sorvanta::model
