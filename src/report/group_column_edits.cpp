/*
 * Builds the ColumnEdits of the camera group table's columns. Each holds an editor kind, a
 * character limit, a getter for the value the window shows, an edit callback that applies a window
 * edit and returns a message or none, and a read callback that fills the group from a sheet row
 * and reports a failure through error. The reading helpers share one pattern: true on success,
 * otherwise the result of row.Fail or row.FailValue, with error set. ReadRecording reads the mode,
 * then the clips, then the share, and only then checks them against each other.
 */
#include "report/group_column_edits.h"

#include "model/field_text.h"
#include "model/layout_table.h"
#include "model/number_text.h"
#include "model/recording_rule.h"
#include "project/field_problem_text.h"
#include "report/group_columns.h"
#include "report/model_text.h"
#include "report/refusal_text.h"

#include <algorithm>
#include <cmath>

namespace sorvanta::report {
namespace {

using namespace Qt::StringLiterals;

// One of two words, the first when the cell is empty or the column left out.
bool ReadWord(const SheetRow& row, QStringView heading, QStringView first, QStringView second,
              bool* isSecond, QString* error) {
    // Any text other than the two words is refused, and the message names both; an empty 录像方式 cell
    // reads as continuous.
    const QString text = row.Value(heading);
    if (text.isEmpty() || text == first) {
        *isSecond = false;
        return true;
    }
    if (text == second) {
        *isSecond = true;
        return true;
    }
    return row.FailValue(heading, u"应为“%1”或“%2”"_s.arg(first, second), error);
}

// A sheet's bitrate must be finite and in the model's range, given with half-width digits after
// conversion.
bool ReadBitrate(const SheetRow& row, QStringView heading, bool measured,
                 std::optional<double>* bitrate, QString* error) {
    // Reset first, so an estimated row leaves no earlier measured figure in place.
    bitrate->reset();
    if (!measured) {
        return true; // the estimate's figure, worked out again from the choices
    }
    const QString text = row.Value(heading);
    if (text.isEmpty()) {
        return row.Fail(heading, u"为空"_s, error);
    }
    const std::optional<double> value =
        model::ReadDouble(model::HalfWidthNumberText(text.toStdString()));
    if (!value || !std::isfinite(*value)) {
        return row.FailValue(heading, u"不是有效的数字"_s, error);
    }
    if (*value < model::kBitrateLeast || *value > model::kBitrateMost) {
        return row.FailValue(
            heading,
            u"不在%1到%2之间"_s.arg(FromModel(model::PlainTextDouble(model::kBitrateLeast)),
                                    FromModel(model::PlainTextDouble(model::kBitrateMost))),
            error);
    }
    *bitrate = *value;
    return true;
}

// A cell of a list's choice, as the list checks it: one of its texts, or a count in its range.
bool ReadChoice(const SheetRow& row, QStringView heading, model::ListId list, std::string* choice,
                QString* error) {
    // A cell that isn't empty is checked by CheckChoice, and each of its problems gets its own
    // message.
    const model::OptionList& options = model::GetOptionList(list);
    const QString text = row.Value(heading);
    if (text.isEmpty()) {
        return row.Fail(heading, u"为空"_s, error);
    }
    // A number typed with a Chinese input method ("１６") is the number.
    *choice = options.rule == model::ListRule::Numeric
                  ? model::HalfWidthNumberText(text.toStdString())
                  : text.toStdString();
    switch (model::CheckChoice(list, *choice)) {
    case model::ChoiceProblem::None:
        return true;
    case model::ChoiceProblem::NotInList:
        return row.FailValue(heading, u"不在列表中"_s, error);
    case model::ChoiceProblem::NotWhole:
        return row.FailValue(heading, u"不是整数"_s, error);
    case model::ChoiceProblem::LeadingZero:
        return row.FailValue(heading, u"不应以0开头"_s, error);
    case model::ChoiceProblem::OutOfRange:
        break;
    }
    // OutOfRange is the only case that leaves the switch, and its message gives the list's least
    // and most.
    return row.FailValue(heading, u"不在%1到%2之间"_s.arg(options.least).arg(options.most), error);
}

// A whole number in its range; none for an empty cell.
bool ReadWhole(const SheetRow& row, QStringView heading, int least, int most,
               std::optional<int>* whole, QString* error) {
    // Reset first, so an empty cell succeeds with no value.
    whole->reset();
    const QString text =
        QString::fromStdString(model::HalfWidthNumberText(row.Value(heading).toStdString()));
    if (text.isEmpty()) {
        return true;
    }
    // The digit check refuses signs and points that toInt could otherwise accept ("+5", "-5",
    // "5.0"); toInt then fails on a figure too large for an int.
    const bool digits =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!digits || !ok) {
        return row.FailValue(heading, u"不是整数"_s, error);
    }
    if (value < least || value > most) {
        return row.FailValue(heading, u"不在%1到%2之间"_s.arg(least).arg(most), error);
    }
    *whole = value;
    return true;
}

// The share cell is checked for range even in a continuous group, whose share then becomes
// kEventShareMost anyway; an event group with an empty cell also gets kEventShareMost.
bool ReadShare(const SheetRow& row, bool events, int* share, QString* error) {
    std::optional<int> value;
    if (!ReadWhole(row, csv::kEventShare, model::kEventShareLeast, model::kEventShareMost, &value,
                   error)) {
        return false;
    }
    // A continuous group records the whole of its hours, as the window keeps it.
    *share = events && value ? *value : model::kEventShareMost;
    return true;
}

// Events a day and seconds each, both or neither.
bool ReadClips(const SheetRow& row, model::CameraGroup& group, QString* error) {
    std::optional<int> events;
    std::optional<int> seconds;
    if (!ReadWhole(row, csv::kEventsPerDay, model::kEventsPerDayLeast, model::kEventsPerDayMost,
                   &events, error) ||
        !ReadWhole(row, csv::kSecondsPerEvent, model::kSecondsPerEventLeast,
                   model::kSecondsPerEventMost, &seconds, error)) {
        return false;
    }
    // A filled events column with an empty seconds column fails on the seconds column and names
    // the events column as the one filled, and the reverse.
    if (events.has_value() != seconds.has_value()) {
        const QStringView missing = events ? csv::kSecondsPerEvent : csv::kEventsPerDay;
        const QStringView given = events ? csv::kEventsPerDay : csv::kSecondsPerEvent;
        return row.Fail(missing, u"为空，而“%1”列已填写"_s.arg(given), error);
    }
    group.eventsPerDay = events;
    group.secondsPerEvent = seconds;
    return true;
}

// The share beside clips: the figure written, none for an empty cell.
bool ReadWrittenShare(const SheetRow& row, std::optional<double>* share, QString* error) {
    // Unlike ReadShare this takes decimals and checks no range, because the figure is only
    // compared with the share the clips give.
    share->reset();
    const QString text = row.Value(csv::kEventShare);
    if (text.isEmpty()) {
        return true;
    }
    const std::optional<double> value =
        model::ReadDouble(model::HalfWidthNumberText(text.toStdString()));
    if (!value || !std::isfinite(*value)) {
        return row.FailValue(csv::kEventShare, u"不是有效的数字"_s, error);
    }
    *share = *value;
    return true;
}

// 录像方式, the clips and the share, held to the model's rule for a sheet: the mode is the
// one written, and what the row gives beside it that would not count is refused.
bool ReadRecording(const SheetRow& row, model::CameraGroup& group, QString* error) {
    // The mode is read first so CheckRecording can weigh the clips against it.
    if (!ReadWord(row, csv::kRecording, csv::kContinuous, csv::kEvents, &group.eventRecording,
                  error) ||
        !ReadClips(row, group, error)) {
        return false;
    }
    std::optional<double> written;
    // Given clips, eventShare is set to its most and the written share goes aside, to be compared
    // by CheckRecording and never stored.
    if (group.eventsPerDay) {
        // The clips give the share; the sheet writes it with its decimals, beside them.
        group.eventShare = model::kEventShareMost;
        if (!ReadWrittenShare(row, &written, error)) {
            return false;
        }
    } else if (!ReadShare(row, group.eventRecording, &group.eventShare, error)) {
        return false;
    }
    // With the Sheet source the model tells the two conflicts apart; ShareBesideClips leaves the
    // switch and reports the share the clips give, as MainShare times 100 to at most three
    // decimals.
    switch (model::CheckRecording(group, model::RecordingSource::Sheet, written)) {
    case model::RecordingConflict::None:
        return true;
    case model::RecordingConflict::ClipsOnContinuous:
        return row.Fail(
            csv::kEventsPerDay,
            u"和“%1”列已填写，而“%2”列不是“%3”：连续录像不按事件次数计算。请将录像方式改为“%3”，或清空这两列"_s
                .arg(csv::kSecondsPerEvent, csv::kRecording, csv::kEvents),
            error);
    case model::RecordingConflict::ShareBesideClips:
        break;
    }
    return row.FailValue(
        csv::kEventShare,
        u"与“%1”和“%2”列算出的占比%3不符：按事件次数计算时占比由这两列算出，请清空“%4”列或这两列"_s
            .arg(csv::kEventsPerDay, csv::kSecondsPerEvent,
                 FromModel(model::UpToThreeDecimals(model::MainShare(group) * 100)),
                 csv::kEventShare),
        error);
}

// The sub-stream's columns but its source: with no source, none may be filled.
constexpr QStringView kSubStreamCells[] = {csv::kSubResolution, csv::kSubFrames, csv::kSubBitrate,
                                           csv::kSubDays};

// The sub-stream: none where its source is empty; else its resolution and frames from their
// lists (the estimate's, kept beside a measured figure, which may leave them empty), the
// measured figure in range and its own days.
bool ReadSubStream(const SheetRow& row, model::CameraGroup& group, QString* error) {
    // Reset first, so a row without a source, or one that fails, leaves the group with no
    // sub-stream.
    group.subStream.reset();
    if (row.Value(csv::kSubSource).isEmpty()) {
        // The first filled cell, in kSubStreamCells order, is named in the message.
        for (const QStringView heading : kSubStreamCells) {
            if (!row.Value(heading).isEmpty()) {
                return row.Fail(csv::kSubSource, u"为空，而“%1”列已填写"_s.arg(heading), error);
            }
        }
        return true;
    }
    bool measured = false;
    if (!ReadWord(row, csv::kSubSource, csv::kEstimated, csv::kMeasured, &measured, error)) {
        return false;
    }
    model::SubStream sub;
    std::string choice;
    // A measured sub-stream may leave resolution or frames empty; choice is then cleared and the
    // SubStream's default kept, while an estimated one must give both.
    const auto readEntry = [&](QStringView heading, model::ListId list) {
        if (measured && row.Value(heading).isEmpty()) {
            choice.clear();
            return true;
        }
        return ReadChoice(row, heading, list, &choice, error);
    };
    if (!readEntry(csv::kSubResolution, model::ListId::ResolvingPowerNum)) {
        return false;
    }
    if (!choice.empty()) {
        // The dereference relies on ReadChoice having accepted the text as one of the list's
        // entries.
        sub.resolution = *model::ListEntry<model::ListId::ResolvingPowerNum>::Of(choice);
    }
    if (!readEntry(csv::kSubFrames, model::ListId::FrameNum)) {
        return false;
    }
    if (!choice.empty()) {
        sub.frames = *model::ListEntry<model::ListId::FrameNum>::Of(choice);
    }
    // The bitrate is read only for a measured sub-stream; the days are always required and come
    // from the days list.
    if (!ReadBitrate(row, csv::kSubBitrate, measured, &sub.measuredBitrate, error) ||
        !ReadChoice(row, csv::kSubDays, model::ListId::DaysNum, &choice, error)) {
        return false;
    }
    // choice now holds the days text ReadChoice accepted, so stoi reads a whole number.
    sub.days = std::stoi(choice);
    // The sub-stream is stored only after every cell has passed.
    group.subStream = sub;
    return true;
}

} // namespace

