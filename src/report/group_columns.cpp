/*
 * Builds the table of the groups' columns once and serves it to the window, the report and the CSV
 * import. Each GroupColumn bundles a heading, the report columns it fills (one for the window, and
 * extra sheet columns where a sheet splits a value), a function for a group's cells, one for the
 * total row's cells, and its edits. Each cell function returns exactly as many cells as its column
 * lists. The public functions walk the columns in MakeColumns' order. When streams is false they
 * skip the columns marked streamsOnly, so a row's cells line up with GroupTableColumns(streams).
 */
#include "report/group_columns.h"

#include "model/bitrate_decimals.h"
#include "report/model_text.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace sorvanta::report {
namespace {

using namespace Qt::StringLiterals;
using K = GroupColumnKind;
using L = model::ListId;
namespace id = group_column;

// A positive bitrateDecimals is the table-wide setting and wins. At 0, the row's own decimals come
// from model::BitrateDecimals over the group and its figures.
int DecimalsOf(const GroupRowSource& row) {
    return row.bitrateDecimals > 0 ? row.bitrateDecimals
                                   : model::BitrateDecimals(row.group, row.figures);
}

// A count is a number a sheet adds up; a list's entry is its text.
Cell ChoiceCell(const std::string& choice, L list) {
    // Only a numeric list's choice that CheckChoice accepts reaches std::stoll. Any other choice,
    // including a numeric list's refused one, stays as text.
    if (model::GetOptionList(list).rule == model::ListRule::Numeric &&
        model::CheckChoice(list, choice) == model::ChoiceProblem::None) {
        return Cell::Whole(std::stoll(choice));
    }
    return Cell::Text(FromModel(choice));
}

// A line of text of the group's, as its description names and limits it. The name's total
// cell says what the row is.
GroupColumn TextColumn(const model::GroupField& field, QString toolTip = {}) {
    // The cell lambda keeps a reference to field, so the field passed in must outlive the column
    // built here.
    const QString heading = FromModel(field.name);
    const bool isName = field.key == "name";
    return {K::Text,
            L::Array,
            heading,
            {{FromModel(field.key), heading}},
            [&field](const GroupRowSource& row) {
                return QList{Cell::Text(FromModel(field.text(row.group)))};
            },
            [isName](const model::GroupFigures&) {
                // The total row labels itself in the name column alone; every other text column's
                // total is blank.
                return QList{isName ? Cell::Text(csv::kTotal.toString()) : Cell::Blank()};
            },
            TextEdits(field),
            std::move(toolTip)};
}

GroupColumn ChoiceColumn(L list) {
    const QString heading = FromModel(model::GetOptionList(list).heading);
    return {K::Choice,
            list,
            heading,
            {{id::ChoiceId(list), heading}},
            [list](const GroupRowSource& row) {
                return QList{ChoiceCell(model::ChoiceOf(row.group, list), list)};
            },
            [list](const model::GroupFigures& total) {
                // Of the eight lists, only the camera count is summed in the total row; the
                // others' totals are blank.
                return QList{list == L::CameraNum ? Cell::Whole(total.cameras) : Cell::Blank()};
            },
            ChoiceEdits(list, heading)};
}

GroupColumn RecordingColumn() {
    const QString share = csv::kEventShare.toString();
    return {K::Recording,
            L::Array,
            csv::kRecording.toString(),
            {{id::kRecording.toString(), csv::kRecording.toString(), kWindow},
             {id::kRecordingMode.toString(), csv::kRecording.toString(), kSheets},
             // A continuous group records the whole of its hours: both sheets say 100, for a
             // spreadsheet to multiply by, and read the same.
             {id::kEventShare.toString(), share, kSheets}},
            [](const GroupRowSource& row) {
                // The three cells follow the three columns: the window's combined text, then the
                // sheets' mode and share.
                const model::CameraGroup& group = row.group;
                // Clips give a share of their own, which is what the sheet multiplies by.
                const Cell events =
                    model::CountsEvents(group)
                        ? Cell::Figure(model::MainShare(group) * 100, Decimals::UpToThree)
                        : Cell::Whole(group.eventShare);
                // For an event group that CountsEvents, the share comes from MainShare scaled to
                // percent, e.g. 0.125 gives 12.5. An event group that does not count events keeps
                // its whole eventShare.
                return QList{
                    Cell::Text(FromModel(model::RecordingText(group))),
                    Cell::Text((group.eventRecording ? csv::kEvents : csv::kContinuous).toString()),
                    group.eventRecording ? events : Cell::Whole(model::kEventShareMost)};
            },
            [](const model::GroupFigures&) { return QList<Cell>(3); },
            RecordingEdits()};
}

GroupColumn BitrateColumn() {
    return {K::Bitrate,
            L::Array,
            csv::kBitrate.toString(),
            {{id::kBitrate.toString(), csv::kBitrate.toString(), kWindow},
             {id::kBitrateSource.toString(), csv::kBitrateSource.toString(), kSheets},
             {id::kBitrateFigure.toString(), csv::kBitrate.toString(), kSheets}},
            [](const GroupRowSource& row) {
                // Places are worked out from the estimate and used for both the shown and the
                // sheet figure, so the two carry the same decimals.
                const std::optional<double>& measured = row.group.measuredBitrate;
                // As many decimals as the sheet needs for the cameras times this figure to be
                // the bandwidth beside it.
                const int places = model::ShownDecimals(row.figures.bitrate, DecimalsOf(row));
                Cell shown = Cell::WithPlaces(row.figures.bitrate, places);
                // The window's cell keeps figures.bitrate and only gains the measured prefix; the
                // sheet's third cell carries the measured value itself.
                if (measured) {
                    shown.prefix = kMeasuredPrefix.toString();
                }
                Cell figure = Cell::WithPlaces(measured.value_or(row.figures.bitrate), places);
                // typed marks the sheet figure as a measured value rather than the estimate.
                figure.typed = measured.has_value();
                return QList{shown,
                             Cell::Text((measured ? csv::kMeasured : csv::kEstimated).toString()),
                             figure};
            },
            [](const model::GroupFigures&) { return QList<Cell>(3); },
            BitrateEdits(csv::kBitrate.toString())};
}

// The sub-stream summed up in the window; in a sheet, after the main stream's bitrate, what a
// group records beyond it, a column each so that the import reads them back: the event clips
// (which the window's 录像方式 says), then the sub-stream's source, choices, figure and days.
// Empty cells where the group has none.
GroupColumn SubStreamColumn() {
    // Builds a column that appears in the sheets only, not in the window.
    const auto sheet = [](QStringView id, QStringView heading) {
        return Column{id.toString(), heading.toString(), kSheets};
    };
    GroupColumn column{
        K::SubStream,
        L::Array,
        u"子码流"_s,
        {{id::kSubStream.toString(), u"子码流"_s, kWindow},
         sheet(id::kEventsPerDay, csv::kEventsPerDay),
         sheet(id::kSecondsPerEvent, csv::kSecondsPerEvent),
         sheet(id::kSubSource, csv::kSubSource),
         sheet(id::kSubResolution, csv::kSubResolution),
         sheet(id::kSubFrames, csv::kSubFrames),
         sheet(id::kSubBitrate, csv::kSubBitrate),
         sheet(id::kSubDays, csv::kSubDays)},
        [](const GroupRowSource& row) {
            const model::CameraGroup& group = row.group;
            const int places = model::ShownDecimals(row.figures.subBitrate, DecimalsOf(row));
            QList<Cell> cells{Cell::Text(FromModel(
                model::SubStreamText(group, row.figures, model::kDefaultSeparator, places)))};
            // Clips a continuous group keeps count for nothing: the sheet leaves them out, as
            // the window's 录像方式 does.
            const bool clips = model::CountsEvents(group);
            // Dereferences eventsPerDay and secondsPerEvent only when the group CountsEvents,
            // which assumes such a group holds both.
            cells << (clips ? Cell::Whole(*group.eventsPerDay) : Cell::Blank())
                  << (clips ? Cell::Whole(*group.secondsPerEvent) : Cell::Blank());
            if (!group.subStream) {
                // Five blank cells stand in for source, resolution, frames, figure and days,
                // keeping the row at eight cells.
                return cells << QList<Cell>(5);
            }
            const model::SubStream& sub = *group.subStream;
            Cell figure =
                Cell::WithPlaces(sub.measuredBitrate.value_or(row.figures.subBitrate), places);
            figure.typed = sub.measuredBitrate.has_value();
            // Frames go through ChoiceCell with the frame list, so a valid numeric choice lands as
            // a whole number.
            return cells << Cell::Text(
                                (sub.measuredBitrate ? csv::kMeasured : csv::kEstimated).toString())
                         << Cell::Text(FromModel(sub.resolution.Text()))
                         << ChoiceCell(sub.frames.Text(), L::FrameNum) << figure
                         << Cell::Whole(sub.days);
        },
        [](const model::GroupFigures&) { return QList<Cell>(8); },
        SubStreamEdits()};
    // A streamsOnly column, with all eight of its report columns, is dropped wherever streams is
    // false.
    column.streamsOnly = true;
    return column;
}

// A figure of the group's and of the total row.
GroupColumn FigureColumn(K kind, QStringView columnId, const QString& heading,
                         double model::GroupFigures::*figure, Decimals decimals) {
    // figure is a pointer to a double member of GroupFigures. The same lambda fills both the
    // group's row (via row.figures) and the total row.
    auto cell = [figure, decimals](const model::GroupFigures& figures) {
        return QList{Cell::Figure(figures.*figure, decimals)};
    };
    // No edits are passed, so the default ColumnEdits applies with editor None: a figure is not
    // edited.
    return {kind,
            L::Array,
            heading,
            {{columnId.toString(), heading}},
            [cell](const GroupRowSource& row) { return cell(row.figures); },
            cell};
}

// The days the recorders hold: a number, or with a sub-stream both streams' days, "30/90",
// short when either stream falls short. The window says so in words; a sheet keeps the days
// alone.
GroupColumn DaysHeldColumn() {
    return {K::DaysHeld,
            L::Array,
            u"可存天数"_s,
            {{id::kDaysHeld.toString(), u"可存天数"_s, kWindow},
             {id::kDaysHeldInSheets.toString(), u"可存天数"_s, kSheets}},
            [](const GroupRowSource& row) {
                // Before the recorders are worked out, or when no days were found, both cells show
                // no figure.
                if (!row.days || !row.days->days) {
                    return QList{Cell::NoFigure(), Cell::NoFigure()};
                }
                const model::GroupDays& held = *row.days;
                const bool mainShort = *held.days < held.askedDays;
                if (!held.subDays) {
                    Cell days = Cell::Whole(*held.days);
                    days.isShort = mainShort;
                    return QList{days, days};
                }
                // A missing askedSubDays counts as 0. For example, days 30 of 30 asked and subDays
                // 60 of 90 asked: the window shows "30/60 不足", the sheet "30/60", and both are
                // marked short.
                const bool isShort = mainShort || *held.subDays < held.askedSubDays.value_or(0);
                const QString both = u"%1/%2"_s.arg(*held.days).arg(*held.subDays);
                Cell shown = Cell::Text(isShort ? both + u" 不足"_s : both);
                shown.isShort = isShort;
                Cell sheet = Cell::Text(both);
                sheet.isShort = isShort;
                return QList{shown, sheet};
            },
            [](const model::GroupFigures&) { return QList<Cell>(2); },
            {},
            u"录像机阵列能保存的天数；子码流按码流分别设置配额的分组写作“主码流/子码流”"_s};
}

// The push order is the column order that headings, table columns, rows and CSV headings all
// follow.
std::vector<GroupColumn> MakeColumns() {
    std::vector<GroupColumn> columns;
    columns.push_back(TextColumn(model::GroupFieldNamed("name")));
    // A place reads easily as a floor or an area; it is the room the cameras' cables end in.
    columns.push_back(TextColumn(
        model::GroupFieldNamed("location"),
        u"摄像头接入的录像机机房（如A栋机房、门卫室）；同一位置的摄像头才会分到同一台录像机；不是楼层或共用机房所服务的区域"_s));
    // The eight choice columns, in this fixed order.
    for (const L list : {L::CameraNum, L::FormatNum, L::ResolvingPowerNum, L::QualityNum,
                         L::ActFreNum, L::FrameNum, L::TimesNum, L::DaysNum}) {
        columns.push_back(ChoiceColumn(list));
    }
    columns.push_back(RecordingColumn());
    columns.push_back(BitrateColumn());
    columns.push_back(SubStreamColumn());
    columns.push_back(FigureColumn(K::Bandwidth, id::kBandwidth, u"带宽(Mbit/s)"_s,
                                   &model::GroupFigures::bandwidth, Decimals::Two));
    columns.push_back(FigureColumn(K::DayStorage, id::kDayStorage, u"每天存储(GB)"_s,
                                   &model::GroupFigures::dayStorageGb, Decimals::One));
    columns.push_back(FigureColumn(K::Required, id::kRequired, u"所需容量(TB)"_s,
                                   &model::GroupFigures::requiredTb, Decimals::UpToThree));
    columns.push_back(DaysHeldColumn());
    columns.push_back(TextColumn(model::GroupFieldNamed("note")));
    return columns;
}

const std::vector<GroupColumn>& Columns() {
    // A function-local static, built on the first call and reused after. The language guarantees
    // it is initialised only once, even across threads.
    static const std::vector<GroupColumn> columns = MakeColumns();
    return columns;
}

} // namespace

