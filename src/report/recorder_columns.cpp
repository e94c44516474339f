/*
 * Describes the recorders' table once, as a fixed array of columns. Each column pairs its id,
 * heading and views with a function that makes its cell from a RecorderRowSource.
 * RecorderTableColumns and RecorderTableRow walk that one array in the same order, so every row's
 * cells line up with the headings. A source names a row of own.rows, and its figures are those of
 * the run's first recorder. Per-row lists such as risks and usage are read by the row's index and
 * give no figure past their end.
 */
#include "report/recorder_columns.h"

#include "model/recorder_rows.h"
#include "report/model_text.h"
#include "report/recorder_words.h"
#include "report/risk_cells.h"

#include <array>

namespace sorvanta::report {
namespace {

using namespace Qt::StringLiterals;
namespace r = recorder_column;

// "录像机1–3", the run's numbers, beside its count in a column of its own.
QString RangeText(const model::RecorderRow& row) {
    // A set number is used as it stands; otherwise first, a zero-based index, gives it. With first
    // 0 and count 3 this reads 录像机1–3; a count of 1 gives no range.
    const int number = row.number > 0 ? row.number : row.first + 1;
    return u"录像机"_s + QString::number(number) +
           (row.count > 1 ? u'–' + QString::number(number + row.count - 1) : QString());
}

// The least days a run holds, marked short only where a group held that few days asked for
// more, so that the figure never reads short beside a group's days that are not.
Cell LeastDaysCell(const RecorderRowSource& source) {
    const model::AssignedRecorder& recorder = source.Recorder();
    const auto& groups = source.own.assignment.groups;
    const std::optional<int> least = LeastDays(recorder);
    Cell cell = least ? Cell::Whole(*least) : Cell::NoFigure();
    for (const model::RecorderShare& share : recorder.shares) {
        // Shares of 30 days asked 30 and 30 days asked 90 make the cell short through the second.
        // A share of 60 days asked 90 beside a least of 30 does not mark it. A group index past
        // the list never marks it.
        cell.isShort = cell.isShort || (share.days && share.days == least &&
                                        std::size_t(share.group) < groups.size() &&
                                        *share.days < groups[std::size_t(share.group)].askedDays);
    }
    return cell;
}

RiskCells RiskOfRow(const RecorderRowSource& source) {
    const auto& risks = source.own.risks;
    // Risks may be shorter than the rows; an index past them gives the cells of no risk.
    return RiskCellsOf(source.row < risks.size() ? risks[source.row] : std::nullopt,
                       source.separator);
}

const std::array<RecorderColumn, 19>& Columns() {
    // The array's order is the columns' order in every view, and its size is fixed in the type, so
    // adding a column changes both.
    static const std::array<RecorderColumn, 19> columns{{
        {{r::kLocation.toString(), u"位置"_s},
         false,
         [](const RecorderRowSource& s) {
             return s.hasPlaces ? Cell::Text(PlaceName(s.own.assignment, s.Recorder().place))
                                : Cell::Blank();
         }},
        {{r::kRecorder.toString(), u"录像机"_s, kWindow | kWorkbook},
         false,
         [](const RecorderRowSource& s) {
             // The label serves the window and workbook; the range, with its count in a column of
             // its own, serves the CSV and sheet views instead.
             return Cell::Text(FromModel(model::RecorderLabel(s.own.rows[s.row])));
         }},
        {{r::kRange.toString(), u"录像机"_s, kCsv},
         false,
         [](const RecorderRowSource& s) { return Cell::Text(RangeText(s.own.rows[s.row])); }},
        {{r::kCount.toString(), u"台数"_s, kSheets},
         false,
         [](const RecorderRowSource& s) { return Cell::Whole(s.own.rows[s.row].count); }},
        {{r::kShare.toString(), u"分配"_s},
         false,
         [](const RecorderRowSource& s) {
             return Cell::Text(FromModel(model::ShareText(s.Recorder(), s.site.groups)));
         }},
        {{r::kChannels.toString(), u"路数"_s},
         false,
         [](const RecorderRowSource& s) { return Cell::Whole(s.Recorder().channels); }},
        {{r::kBandwidth.toString(), u"带宽(Mbit/s)"_s},
         false,
         [](const RecorderRowSource& s) {
             return Cell::Figure(s.Recorder().bandwidth, Decimals::Two);
         }},
        {{r::kRequired.toString(), u"所需容量(TB)"_s},
         false,
         [](const RecorderRowSource& s) {
             return Cell::Figure(s.Recorder().requiredTb, Decimals::UpToThree);
         }},
        {{r::kArray.toString(), u"阵列"_s},
         false,
         [](const RecorderRowSource& s) {
             return Cell::Text(
                 FromModel(model::ArrayText(s.Recorder(), s.site.fields.layoutIndex)));
         }},
        {{r::kUsable.toString(), u"可用容量(TB)"_s},
         false,
         [](const RecorderRowSource& s) {
             Cell usable = s.HasArray() ? Cell::Figure(s.Recorder().usableTb, Decimals::UpToThree)
                                        : Cell::NoFigure();
             usable.withTib = true;
             return usable;
         }},
        {{r::kUsableTib.toString(), u"可用容量(TiB)"_s, kSheets},
         false,
         [](const RecorderRowSource& s) {
             // The same usableTb as the TB column, only written with Decimals::Tib.
             return s.HasArray() ? Cell::Figure(s.Recorder().usableTb, Decimals::Tib)
                                 : Cell::NoFigure();
         }},
        {{r::kUsage.toString(), u"使用率(%)"_s},
         false,
         [](const RecorderRowSource& s) {
             const auto& usage = s.own.usagePercent;
             // Usage is kept per row and may be absent, which gives no figure.
             return s.row < usage.size() && usage[s.row]
                        ? Cell::Figure(*usage[s.row], Decimals::One)
                        : Cell::NoFigure();
         }},
        {{r::kDays.toString(), u"可存天数"_s},
         false,
         [](const RecorderRowSource& s) {
             bool isShort = false;
             Cell days =
                 Cell::Text(DaysText(s.site, s.Recorder(), s.own.assignment.groups, &isShort));
             days.isShort = isShort;
             return days;
         }},
        {{r::kLeastDays.toString(), u"最少可存天数"_s, kCsv}, false, LeastDaysCell},
        {{r::kLeastDaysInWorkbook.toString(), u"可存天数(最少)"_s, kWorkbook},
         false,
         LeastDaysCell},
        {{r::kQuota.toString(), u"录像配额(GiB/路)"_s},
         false,
         [](const RecorderRowSource& s) {
             const QString quota = QuotaText(s.site, s.Recorder());
             // A recorder without quotas leaves the cell blank rather than showing a no-figure
             // cell.
             return quota.isEmpty() ? Cell::Blank() : Cell::Text(quota);
         }},
        {{r::kRebuildHours.toString(), u"重建时间(小时)"_s},
         true,
         [](const RecorderRowSource& s) { return RiskOfRow(s).rebuildHours; }},
        {{r::kRebuildRisk.toString(), u"重建读错风险(%)"_s},
         true,
         [](const RecorderRowSource& s) { return RiskOfRow(s).rebuildRisk; }},
        {{r::kWritePerDisk.toString(), u"每盘年写入(TB)"_s},
         true,
         [](const RecorderRowSource& s) { return RiskOfRow(s).writePerDisk; }},
    }};
    return columns;
}

} // namespace

const model::AssignedRecorder& RecorderRowSource::Recorder() const {
    // first indexes assignment.recorders, so a run of identical recorders shows its first.
    return own.assignment.recorders[std::size_t(own.rows[row].first)];
}

bool RecorderRowSource::HasArray() const {
    // Needs a disk size as well as array disks; without either, usable capacity has no figure.
    return site.fields.diskTb > 0 && Recorder().arrayDisks > 0;
}

std::span<const RecorderColumn> RecorderColumns() {
    return Columns();
}

QList<Column> RecorderTableColumns(bool hasDisks) {
    QList<Column> columns;
    for (const RecorderColumn& described : Columns()) {
        Column column = described.column;
        if (described.ofArrays && !hasDisks) {
            // With its views emptied the column keeps its place, so the cells RecorderTableRow
            // still makes for it leave later cells aligned.
            column.views = 0;
        }
        columns << column;
    }
    return columns;
}

Row RecorderTableRow(const RecorderRowSource& source) {
    Row row;
    for (const RecorderColumn& column : Columns()) {
        // Every column gets a cell, hidden ones too, in the order of Columns().
        row.cells << column.cell(source);
    }
    return row;
}

} // namespace sorvanta::report
