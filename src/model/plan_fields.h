#pragma once

#include "model/disk_class.h"
#include "model/price_list.h"

#include <optional>
#include <string>

namespace sorvanta::model {

// What one recorder takes; no value is no limit.
struct RecorderLimits {
    std::optional<int> channels;     // cameras
    std::optional<double> bandwidth; // incoming Mbit/s
    std::optional<int> bays;         // disk bays
    int hotSpares = 0;               // per recorder, in the bays too

    bool operator==(const RecorderLimits&) const = default;
};

// Everything of a plan but its groups: who it is for, the disk size and layout it is sized
// with, the recorders' limits, the share kept free and the disks and recorders fixed by hand.
struct PlanFields {
    std::string customer;
    std::string site;
    std::string author;
    // Who makes the plan, for the head of every page, and its number in their files.
    std::string company;
    std::string planNumber;
    double diskTb = 0;   // one disk, TB; 0 for none yet
    int layoutIndex = 0; // in the layout list
    RecorderLimits recorder;
    // 预留空间: the share of each array kept free, in percent; the rest holds the footage.
    int reservePercent = 0;
    // 每台硬盘数: every recorder's disks, hot spares included; none: as many as it needs.
    std::optional<int> disksPerRecorder;
    // 录像机台数: none: the fewest that keep the limits.
    std::optional<int> recorderCount;
    // 按存储天数分开: no recorder holds groups kept for different days.
    bool separateDays = false;
    // 硬盘类型: what the disks' data sheet says, for what a failed disk costs the arrays.
    DiskClass disk;
    // 型号: the recorder kind of the price list chosen, which set the limits above; empty
    // for none.
    std::string recorderModel;
    // The prices the plan is quoted with, taken from the installer's list; empty: no quote.
    PriceList prices;
    // 附：阵列比较: the customer's PDF ends with the layouts compared.
    bool comparisonAppendix = false;
    // 按码流分别设置配额: the recorders keep each stream under a quota of its own, so each
    // keeps its own days; without, a group's two streams roll over together on the array and
    // both are kept for the longer of their days.
    bool streamQuotas = false;
    // 附：录像机设置表: the PDF ends with every recorder's channels, quotas and array, for the
    // installer who sets them up.
    bool settingsAppendix = false;

    bool operator==(const PlanFields&) const = default;
};

} // namespace sorvanta::model
