#include "report/group_columns.h"

#include "report/model_text.h"

#include <array>
#include <utility>
#include <vector>

namespace sorvanta::report {
namespace {

using namespace Qt::StringLiterals;
using K = GroupColumnKind;
using L = model::ListId;
namespace id = group_column;

QList<Cell> None(const model::GroupFigures&) {
    return {Cell::Blank()};
}

// A count is a number a sheet adds up; a list's entry is its text.
Cell ChoiceCell(const model::CameraGroup& group, L list) {
    const std::string choice = model::ChoiceOf(group, list);
    if (model::GetOptionList(list).rule == model::ListRule::Numeric &&
        model::CheckChoice(list, choice) == model::ChoiceProblem::None) {
        return Cell::Whole(std::stoll(choice));
    }
    return Cell::Text(FromModel(choice));
}

// A line of text of the group's, as its description names and limits it. The name's total
// cell says what the row is.
GroupColumn TextColumn(const model::GroupField& field, QString toolTip = {}) {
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
            [list](const GroupRowSource& row) { return QList{ChoiceCell(row.group, list)}; },
            [list](const model::GroupFigures& total) {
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
             // A continuous group records the whole of its hours: the CSV says 100, for a
             // spreadsheet to multiply by; the workbook leaves it empty beside 连续.
             {id::kEventShare.toString(), share, kCsv},
             {id::kEventShare.toString() + u"InWorkbook"_s, share, kWorkbook}},
            [](const GroupRowSource& row) {
                const model::CameraGroup& group = row.group;
                const Cell events = Cell::Whole(group.eventShare);
                return QList{
                    Cell::Text(FromModel(model::RecordingText(group))),
                    Cell::Text((group.eventRecording ? csv::kEvents : csv::kContinuous).toString()),
                    group.eventRecording ? events : Cell::Whole(model::kEventShareMost),
                    group.eventRecording ? events : Cell::Blank()};
            },
            [](const model::GroupFigures&) { return QList<Cell>(4); },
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
                const std::optional<double>& measured = row.group.measuredBitrate;
                Cell shown = Cell::Figure(row.figures.bitrate, Decimals::Two);
                if (measured) {
                    shown.prefix = kMeasuredPrefix.toString();
                }
                Cell figure = Cell::Figure(measured.value_or(row.figures.bitrate), Decimals::Two);
                figure.typed = measured.has_value();
                return QList{shown,
                             Cell::Text((measured ? csv::kMeasured : csv::kEstimated).toString()),
                             figure};
            },
            [](const model::GroupFigures&) { return QList<Cell>(3); },
            BitrateEdits(csv::kBitrate.toString())};
}

// A figure of the group's and of the total row.
GroupColumn FigureColumn(K kind, QStringView columnId, const QString& heading,
                         double model::GroupFigures::*figure, Decimals decimals) {
    auto cell = [figure, decimals](const model::GroupFigures& figures) {
        return QList{Cell::Figure(figures.*figure, decimals)};
    };
    return {kind,
            L::Array,
            heading,
            {{columnId.toString(), heading}},
            [cell](const GroupRowSource& row) { return cell(row.figures); },
            cell};
}

GroupColumn DaysHeldColumn() {
    return {K::DaysHeld,
            L::Array,
            u"可存天数"_s,
            {{id::kDaysHeld.toString(), u"可存天数"_s}},
            [](const GroupRowSource& row) {
                if (!row.days || !row.days->days) {
                    return QList{Cell::NoFigure()};
                }
                Cell days = Cell::Whole(*row.days->days);
                days.isShort = *row.days->days < row.days->askedDays;
                return QList{days};
            },
            None};
}

std::vector<GroupColumn> MakeColumns() {
    std::vector<GroupColumn> columns;
    columns.push_back(TextColumn(model::GroupFieldNamed("name")));
    // A place reads easily as a floor or an area; it is the room the cameras' cables end in.
    columns.push_back(TextColumn(
        model::GroupFieldNamed("location"),
        u"摄像头接入的录像机机房（如A栋机房、门卫室）；同一位置的摄像头才会分到同一台录像机；不是楼层或共用机房所服务的区域"_s));
    for (const L list : {L::CameraNum, L::FormatNum, L::ResolvingPowerNum, L::QualityNum,
                         L::ActFreNum, L::FrameNum, L::TimesNum, L::DaysNum}) {
        columns.push_back(ChoiceColumn(list));
    }
    columns.push_back(RecordingColumn());
    columns.push_back(BitrateColumn());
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
    static const std::vector<GroupColumn> columns = MakeColumns();
    return columns;
}

} // namespace

QString group_column::ChoiceId(model::ListId list) {
    return FromModel(model::GetOptionList(list).key);
}

std::span<const GroupColumn> GroupColumns() {
    return Columns();
}

const QStringList& GroupHeadings() {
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

Row GroupRow(const GroupRowSource& source) {
    Row row;
    for (const GroupColumn& column : Columns()) {
        row.cells << column.cells(source);
    }
    return row;
}

Row GroupTotalRow(const model::GroupFigures& total) {
    Row row;
    row.total = true;
    for (const GroupColumn& column : Columns()) {
        row.cells << column.totalCells(total);
    }
    return row;
}

const QStringList& CsvGroupHeadings() {
    static const QStringList headings = [] {
        QStringList list;
        for (const qsizetype column : ColumnsIn(Table{GroupTableColumns(), {}}, kCsv)) {
            list << GroupTableColumns().at(column).heading;
        }
        return list;
    }();
    return headings;
}

} // namespace sorvanta::report
