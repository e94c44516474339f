#pragma once

#include "model/disk_class.h"

#include <cstdint>
#include <optional>

namespace sorvanta::model {

// What a failed disk costs one recorder's array, by the disks' data sheet, at its worst.
struct ArrayRisk {
    // The hours a disk takes to rebuild while the recorder keeps recording; none where there
    // is nothing to rebuild (JBOD, RAID 0: the failed disk's footage is lost).
    std::optional<double> rebuildHours;
    // The chance, in percent, of at least one unrecoverable read error while reading what
    // the rebuild must read; 0 for RAID 6, whose second parity corrects one; none where there
    // is nothing to rebuild.
    std::optional<double> rebuildRiskPercent;
    // RAID 6 only: the same once a second disk has failed during the rebuild.
    std::optional<double> secondFailureRiskPercent;
    // JBOD and RAID 0: a failed disk loses its footage.
    bool losesFootage = false;
    // What each disk writes a year, TB: the footage recorded times the layout's writing (a
    // mirror's twice, a parity's share), spread over the disks.
    double writeTbPerDiskYear = 0;
    bool overWorkload = false;
};

// TB a year written by a stream of 1 Mbit/s: 10^6 / 8 bytes a second for 365 days.
inline constexpr double kTbYearPerMbit = 1e6 / 8 * 3600 * 24 * 365 / 1e12;

// The risk of an array of `disks` disks of `diskTb` in the layout, recording `writtenTbYear`
// of footage a year: what is recorded wears the disks, not what arrives (an event camera sends
// its whole stream and records a fraction of the day). An array without disks has no figures.
ArrayRisk RiskOf(int layoutIndex, std::int64_t disks, double diskTb, double writtenTbYear,
                 const DiskClass& disk);

// The rule the plan recommends a layout by: it survives a failed disk, its rebuild's read
// error risk is below this, and its disks stay within their workload.
inline constexpr double kMostRebuildRiskPercent = 10;

} // namespace sorvanta::model