// The lambdas hold field by reference, so the GroupField must outlive these edits.
ColumnEdits TextEdits(const model::GroupField& field) {
    const std::size_t most = field.mostCharacters;
    const QString name = FromModel(field.name);
    return {
        .editor = GroupEditor::Line,
        .mostCharacters = most,
        .value = [&field](const model::CameraGroup& group) -> QVariant {
            return FromModel(field.text(group));
        },
        .edit = [&field, name, most](const QVariant& value,
                                     model::CameraGroup& group) -> std::optional<QString> {
            // A window edit is trimmed and refused when empty unless the field allows it; length
            // and other problems each get their own message.
            const std::string text = value.toString().trimmed().toStdString();
            if (text.empty() && !field.mayBeEmpty) {
                return name + u"不能为空"_s;
            }
            const model::FieldProblem problem = model::CheckFieldText(text, most);
            if (problem == model::FieldProblem::TooLong) {
                return TooLongText(name, most);
            }
            if (problem != model::FieldProblem::None) {
                return name + project::FieldProblemText(problem, most);
            }
            field.putText(group, text);
            return std::nullopt;
        },
        .read =
            [&field, name, most](const SheetRow& row, model::CameraGroup& group, QString* error) {
                // A sheet read takes the row's raw cell, with no trimming or empty check, and
                // stores the text before the check's outcome is returned.
                std::string text = row.Raw(name).toStdString();
                const model::FieldProblem problem = model::CheckFieldText(text, most);
                field.putText(group, std::move(text));
                return problem == model::FieldProblem::None ||
                       row.Fail(name, project::FieldProblemText(problem, most), error);
            }};
}

