/*
 * Works out what a failed disk costs one recorder's array: how much each disk writes a year and
 * whether that exceeds the disk class's workload, how long a rebuild takes, and the chance of an
 * unrecoverable read error during it. RiskOf spreads the recorded footage, scaled by the layout's
 * WriteFactor, over the disks. It stops early for layouts with nothing to rebuild. For the rest,
 * it turns the bits the rebuild must read into a chance through ReadErrorPercent.
 */
#include "model/array_risk.h"

#include "model/disk_count.h"

#include <algorithm>
#include <cmath>

namespace sorvanta::model {
namespace {

constexpr double kBitsPerTb = 8e12;

// 1 - e^(-bits / 10^N): the chance of at least one error in reading that many bits.
double ReadErrorPercent(double bits, int exponent) {
    // expm1 keeps the digits of a small ratio: 8e12 bits against exponent 15 gives -expm1(-0.008)
    // × 100, about 0.797%.
    return -std::expm1(-bits / std::pow(10.0, exponent)) * 100;
}

// How many bytes the array writes for each byte recorded.
double WriteFactor(int layoutIndex, double n) {
    switch (layoutIndex) {
    case kLayoutRaid1:
    case kLayoutRaid10:
        return 2;
    case kLayoutRaid5:
        // Four disks give 4/3, one parity byte for every three of data; one disk or fewer falls
        // back to 1 rather than dividing by zero.
        return n > 1 ? n / (n - 1) : 1;
    case kLayoutRaid6:
        return n > 2 ? n / (n - 2) : 1;
    default:
        return 1;
    }
}

} // namespace

ArrayRisk RiskOf(int layoutIndex, std::int64_t disks, double diskTb, double writtenTbYear,
                 const DiskClass& disk) {
    ArrayRisk risk;
    // No disks, or a size that is zero, negative or NaN, leaves every figure at its default and
    // every optional empty.
    if (disks <= 0 || !(diskTb > 0)) {
        return risk;
    }
    const double n = double(disks);
    // 10 TB a year on RAID 10 over 4 disks: 10 × 2 / 4 = 5 TB per disk. A negative figure counts
    // as 0.
    risk.writeTbPerDiskYear = std::max(writtenTbYear, 0.0) * WriteFactor(layoutIndex, n) / n;
    risk.overWorkload = risk.writeTbPerDiskYear > disk.workloadTbYear;
    // Returning here leaves rebuildHours and the risks empty, but the write figures already set
    // stay.
    if (layoutIndex == kLayoutJbod || layoutIndex == kLayoutRaid0) {
        risk.losesFootage = true;
        return risk;
    }
    // TB × 1e6 is MB, divided by MB/s gives seconds: 8 TB at 200 MB/s is 40000 s, about 11.1
    // hours.
    risk.rebuildHours = diskTb * 1e6 / disk.rebuildMBs / 3600;
    const double diskBits = diskTb * kBitsPerTb;
    switch (layoutIndex) {
    case kLayoutRaid5:
        risk.rebuildRiskPercent = ReadErrorPercent((n - 1) * diskBits, disk.ureExponent);
        break;
    case kLayoutRaid6:
        risk.rebuildRiskPercent = 0;
        risk.secondFailureRiskPercent = ReadErrorPercent((n - 2) * diskBits, disk.ureExponent);
        break;
    default: // a mirror reads the failed disk's twin
        risk.rebuildRiskPercent = ReadErrorPercent(diskBits, disk.ureExponent);
        break;
    }
    return risk;
}

} // namespace sorvanta::model
