#pragma once

#include "model/camera_group.h"
#include "model/option_lists.h"

#include <QString>
#include <QStringList>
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

// Marks a measured bitrate in its cell, so that it reads apart from an estimate.
inline constexpr QStringView kMeasuredPrefix = u"实测 ";

} // namespace sorvanta::exports
