#pragma once

#include <cstdint>
#include <optional>

namespace sorvanta::model {

// Requirements counted in thousandths of a TB, the last digit a plan shows, so that shares
// of a group add up to the group's figure exactly.
using MilliTb = std::int64_t;

inline constexpr double kMilliPerTb = 1000;

MilliTb ToMilliTb(double tb);

// Hot spares stand by only for arrays that rebuild onto them: RAID 1, 5, 6 and 10.
bool TakesHotSpares(int layoutIndex);
int CountedSpares(int layoutIndex, int hotSpares);

// How many disks of one array may fail without losing footage.
int FailuresSurvived(int layoutIndex);

// The fewest disks the layout builds an array from (RAID 5: 3).
int LeastArrayDisks(int layoutIndex);

// What an array must hold for a requirement when this share of it stays free.
double ReservedRequirement(double requiredTb, int reservePercent);

// The largest requirement whose exact count of disks, with the reserve, is at most
// arrayDisks; none when not even an empty array fits that many disks. Found once per plan so
// that fitting cameras onto a recorder compares two numbers instead of counting disks.
std::optional<MilliTb> LargestHeldMilli(int layoutIndex, double diskTb, int arrayDisks,
                                        int reservePercent);

// A recorder's disks when the plan fixes how many it has.
struct FixedDisks {
    int array = 0;
    int spares = 0;
};

// The disks less the counted spares make the array; a mirrored layout takes an even number
// of them, the odd disk left over standing by as one more hot spare, so that every disk the
// plan asked for has a use. None when the array would be smaller than the layout's least.
std::optional<FixedDisks> SplitDisks(int layoutIndex, int disks, int hotSpares);

// The whole days an array of usableTb holds, with the reserve, of a requirement sized for
// askedDays; a fit to the last digit gives the asked days, not one less.
int DaysHeld(int askedDays, double usableTb, double requiredTb, int reservePercent);

} // namespace sorvanta::model