QString group_column::ChoiceId(model::ListId list) {
    return FromModel(model::GetOptionList(list).key);
}

// The span views the static vector, so it stays valid for the program's life.
std::span<const GroupColumn> GroupColumns() {
    return Columns();
}

const QStringList& GroupHeadings() {
    // Built once from the columns' window headings, in column order.
    static const QStringList headings = [] {
        QStringList list;
        for (const GroupColumn& column : Columns()) {
            list << column.heading;
        }
        return list;
    }();
    return headings;
}

const QList<Column>& GroupTableColumns() {
    static const QList<Column> columns = [] {
        QList<Column> list;
        for (const GroupColumn& column : Columns()) {
            list << column.columns;
        }
        return list;
    }();
    return columns;
}

// An empty span gives false, so a plan with no groups carries no stream columns.
bool UsesStreams(std::span<const model::CameraGroup> groups) {
    return std::any_of(groups.begin(), groups.end(), [](const model::CameraGroup& group) {
        return model::CountsEvents(group) || group.subStream.has_value();
    });
}

// Unlike the cached overload, this one is built on each call, because its content depends on
// streams.
QList<Column> GroupTableColumns(bool streams) {
    QList<Column> list;
    for (const GroupColumn& column : Columns()) {
        if (streams || !column.streamsOnly) {
            list << column.columns;
        }
    }
    return list;
}

// Uses the same filter as GroupTableColumns(streams), so each cell sits under its report column.
Row GroupRow(const GroupRowSource& source, bool streams) {
    Row row;
    for (const GroupColumn& column : Columns()) {
        if (streams || !column.streamsOnly) {
            row.cells << column.cells(source);
        }
    }
    return row;
}

// The total flag lets a writer tell the sums row apart from a group's row.
Row GroupTotalRow(const model::GroupFigures& total, bool streams) {
    Row row;
    row.total = true;
    for (const GroupColumn& column : Columns()) {
        if (streams || !column.streamsOnly) {
            row.cells << column.totalCells(total);
        }
    }
    return row;
}

const QStringList& CsvGroupHeadings() {
    static const QStringList headings = [] {
        QStringList list;
        // The indexes ColumnsIn yields for kCsv point into the full GroupTableColumns(), stream
        // columns included. Each index's heading is taken in turn.
        for (const qsizetype column : ColumnsIn(Table{GroupTableColumns(), {}}, kCsv)) {
            list << GroupTableColumns().at(column).heading;
        }
        return list;
    }();
    return headings;
}

} // namespace sorvanta::report
