#pragma once

#include "analysis/own_recorders.h"
#include "model/site_plan.h"
#include "report/table.h"

#include <QList>
#include <QStringView>
#include <cstddef>
#include <functional>
#include <span>
#include <string_view>

namespace sorvanta::report {

// The ids of the recorders' columns.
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
inline constexpr QStringView kLeastDaysInWorkbook = u"leastDaysInWorkbook";
// Per camera of each group, where the recorder keeps groups for different days.
inline constexpr QStringView kQuota = u"quota";
// What a failed disk costs the recorder's array.
inline constexpr QStringView kRebuildHours = u"rebuildHours";
inline constexpr QStringView kRebuildRisk = u"rebuildRisk";
inline constexpr QStringView kWritePerDisk = u"writePerDisk";
} // namespace recorder_column

// One row of the recorders' table, a recorder or a run of identical ones, as it is made from
// the plan's own recorders.
struct RecorderRowSource {
    const model::SitePlan& site;
    const analysis::OwnRecorders& own;
    std::size_t row; // in own.rows
    bool hasPlaces;
    std::string_view separator;

    const model::AssignedRecorder& Recorder() const;
    bool HasArray() const;
};

// One column of the recorders' table, described once: its id, heading and views, and its
// cell of a row.
struct RecorderColumn {
    Column column;
    bool ofArrays = false; // what a failed disk costs: shown only where the plan has disks
    std::function<Cell(const RecorderRowSource&)> cell;
};

std::span<const RecorderColumn> RecorderColumns();

// The table's columns, those of the arrays' risks shown nowhere without a disk size.
QList<Column> RecorderTableColumns(bool hasDisks);
Row RecorderTableRow(const RecorderRowSource& source);

} // namespace sorvanta::report
