/*
 * Describes the ten columns of the layout comparison once, each with its heading, whether it
 * judges the arrays, and a function that makes its cell from a row's source.
 * LayoutComparisonColumns and LayoutComparisonRow both walk the same static array, so headings and
 * cells stay in step as long as columns are added only there. A layout that does not fit its
 * recorders shows its name, dashes in the risk columns and its recommendation mark; without disks,
 * the columns that judge arrays are hidden.
 */
#include "report/layout_columns.h"

#include "model/option_lists.h"
#include "report/model_text.h"
#include "report/risk_cells.h"

#include <array>

namespace sorvanta::report {
namespace {

using namespace Qt::StringLiterals;
namespace l = layout_column;

// A layout whose recorders cannot be worked out has no figure but its name and risks' dashes.
template <typename Figure> auto IfFits(Figure figure) {
    // The figure function is copied into the lambda, so the returned cell maker does not depend on
    // the caller's argument.
    return [figure](const LayoutRowSource& s) {
        return s.layout.option.fits ? figure(s) : Cell::NoFigure();
    };
}

RiskCells RiskOfRow(const LayoutRowSource& s) {
    // Passing no worst array for a layout that does not fit lets the risk cells write their
    // dashes.
    return RiskCellsOf(s.layout.option.fits ? s.layout.option.worst : std::nullopt, s.separator);
}

const std::array<LayoutColumn, 10>& Columns() {
    // Built on the first call and kept for the program's life, so the span LayoutColumns returns
    // stays valid.
    static const std::array<LayoutColumn, 10> columns{{
        {{l::kLayout.toString(), u"阵列布局"_s},
         false,
         [](const LayoutRowSource& s) {
             // The bays a hot spare takes may hold a second parity disk instead: a row of its
             // own.
             if (s.layout.option.withoutSpares) {
                 return Cell::Text(u"RAID6 无热备"_s);
             }
             const auto& texts = model::GetOptionList(model::ListId::Array).texts;
             // at() throws on an index past the option list rather than reading beyond it.
             return Cell::Text(FromModel(texts.at(std::size_t(s.layout.option.layoutIndex))));
         }},
        {{l::kRecorders.toString(), u"录像机(台)"_s}, false, IfFits([](const LayoutRowSource& s) {
             return Cell::Whole(s.layout.totals.recorders);
         })},
        {{l::kDisks.toString(), u"硬盘(块)"_s}, false, IfFits([](const LayoutRowSource& s) {
             return s.hasDisks ? Cell::Whole(s.layout.totals.disks) : Cell::NoFigure();
         })},
        {{l::kUsable.toString(), u"可用容量(TB)"_s}, false, IfFits([](const LayoutRowSource& s) {
             Cell usable = s.hasDisks ? Cell::Figure(s.layout.totals.usableTb, Decimals::UpToThree)
                                      : Cell::NoFigure();
             // Marked for a TiB figure even when the cell has no figure.
             usable.withTib = true;
             return usable;
         })},
        {{l::kUsableTib.toString(), u"可用容量(TiB)"_s, kSheets},
         false,
         IfFits([](const LayoutRowSource& s) {
             return s.hasDisks ? Cell::Figure(s.layout.totals.usableTb, Decimals::Tib)
                               : Cell::NoFigure();
         })},
        {{l::kMayFail.toString(), u"每台可坏盘数"_s}, false, IfFits([](const LayoutRowSource& s) {
             // The layout's own words for what its array survives ("每对1块" for the mirrors);
             // a number where it is one.
             const std::string& mayFail = s.layout.mayFail;
             // Only a non-empty run of digits counts as a number: "2" becomes the whole 2, while
             // "每对1块" stays text.
             const bool whole =
                 !mayFail.empty() && mayFail.find_first_not_of("0123456789") == std::string::npos;
             return whole ? Cell::Whole(std::stoll(mayFail)) : Cell::Text(FromModel(mayFail));
         })},
        {{l::kRebuildHours.toString(), u"重建时间(小时)"_s},
         true,
         [](const LayoutRowSource& s) { return RiskOfRow(s).rebuildHours; }},
        {{l::kRebuildRisk.toString(), u"重建读错风险(%)"_s},
         true,
         [](const LayoutRowSource& s) { return RiskOfRow(s).rebuildRisk; }},
        {{l::kWritePerDisk.toString(), u"每盘年写入(TB)"_s},
         true,
         [](const LayoutRowSource& s) { return RiskOfRow(s).writePerDisk; }},
        {{l::kRecommended.toString(), u"推荐"_s},
         true,
         [](const LayoutRowSource& s) {
             return s.recommended ? Cell::Text(u"推荐"_s) : Cell::Blank();
         }},
    }};
    return columns;
}

} // namespace

std::span<const LayoutColumn> LayoutColumns() {
    return Columns();
}

QList<Column> LayoutComparisonColumns(bool hasDisks) {
    QList<Column> columns;
    for (const LayoutColumn& described : Columns()) {
        Column column = described.column;
        if (described.ofArrays && !hasDisks) {
            // Hidden rather than removed, so a row's cells still line up with the columns by
            // position.
            column.views = 0;
        }
        columns << column;
    }
    return columns;
}

Row LayoutComparisonRow(const LayoutRowSource& source) {
    Row row;
    for (const LayoutColumn& column : Columns()) {
        // One cell per column, in the columns' order.
        row.cells << column.cell(source);
    }
    return row;
}

} // namespace sorvanta::report
