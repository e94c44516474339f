#pragma once

#include "model/recorder_assignment.h"
#include "model/site_plan.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <span>
#include <string_view>

namespace sorvanta::report {

// The recorders' words, which their table, the order list and the notes share.

// A layout without redundancy, which no spare can rebuild onto.
inline constexpr QStringView kSparesNotCounted = u"热备盘未计入";

// The least days a run of recorders holds over its groups, if any.
std::optional<int> LeastDays(const model::AssignedRecorder& recorder);

// The limit an assignment breaks, or the one that decides the count.
model::BindingLimit LimitOf(const model::RecorderAssignment& assignment);

// Why the cameras do not go onto recorders.
QString ProblemText(const model::SitePlan& site, const model::RecorderAssignment& assignment);

// The limits the recorders were planned for, as an order names them.
QString LimitsText(const model::SitePlan& site, std::string_view separator);

// A group's name as the plan gives it; none for a group the plan does not hold.
QString GroupName(const model::SitePlan& site, int group);

// The days a run of recorders holds of each of its groups: "半球 30天，门卫 90天"; one figure,
// "30天", where its groups all keep the same days and none falls short, since the 分配
// beside it names them already. A group's sub-stream adds its own days: "30天/子码流90天".
QString DaysText(const model::SitePlan& site, const model::AssignedRecorder& recorder,
                 std::span<const model::GroupDays> groups, bool* isShort);

// What each channel of each group is set to fill, in the GiB the recorder counts, for a
// recorder that keeps its groups' days only with quotas on its channels: "半球 1200", with a
// sub-stream kept apart "半球 1200/子码流387"; empty for one that needs none.
QString QuotaText(const model::SitePlan& site, const model::AssignedRecorder& recorder);

// A site has places when a group names one, or its recorders stand in more than one.
bool HasPlaces(const model::RecorderAssignment& assignment);

// The place's name: "A栋", "未填位置" for the groups without one.
QString PlaceName(const model::RecorderAssignment& assignment, int place);

// "现有硬件不足：门卫室 可存69天，要求90天"; empty when every group keeps its days.
QString ShortageText(const model::SitePlan& site, const model::RecorderAssignment& assignment);

// The name of a recorder's limit as the plan's notes give it: 路数, 接入带宽 or 盘位.
QString LimitName(model::BindingLimit limit);

// The place a recorder of the assignment stands in, as the recorders' table names it; empty
// for a site without places.
QString RecorderPlace(const model::RecorderAssignment& assignment, int place);

} // namespace sorvanta::report
