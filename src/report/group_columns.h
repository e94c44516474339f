#pragma once

#include "model/camera_group.h"
#include "model/option_lists.h"
#include "model/recorder_assignment.h"
#include "report/group_column_edits.h"
#include "report/table.h"

#include <QList>
#include <QString>
#include <functional>
#include <span>

namespace sorvanta::report {

// What a column of the groups is: the window's and the import's handling hang on this.
enum class GroupColumnKind {
    Text,      // a line of text: the name, a note
    Choice,    // one of the eight parameters
    Recording, // continuous, or events for a share of the hours
    Bitrate,   // per camera: the estimate, or the measured figure in its place
    SubStream, // the second stream, summed up; edited in the plan window's own editor
    Bandwidth,
    DayStorage,
    Required,
    DaysHeld, // the days its cameras' recorders hold
};

// One group as its row is made from: the group, its figures and the days its recorders hold.
struct GroupRowSource {
    const model::CameraGroup& group;
    const model::GroupFigures& figures;
    std::optional<model::GroupDays> days; // none before the recorders are worked out
    // The decimals the table shows every bitrate with (model::SharedBitrateDecimals); 0: the
    // row's own.
    int bitrateDecimals;
};

// One column of the groups as the window shows it, described once: its heading, how it is
// edited and read back from a sheet, and the columns of the report it fills — the window's own, and
// where a sheet splits it (录像方式 and 事件占比(%), 码流来源 and 每路码流) the sheets' — with the
// cells of a group's row and of the total row in each.
struct GroupColumn {
    GroupColumnKind kind;
    model::ListId list; // a choice's list
    QString heading;    // the window's, with its unit in brackets
    QList<Column> columns;
    std::function<QList<Cell>(const GroupRowSource& row)> cells;
    std::function<QList<Cell>(const model::GroupFigures& total)> totalCells;
    // How the window edits it and the import reads it; none for a figure.
    ColumnEdits edits = {};
    // What the window's heading says under the pointer, where the heading alone may mislead.
    QString toolTip = {};
    // A plan's documents carry its columns only where a group records event clips or a
    // sub-stream, so that a plan without either reads as it always has.
    bool streamsOnly = false;
};

// The window's columns of the groups, in their order.
std::span<const GroupColumn> GroupColumns();

// The window's headings: 名称, 数量, ..., 可存天数.
const QStringList& GroupHeadings();

// The report's columns of the groups' table, the window's and the sheets' together.
const QList<Column>& GroupTableColumns();

// Whether some group records event clips or a sub-stream, which a plan's documents then carry
// columns for.
bool UsesStreams(std::span<const model::CameraGroup> groups);

// The report's columns of a plan's groups' table: all of them, or without those of the
// streams.
QList<Column> GroupTableColumns(bool streams);

// A group's row of cells, one per report column, with or without the streams' columns.
Row GroupRow(const GroupRowSource& source, bool streams = true);

// The row of sums under the groups: "合计", the cameras, the bandwidth, the storage a day and
// the required capacity in their columns, the rest blank.
Row GroupTotalRow(const model::GroupFigures& total, bool streams = true);

// The ids of the report's columns a reader looks a group's cell up by.
namespace group_column {
inline constexpr QStringView kName = u"name";
inline constexpr QStringView kRecording = u"recording"; // the window's "事件 20%"
inline constexpr QStringView kRecordingMode = u"recordingMode";
inline constexpr QStringView kEventShare = u"eventShare";
inline constexpr QStringView kBitrate = u"bitrate"; // the window's, "实测 " before a measured one
inline constexpr QStringView kBitrateSource = u"bitrateSource";
inline constexpr QStringView kBitrateFigure = u"bitrateFigure";
inline constexpr QStringView kSubStream = u"subStream"; // the window's summary
inline constexpr QStringView kEventsPerDay = u"eventsPerDay";
inline constexpr QStringView kSecondsPerEvent = u"secondsPerEvent";
inline constexpr QStringView kSubSource = u"subSource";
inline constexpr QStringView kSubResolution = u"subResolution";
inline constexpr QStringView kSubFrames = u"subFrames";
inline constexpr QStringView kSubBitrate = u"subBitrate"; // the figure used
inline constexpr QStringView kSubDays = u"subDays";
inline constexpr QStringView kBandwidth = u"bandwidth";
inline constexpr QStringView kDayStorage = u"dayStorage";
inline constexpr QStringView kRequired = u"required";
inline constexpr QStringView kDaysHeld = u"daysHeld"; // the window's, "不足" when short
inline constexpr QStringView kDaysHeldInSheets = u"daysHeldInSheets";
// A choice's column is its list's key, as a project file names it.
QString ChoiceId(model::ListId list);
} // namespace group_column

// The groups' headings and words of the CSV, which the import reads.
namespace csv {
inline constexpr QStringView kName = u"名称";
inline constexpr QStringView kRecording = u"录像方式";
inline constexpr QStringView kEventShare = u"事件占比(%)";
inline constexpr QStringView kBitrateSource = u"码流来源";
inline constexpr QStringView kBitrate = u"每路码流(Mbit/s)";
inline constexpr QStringView kEventsPerDay = u"每天事件次数";
inline constexpr QStringView kSecondsPerEvent = u"每次录像(秒)";
inline constexpr QStringView kSubSource = u"子码流来源";
inline constexpr QStringView kSubResolution = u"子码流分辨率";
inline constexpr QStringView kSubFrames = u"子码流帧数";
inline constexpr QStringView kSubBitrate = u"子码流(Mbit/s)";
inline constexpr QStringView kSubDays = u"子码流存储天数";
inline constexpr QStringView kContinuous = u"连续";
inline constexpr QStringView kEvents = u"事件";
inline constexpr QStringView kEstimated = u"估算";
inline constexpr QStringView kMeasured = u"实测";
inline constexpr QStringView kTotal = u"合计";
} // namespace csv

// 名称, 位置, the eight choices, 录像方式, 事件占比(%), 码流来源, 每路码流(Mbit/s), the
// streams' (每天事件次数 to 子码流存储天数), 带宽(Mbit/s), 每天存储(GB), 所需容量(TB), 可存天数,
// 备注: every column the import reads.
const QStringList& CsvGroupHeadings();

// Marks a measured bitrate in its cell, so that it reads apart from an estimate.
inline constexpr QStringView kMeasuredPrefix = u"实测 ";

} // namespace sorvanta::report
