#pragma once

#include <span>
#include <string_view>

namespace sorvanta::model {

// What a data sheet says of the disks an array is built of: the writing they are rated for,
// how often they fail to read a bit back, and how fast an array of them rebuilds a disk while
// the recorder keeps recording.
struct DiskClass {
    double workloadTbYear = 180; // 年写入负载, TB a year
    int ureExponent = 14;        // 不可恢复读错误: one in 10^N bits read
    double rebuildMBs = 100;     // 重建速度, MB/s

    bool operator==(const DiskClass&) const = default;
};

inline constexpr double kWorkloadTbYearLeast = 1;
inline constexpr double kWorkloadTbYearMost = 100000;
inline constexpr int kUreExponentLeast = 10;
inline constexpr int kUreExponentMost = 20;
inline constexpr double kRebuildMBsLeast = 1;
inline constexpr double kRebuildMBsMost = 100000;

// A class of disks a data sheet names, with its figures.
struct DiskPreset {
    std::string_view name;
    DiskClass disk;
};

// 监控级 (surveillance disks, the start-up figures) and 企业级 (enterprise disks).
std::span<const DiskPreset> DiskPresets();

} // namespace sorvanta::model
