#pragma once

#include "model/camera_group.h"
#include "model/option_lists.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <string_view>

namespace sorvanta::exports {

// The columns of the groups' table, in their order.
enum class GroupColumnKind {
    Name,
    Choice,    // one of the eight parameters
    Recording, // continuous, or events for a share of the hours
    Bitrate,   // per camera: the estimate, or the measured figure in its place
    Bandwidth,
    DayStorage,
    Required,
    DaysHeld, // the days its cameras' recorders hold
};

struct GroupColumn {
    GroupColumnKind kind;
    model::ListId list; // for a choice column
};

std::span<const GroupColumn> GroupColumns();

// The headings, units in brackets: 名称, 数量, ..., 所需容量(TB).
const QStringList& GroupHeadings();

// The cells of one group's row as the table, the copy, the CSV and the PDF show them.
QStringList GroupRowTexts(const model::CameraGroup& group, const model::GroupFigures& figures,
                          const QString& daysHeld, std::string_view separator);

// The row of sums under the groups: "合计", the cameras, the bandwidth, the storage a day and
// the required capacity in their columns, the rest empty.
QStringList TotalRowTexts(const model::GroupFigures& total, std::string_view separator);

// The groups' table of the CSV, whose figures a spreadsheet adds up: each a plain number in
// a column of its own, the recording mode apart from the event share and the bitrate's source
// apart from the bitrate. The import reads the same headings.
namespace csv {
inline constexpr QStringView kName = u"名称";
inline constexpr QStringView kRecording = u"录像方式";
inline constexpr QStringView kEventShare = u"事件占比(%)";
inline constexpr QStringView kBitrateSource = u"码流来源";
inline constexpr QStringView kBitrate = u"每路码流(Mbit/s)";
inline constexpr QStringView kContinuous = u"连续";
inline constexpr QStringView kEvents = u"事件";
inline constexpr QStringView kEstimated = u"估算";
inline constexpr QStringView kMeasured = u"实测";
inline constexpr QStringView kTotal = u"合计";
} // namespace csv

// 名称, the eight choices, 录像方式, 事件占比(%), 码流来源, 每路码流(Mbit/s), 带宽(Mbit/s),
// 每天存储(GB), 所需容量(TB), 可存天数.
const QStringList& CsvGroupHeadings();

// A group's row of the CSV. Numbers are written with a decimal point whatever the window's
// separator, as a comma would split the cell; a measured bitrate is written whole, so that
// it reads back as the same number. The event share of a continuous group is 100, the whole
// of its hours. Days held are left empty where there is no figure.
QStringList GroupCsvRow(const model::CameraGroup& group, const model::GroupFigures& figures,
                        std::optional<int> daysHeld);

// The total row of the CSV: "合计", the cameras, the bandwidth, the storage a day and the
// required capacity, the rest empty.
QStringList TotalCsvRow(const model::GroupFigures& total);

// Marks a measured bitrate in its cell, so that it reads apart from an estimate.
inline constexpr QStringView kMeasuredPrefix = u"实测 ";

} // namespace sorvanta::exports
