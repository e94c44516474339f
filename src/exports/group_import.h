#pragma once

#include "model/camera_group.h"
#include "model/site_plan.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <span>
#include <vector>

namespace sorvanta::exports {

// Far above any real table (10,000 groups take some 1.5 MB), and small enough that a file
// that is no table is refused before it is read.
inline constexpr qsizetype kMostImportBytes = 10 * 1000 * 1000;
// As many groups as a project file holds.
inline constexpr qsizetype kMostImportGroups = model::kMostGroups;

// Either the groups of a table or, when the file is refused, why (and no groups).
struct ImportResult {
    std::vector<model::CameraGroup> groups;
    QString error;
};

// Reads the groups from a CSV in the layout the plan's CSV export writes, or from a table
// made in a spreadsheet after it. The columns are found by their headings, in any order, in
// the first row that holds "名称" and "数量"; the rows under it up to a blank row are the
// groups, but for the total row ("合计" with no choices). 名称, 数量 and the other seven
// choices' columns are needed; 录像方式, 事件占比(%), 码流来源 and 每路码流(Mbit/s) may be left
// out or empty (continuous, 100%, estimated), and the figures the plan works out are not read.
// 录像方式 decides: clips (每天事件次数, 每次录像(秒)) on a row that is not 事件 are refused, as is
// a share beside clips other than the one they give, and a sub-stream's column filled without
// 子码流来源.
// UTF-8 with or without a byte-order mark, CR LF or LF, quoted cells and the formula guard's
// apostrophe are understood. Each value is checked as a project file's is; the first that is
// not valid refuses the whole file with a message naming its row, as a spreadsheet numbers
// the rows, and its column.
ImportResult ImportGroupsCsv(const QByteArray& bytes);

// The same for a file, refused with the reason when it cannot be read.
ImportResult ImportGroupsCsvFile(const QString& path);

// The groups' table alone as the CSV export writes it (byte-order mark, headings, a row per
// group with its figures, the total row), without the days held, which need the recorders.
QByteArray GroupsCsv(std::span<const model::CameraGroup> groups);

} // namespace sorvanta::exports
