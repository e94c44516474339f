#pragma once

#include "model/array_risk.h"
#include "model/quote.h"
#include "model/recorder_assignment.h"
#include "model/site_plan.h"
#include "report/table.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>

namespace sorvanta::report {

// The recorders of a site: a row per recorder, or per run of identical ones, and the order list
// a supplier is sent.
struct RecorderTables {
    Table recorders;
    Table order;
    QString totalDisks; // the disks to buy, the number alone, or a dash
    QString count;      // how many recorders, the number alone, or a dash
    int hotSpares = 0;  // among the disks to buy
    QStringList notes;  // how the count came about, and what was not counted
    // The groups the hardware at hand keeps fewer days than asked, in words, for the top of
    // the order list; empty when every group keeps its days.
    QString shortage;
    // The order priced by the plan's price list, as the order list's rows show it; none for a
    // plan without prices, or without a count of recorders.
    std::optional<model::Quote> quote;
};

// The ids of the recorders' and the order list's columns.
namespace recorder_column {
inline constexpr QStringView kLocation = u"location"; // the place's name: "A栋"
inline constexpr QStringView kRecorder = u"recorder"; // "录像机1–3 ×3"
inline constexpr QStringView kRange = u"range";       // "录像机1–3", beside its count
inline constexpr QStringView kCount = u"count";
inline constexpr QStringView kShare = u"share";
inline constexpr QStringView kChannels = u"channels";
inline constexpr QStringView kBandwidth = u"bandwidth";
inline constexpr QStringView kRequired = u"required";
inline constexpr QStringView kArray = u"array";
inline constexpr QStringView kUsable = u"usable";
inline constexpr QStringView kUsableTib = u"usableTib";
inline constexpr QStringView kUsage = u"usage";
inline constexpr QStringView kDays = u"days"; // per group: "半球 30天，门卫 90天"
inline constexpr QStringView kLeastDays = u"leastDays";
// Per camera of each group, where the recorder keeps groups for different days.
inline constexpr QStringView kQuota = u"quota";
// What a failed disk costs the recorder's array.
inline constexpr QStringView kRebuildHours = u"rebuildHours";
inline constexpr QStringView kRebuildRisk = u"rebuildRisk";
inline constexpr QStringView kWritePerDisk = u"writePerDisk";
} // namespace recorder_column
namespace order_column {
inline constexpr QStringView kItem = u"item";
inline constexpr QStringView kModel = u"model"; // 型号
inline constexpr QStringView kQuantity = u"quantity";
inline constexpr QStringView kUnit = u"unit";
inline constexpr QStringView kPrice = u"price";   // 单价(元)
inline constexpr QStringView kAmount = u"amount"; // 金额(元)
inline constexpr QStringView kNote = u"note";
} // namespace order_column

RecorderTables MakeRecorderTables(const model::SitePlan& site,
                                  const model::RecorderAssignment& assignment,
                                  std::string_view separator);

// The layout comparison for the whole site: per layout the recorders, the disks to buy, the
// usable capacity, the disks each recorder's array may lose, what a failed disk costs its
// worst array, and the mark of the layout the plan recommends.
namespace layout_column {
inline constexpr QStringView kLayout = u"layout";
inline constexpr QStringView kRecorders = u"recorders";
inline constexpr QStringView kDisks = u"disks";
inline constexpr QStringView kUsable = u"usable";
inline constexpr QStringView kUsableTib = u"usableTib";
inline constexpr QStringView kMayFail = u"mayFail";
inline constexpr QStringView kRebuildHours = u"rebuildHours";
inline constexpr QStringView kRebuildRisk = u"rebuildRisk";
inline constexpr QStringView kWritePerDisk = u"writePerDisk";
inline constexpr QStringView kRecommended = u"recommended"; // "推荐" in the one row
} // namespace layout_column
// Without a disk size there are no arrays to judge: the columns of what a failed disk costs,
// and the recommendation, are shown nowhere.
QList<Column> LayoutComparisonColumns(bool hasDisks);
// `worst` is what a failed disk costs the layout's worst array (model::WorstRisk); the
// recommended mark is left blank, for the caller who compares the rows.
Row LayoutComparisonRow(int layoutIndex, const model::SitePlan& site,
                        const model::RecorderAssignment& assignment,
                        const std::optional<model::ArrayRisk>& worst, std::string_view separator);

// The place a recorder of the assignment stands in, as the recorders' table names it; empty
// for a site without places.
QString RecorderPlace(const model::RecorderAssignment& assignment, int place);

// The name of a recorder's limit as the plan's notes give it: 路数, 接入带宽 or 盘位.
QString LimitName(model::BindingLimit limit);

} // namespace sorvanta::report
