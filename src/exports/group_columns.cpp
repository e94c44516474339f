/*
 * Describes the groups' table once, as an ordered array of columns, and builds its headings and
 * rows from that array. GroupHeadings, GroupRowTexts and TotalRowTexts give one cell per column
 * for the window, copy and PDF. The CSV functions give two cells for the recording and bitrate
 * columns, splitting the mode from the event share and the source from the value. Every row
 * function walks kColumns in the same order, so cell i lines up with heading i. The heading lists
 * are built once into function statics and kept.
 */
#include "exports/group_columns.h"

#include "exports/model_text.h"
#include "model/number_text.h"

#include <QLocale>
#include <array>

namespace sorvanta::exports {
namespace {

using namespace Qt::StringLiterals;
using K = GroupColumnKind;
using L = model::ListId;

// The array holds the name, the eight choice columns identified by their option list, then six
// computed columns. Non-choice columns carry L::Array, which no code here reads for them.
constexpr std::array<GroupColumn, 15> kColumns = {{
    {K::Name, L::Array},
    {K::Choice, L::CameraNum},
    {K::Choice, L::FormatNum},
    {K::Choice, L::ResolvingPowerNum},
    {K::Choice, L::QualityNum},
    {K::Choice, L::ActFreNum},
    {K::Choice, L::FrameNum},
    {K::Choice, L::TimesNum},
    {K::Choice, L::DaysNum},
    {K::Recording, L::Array},
    {K::Bitrate, L::Array},
    {K::Bandwidth, L::Array},
    {K::DayStorage, L::Array},
    {K::Required, L::Array},
    {K::DaysHeld, L::Array},
}};

} // namespace

std::span<const GroupColumn> GroupColumns() {
    return kColumns;
}

const QStringList& GroupHeadings() {
    // The choice headings come from the option lists' own heading text, so changing a list's
    // heading renames its column here and in the CSV.
    static const QStringList headings = [] {
        QStringList list;
        for (const GroupColumn& column : kColumns) {
            switch (column.kind) {
            case K::Name:
                list << u"名称"_s;
                break;
            case K::Choice:
                list << FromModel(model::GetOptionList(column.list).heading);
                break;
            case K::Recording:
                list << u"录像方式"_s;
                break;
            case K::Bitrate:
                list << u"每路码流(Mbit/s)"_s;
                break;
            case K::Bandwidth:
                list << u"带宽(Mbit/s)"_s;
                break;
            case K::DayStorage:
                list << u"每天存储(GB)"_s;
                break;
            case K::Required:
                list << u"所需容量(TB)"_s;
                break;
            case K::DaysHeld:
                list << u"可存天数"_s;
                break;
            }
        }
        return list;
    }();
    return headings;
}

QStringList GroupRowTexts(const model::CameraGroup& group, const model::GroupFigures& figures,
                          const QString& daysHeld, std::string_view separator) {
    // All figures are formatted once with the caller's separator, and each figure column picks its
    // text from the result.
    const model::FigureTexts texts = model::FormatFigures(figures, separator);
    QStringList cells;
    cells.reserve(qsizetype(kColumns.size()));
    for (const GroupColumn& column : kColumns) {
        switch (column.kind) {
        case K::Name:
            cells << QString::fromStdString(group.name);
            break;
        case K::Choice:
            cells << QString::fromStdString(model::ChoiceOf(group, column.list));
            break;
        case K::Recording:
            cells << QString::fromStdString(model::RecordingText(group));
            break;
        case K::Bitrate:
            // A measured bitrate reads as kMeasuredPrefix plus FormatFigures' bitrate text, for
            // example "实测 " followed by the number. An estimate shows the number alone.
            cells << (group.measuredBitrate ? kMeasuredPrefix.toString() : QString()) +
                         QString::fromStdString(texts.bitrate);
            break;
        case K::Bandwidth:
            cells << QString::fromStdString(texts.bandwidth);
            break;
        case K::DayStorage:
            cells << QString::fromStdString(texts.dayStorage);
            break;
        case K::Required:
            cells << QString::fromStdString(texts.required);
            break;
        case K::DaysHeld:
            cells << daysHeld;
            break;
        }
    }
    return cells;
}

QStringList TotalRowTexts(const model::GroupFigures& total, std::string_view separator) {
    const model::FigureTexts texts = model::FormatFigures(total, separator);
    QStringList cells;
    for (const GroupColumn& column : kColumns) {
        switch (column.kind) {
        case K::Name:
            cells << u"合计"_s;
            break;
        case K::Choice:
            // Among the choices, only the camera count has a sum; the other seven choice cells
            // stay empty.
            cells << (column.list == L::CameraNum ? QString::number(total.cameras) : QString());
            break;
        case K::Bandwidth:
            cells << QString::fromStdString(texts.bandwidth);
            break;
        case K::DayStorage:
            cells << QString::fromStdString(texts.dayStorage);
            break;
        case K::Required:
            cells << QString::fromStdString(texts.required);
            break;
        // Recording, Bitrate and DaysHeld have no total and fall through to here as empty cells.
        default:
            cells << QString();
            break;
        }
    }
    return cells;
}

const QStringList& CsvGroupHeadings() {
    static const QStringList headings = [] {
        QStringList list;
        for (const QString& heading : GroupHeadings()) {
            // Each added CSV column goes beside its partner: the event share after the recording
            // mode, and the bitrate source before the bitrate. The CSV therefore has 17 headings
            // against the window's 15.
            if (heading == csv::kRecording) {
                list << heading << csv::kEventShare.toString();
            } else if (heading == csv::kBitrate) {
                list << csv::kBitrateSource.toString() << heading;
            } else {
                list << heading;
            }
        }
        return list;
    }();
    return headings;
}

QStringList GroupCsvRow(const model::CameraGroup& group, const model::GroupFigures& figures,
                        std::optional<int> daysHeld) {
    // Formatting uses FormatFigures' default separator, unlike GroupRowTexts, which is given one.
    const model::FigureTexts texts = model::FormatFigures(figures);
    QStringList cells;
    // The reserve is for 17 cells, because two columns below each push two cells.
    cells.reserve(CsvGroupHeadings().size());
    for (const GroupColumn& column : kColumns) {
        switch (column.kind) {
        case K::Name:
            cells << QString::fromStdString(group.name);
            break;
        case K::Choice:
            cells << QString::fromStdString(model::ChoiceOf(group, column.list));
            break;
        case K::Recording:
            // This pushes two cells, mode then share. A continuous group writes kEventShareMost
            // instead of its stored eventShare.
            cells << (group.eventRecording ? csv::kEvents : csv::kContinuous).toString()
                  << QString::number(group.eventRecording ? group.eventShare
                                                          : model::kEventShareMost);
            break;
        case K::Bitrate:
            // The shortest text that reads back as the same double, never in exponent form.
            cells << (group.measuredBitrate ? csv::kMeasured : csv::kEstimated).toString()
                  << (group.measuredBitrate ? QString::number(*group.measuredBitrate, 'f',
                                                              QLocale::FloatingPointShortest)
                                            : QString::fromStdString(texts.bitrate));
            break;
        case K::Bandwidth:
            cells << QString::fromStdString(texts.bandwidth);
            break;
        case K::DayStorage:
            cells << QString::fromStdString(texts.dayStorage);
            break;
        case K::Required:
            cells << QString::fromStdString(texts.required);
            break;
        case K::DaysHeld:
            // Days held give an empty cell when absent, never 0.
            cells << (daysHeld ? QString::number(*daysHeld) : QString());
            break;
        }
    }
    return cells;
}

QStringList TotalCsvRow(const model::GroupFigures& total) {
    // The window's total row, whose figures are already plain numbers, with the empty cells of
    // the two columns the CSV adds.
    const QStringList texts = TotalRowTexts(total, model::kDefaultSeparator);
    QStringList cells;
    // TotalRowTexts leaves the recording and bitrate cells empty. Adding one more empty cell after
    // each therefore still lines up with CsvGroupHeadings, even though the bitrate source heading
    // comes before the bitrate.
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        cells << texts.at(qsizetype(i));
        if (kColumns[i].kind == K::Recording || kColumns[i].kind == K::Bitrate) {
            cells << QString();
        }
    }
    return cells;
}

} // namespace sorvanta::exports
