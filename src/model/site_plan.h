#pragma once

#include "model/camera_group.h"
#include "model/number_text.h"
#include "model/plan_fields.h"
#include "model/recorder_ranges.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sorvanta::model {

// The most groups a plan holds: far above any real site, and what a project file, an import
// and every edit of the plan keep to, so that a plan saved is always a plan that opens.
inline constexpr int kMostGroups = 10000;

// A whole site: its fields (who it is for, the disks and layout chosen, the recorders'
// limits) and its groups of cameras.
struct SitePlan {
    PlanFields fields;
    std::vector<CameraGroup> groups;

    bool operator==(const SitePlan&) const = default;
};

// The sums over a site's groups; the required capacity is the sum of the groups' own
// (each for its own days), as they show it.
GroupFigures TotalOf(std::span<const GroupFigures> groups);

// "分组N" with N the smallest number from 1 that no group's name uses yet.
std::string NextGroupName(std::span<const CameraGroup> groups);

// The name of a copy of a group: "<name> 副本", else "<name> 副本2", "<name> 副本3", … the
// first that no group's name uses; the name is cut short, never inside a character, so that
// the copy's stays within a name's limit.
std::string CopyName(std::string_view name, std::span<const CameraGroup> groups);

// The limit that decides how many recorders a site needs.
enum class BindingLimit {
    None,      // one recorder takes it all
    Channels,  // 路数
    Bandwidth, // 接入带宽
    Bays,      // 盘位
};

inline constexpr int kMostRecorders = kRecorderCountMost;

struct RecorderSizing {
    bool fits = false; // false: no number up to kMostRecorders fits
    int recorders = 0;
    BindingLimit binding = BindingLimit::None;
    // The layout's array for one recorder's share of the requirement, hot spares included;
    // no value without a disk size.
    std::optional<double> disksPerRecorder;
};

// The fewest recorders N for which cameras / N fit the channels, bandwidth / N the incoming
// limit, and the layout's array for requiredTb / N (the exact count) plus the hot spares
// the bays.
RecorderSizing SizeRecorders(const GroupFigures& total, int layoutIndex, double diskTb,
                             const RecorderLimits& limits);

} // namespace sorvanta::model