ColumnEdits ChoiceEdits(model::ListId list, const QString& heading) {
    const model::OptionList& options = model::GetOptionList(list);
    // A list with a range (least or most not 0) is a count, typed into a Count editor; any other
    // list is picked from.
    const bool count = options.least != 0 || options.most != 0;
    return {.editor = count ? GroupEditor::Count : GroupEditor::List,
            .mostCharacters = 0,
            .value = [list](const model::CameraGroup& group) -> QVariant {
                return FromModel(model::ChoiceOf(group, list));
            },
            .edit = [list, heading, count](const QVariant& value,
                                           model::CameraGroup& group) -> std::optional<QString> {
                const model::OptionList& options = model::GetOptionList(list);
                std::string text = value.toString().trimmed().toStdString();
                if (count) {
                    text = model::HalfWidthNumberText(text);
                    // "0016" is the count 16 as typed; a stored plan holds it without the zeros.
                    const std::size_t first = text.find_first_not_of('0');
                    // Zeros alone reduce to one zero, "000" to "0"; an empty text stays empty and
                    // SetChoice refuses it.
                    text = first == std::string::npos ? (text.empty() ? text : "0")
                                                      : text.substr(first);
                }
                if (model::SetChoice(group, list, text) == model::ChoiceProblem::None) {
                    return std::nullopt;
                }
                // A count is refused with its range, a list choice with the text and the heading.
                return count ? RangeText(heading, options.least, options.most)
                             : u"“%1”不在%2列表中"_s.arg(FromModel(text), heading);
            },
            .read =
                [list, heading](const SheetRow& row, model::CameraGroup& group, QString* error) {
                    std::string choice;
                    // A sheet gets no zero stripping: ReadChoice refuses "0016" as LeadingZero,
                    // and SetChoice must then succeed too.
                    return ReadChoice(row, heading, list, &choice, error) &&
                           model::SetChoice(group, list, choice) == model::ChoiceProblem::None;
                }};
}

