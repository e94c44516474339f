#pragma once

#include "analysis/plan_analysis.h"
#include "report/table.h"

#include <QList>
#include <QStringView>
#include <functional>
#include <span>
#include <string_view>

namespace sorvanta::report {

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

// One row of the comparison as it is made from the analysis.
struct LayoutRowSource {
    const analysis::LayoutFigures& layout;
    bool hasDisks;
    bool recommended;
    std::string_view separator;
};

// One column of the comparison, described once: its id, heading and views, and its cell of a
// row.
struct LayoutColumn {
    Column column;
    bool ofArrays = false; // judges the arrays: shown only where the plan has disks
    std::function<Cell(const LayoutRowSource&)> cell;
};

std::span<const LayoutColumn> LayoutColumns();

// Without a disk size there are no arrays to judge: the columns of what a failed disk costs,
// and the recommendation, are shown nowhere.
QList<Column> LayoutComparisonColumns(bool hasDisks);
Row LayoutComparisonRow(const LayoutRowSource& source);

} // namespace sorvanta::report