ColumnEdits RecordingEdits() {
    return {.editor = GroupEditor::Recording,
            .mostCharacters = 0,
            .value = [](const model::CameraGroup& group) -> QVariant {
                // The editor shows continuous recording as 0.
                return group.eventRecording ? group.eventShare : 0;
            },
            .edit = [](const QVariant& value, model::CameraGroup& group) -> std::optional<QString> {
                bool ok = false;
                const int share = value.toInt(&ok);
                // 0 is allowed here below kEventShareLeast, as continuous: 0 gives continuous with
                // the share at its most, and 25 gives event recording at 25.
                if (!ok || share < 0 || share > model::kEventShareMost) {
                    return RangeText(u"事件录像比例"_s, model::kEventShareLeast,
                                     model::kEventShareMost, u"%"_s);
                }
                group.eventRecording = share > 0;
                group.eventShare = share > 0 ? share : model::kEventShareMost;
                // Clips would count in place of the share typed.
                group.eventsPerDay.reset();
                group.secondsPerEvent.reset();
                return std::nullopt;
            },
            .read = ReadRecording};
}

ColumnEdits BitrateEdits(const QString& heading) {
    return {.editor = GroupEditor::Bitrate,
            .mostCharacters = 0,
            .value = [](const model::CameraGroup& group) -> QVariant {
                // 0 stands for the estimate in the editor.
                return group.measuredBitrate.value_or(0.0);
            },
            .edit = [heading](const QVariant& value,
                              model::CameraGroup& group) -> std::optional<QString> {
                // "估算" (or nothing) is the estimate; a figure is a measured bitrate a stored
                // plan can hold.
                const QString text = value.toString().trimmed();
                std::optional<double> bitrate;
                // A Double from the editor is taken as it is; text is read with half-width digits,
                // an empty text or 估算 being 0.
                if (value.typeId() == QMetaType::Double) {
                    bitrate = value.toDouble();
                } else if (text.isEmpty() || text == csv::kEstimated) {
                    bitrate = 0.0;
                } else {
                    bitrate = model::ReadDouble(model::HalfWidthNumberText(text.toStdString()));
                }
                // Only 0 or a figure in range passes; the message keeps the heading before its
                // first "(", so "X(Mbit/s)" gives "X".
                if (!bitrate || !(*bitrate == 0 || (*bitrate >= model::kBitrateLeast &&
                                                    *bitrate <= model::kBitrateMost))) {
                    return RangeText(heading.section(u'(', 0, 0), model::kBitrateLeast,
                                     model::kBitrateMost, u"Mbit/s"_s) +
                           u"，或选“估算”"_s;
                }
                // 0 is stored as no measured bitrate, which is the estimate.
                group.measuredBitrate =
                    *bitrate > 0 ? std::optional<double>(*bitrate) : std::optional<double>();
                return std::nullopt;
            },
            .read =
                [](const SheetRow& row, model::CameraGroup& group, QString* error) {
                    // The source word comes first; an estimated row clears the group's measured
                    // bitrate in ReadBitrate.
                    bool measured = false;
                    return ReadWord(row, csv::kBitrateSource, csv::kEstimated, csv::kMeasured,
                                    &measured, error) &&
                           ReadBitrate(row, csv::kBitrate, measured, &group.measuredBitrate, error);
                }};
}

ColumnEdits SubStreamEdits() {
    // Only read is set: the sub-stream has no editor in the table and comes in from sheets alone.
    return {.editor = GroupEditor::None,
            .mostCharacters = 0,
            .value = {},
            .edit = {},
            .read = [](const SheetRow& row, model::CameraGroup& group, QString* error) {
                return ReadSubStream(row, group, error);
            }};
}

} // namespace sorvanta::report
