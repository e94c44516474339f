/*
 * Holds a camera group's choices and works out its figures. Choices are read and written as their
 * list texts through kFields, a table of member pointers, and CheckChoice screens every text
 * before SetChoice stores it. CalculateGroup maps the choices to the values the main window's rule
 * stores, through ValueOf. It multiplies them into a bitrate, a storage a day and a required
 * capacity, and takes the main window's own capacity figure where neither a measured bitrate nor
 * event recording is involved. The text functions word the recording mode and the sub-stream for
 * display.
 */
#include "model/camera_group.h"

#include "model/capacity.h"
#include "model/disk_count.h"
#include "model/layout_table.h"
#include "model/list_choice.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace sorvanta::model {
namespace {

// One camera's stream: (factor product) / 10000 TB an hour is the product x 2 / 9 Mbit/s,
// and b Mbit/s for an hour is b x 0.45 GB.
constexpr double kMbitPerSecondPerFactor = 2.0 / 9.0;
constexpr double kGbPerMbitHour = 0.45;
constexpr double kGbPerTb = 1000;

std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Every character must be a digit, so a sign is refused even where from_chars would take it.
    // Empty text, trailing characters and values beyond an int all give none: "12a" and "-3" are
    // refused.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return value;
}

// What the main window's rule stores for each text of a list, in the list's order: worked
// out once by that rule, so that a group's figures are those of the same choices there.
float ValueOf(ListId list, int index) {
    // Built once, on the first call, by replaying each list's texts through ApplyListChoice.
    static const std::array<std::vector<float>, kListCount> values = [] {
        std::array<std::vector<float>, kListCount> all;
        for (const OptionList& options : OptionLists()) {
            // Counts are held as numbers, and the layout list stores nothing.
            if (options.field == nullptr || options.least != 0 || options.most != 0) {
                continue;
            }
            for (const std::string& text : options.texts) {
                // A fresh state for each text, so the field read holds that choice's effect alone.
                EstimationState state;
                ApplyListChoice(state, options.id, text);
                all[std::size_t(options.id)].push_back(state.*options.field);
            }
        }
        return all;
    }();
    // at throws std::out_of_range for an index past the list's texts, and for any list whose
    // vector was left empty.
    return values[std::size_t(list)].at(std::size_t(index));
}

template <ListId List> float ValueOf(const ListEntry<List>& entry) {
    return ValueOf(List, entry.Index());
}

// Where a group holds each choice: its text as the list writes it, and a setter for a text
// CheckChoice has accepted.
struct ChoiceField {
    ListId list;
    std::string (*text)(const CameraGroup&);
    void (*set)(CameraGroup&, std::string_view);
};

template <auto Member> constexpr ChoiceField FieldOf(ListId list) {
    using Held = std::remove_cvref_t<decltype(std::declval<CameraGroup&>().*Member)>;
    // Int members are counts, written and read in decimal digits; any other member type is
    // expected to offer Text() and Of().
    if constexpr (std::is_same_v<Held, int>) {
        return {list, [](const CameraGroup& group) { return std::to_string(group.*Member); },
                [](CameraGroup& group, std::string_view text) {
                    // Text that does not parse leaves the member as it was; SetChoice calls this
                    // only after CheckChoice has accepted the text.
                    if (const auto value = WholeNumber(text)) {
                        group.*Member = *value;
                    }
                }};
    } else {
        return {list, [](const CameraGroup& group) { return (group.*Member).Text(); },
                [](CameraGroup& group, std::string_view text) {
                    if (const auto entry = Held::Of(text)) {
                        group.*Member = *entry;
                    }
                }};
    }
}

constexpr std::array<ChoiceField, kParameterCount> kFields = {
    FieldOf<&CameraGroup::cameras>(ListId::CameraNum),
    FieldOf<&CameraGroup::days>(ListId::DaysNum),
    FieldOf<&CameraGroup::hours>(ListId::TimesNum),
    FieldOf<&CameraGroup::codec>(ListId::FormatNum),
    FieldOf<&CameraGroup::resolution>(ListId::ResolvingPowerNum),
    FieldOf<&CameraGroup::quality>(ListId::QualityNum),
    FieldOf<&CameraGroup::activity>(ListId::ActFreNum),
    FieldOf<&CameraGroup::frames>(ListId::FrameNum),
};

// Throws std::out_of_range for the layout list, which a group does not hold.
const ChoiceField& FieldOf(ListId list) {
    // Found by list, so the order of kFields does not matter.
    const auto at = std::find_if(kFields.begin(), kFields.end(),
                                 [list](const ChoiceField& field) { return field.list == list; });
    if (at == kFields.end()) {
        throw std::out_of_range("not a parameter list");
    }
    return *at;
}

} // namespace

int StartUpCount(ListId list) {
    const OptionList& options = GetOptionList(list);
    // The default text is parsed as a count; a non-numeric default falls back to the list's least.
    return WholeNumber(options.texts.at(std::size_t(options.defaultIndex))).value_or(options.least);
}

CameraGroup DefaultGroup() {
    return CameraGroup();
}

ChoiceProblem CheckChoice(ListId list, std::string_view text) {
    const OptionList& options = GetOptionList(list);
    // Least and most both 0 mark a list of texts: only an exact member of the list is accepted.
    if (options.least == 0 && options.most == 0) {
        return std::find(options.texts.begin(), options.texts.end(), text) != options.texts.end()
                   ? ChoiceProblem::None
                   : ChoiceProblem::NotInList;
    }
    const auto value = WholeNumber(text);
    if (!value) {
        return ChoiceProblem::NotWhole;
    }
    // A count is written back in its digits alone: "0016" would not be saved as it was read.
    if (text.size() > 1 && text.front() == '0') {
        return ChoiceProblem::LeadingZero;
    }
    return *value >= options.least && *value <= options.most ? ChoiceProblem::None
                                                             : ChoiceProblem::OutOfRange;
}

ChoiceProblem SetChoice(CameraGroup& group, ListId list, std::string_view text) {
    // Looked up first, so the layout list throws before any check runs.
    const ChoiceField& field = FieldOf(list);
    const ChoiceProblem problem = CheckChoice(list, text);
    // On any problem the group is left unchanged, and the problem is returned.
    if (problem == ChoiceProblem::None) {
        field.set(group, text);
    }
    return problem;
}

std::string ChoiceOf(const CameraGroup& group, ListId list) {
    return FieldOf(list).text(group);
}

bool CountsEvents(const CameraGroup& group) {
    // Both counts must be present; a value of zero still counts as present.
    return group.eventRecording && group.eventsPerDay && group.secondsPerEvent;
}

double MainShare(const CameraGroup& group) {
    if (!group.eventRecording) {
        return 1;
    }
    if (CountsEvents(group)) {
        // 20 events of 30 seconds over 12 hours: 600 / 43200, about 0.0139. Negative counts are
        // treated as 0, the share is capped at 1, and it is 0 when there are no hours.
        const double recorded =
            double(std::max(*group.eventsPerDay, 0)) * double(std::max(*group.secondsPerEvent, 0));
        const double hours = double(std::max(group.hours, 0)) * 3600;
        return hours > 0 ? std::min(recorded / hours, 1.0) : 0;
    }
    // The percentage is clamped to its bounds before becoming a fraction.
    return double(std::clamp(group.eventShare, kEventShareLeast, kEventShareMost)) / 100;
}

int KeptDays(const CameraGroup& group, bool streamQuotas) {
    const int days = std::max(group.days, 0);
    // Negative main days count as 0; without quotas, a longer sub-stream lengthens the days kept.
    return group.subStream && !streamQuotas ? std::max(days, group.subStream->days) : days;
}

double IncomingBitrate(const GroupFigures& figures) {
    return figures.bitrate + figures.subBitrate;
}

GroupFigures CalculateGroup(const CameraGroup& group, bool streamQuotas) {
    EstimationState state;
    state.CameraNum = float(group.cameras);
    state.DaysNum = float(group.days);
    state.TimesNum = float(group.hours);
    state.FormatNum = ValueOf(group.codec);
    state.ResolvingPowerNum = ValueOf(group.resolution);
    state.QualityNum = ValueOf(group.quality);
    state.ActFreNum = ValueOf(group.activity);
    state.FrameNum = ValueOf(group.frames);
    GroupFigures figures;
    figures.cameras = int(state.CameraNum);
    const double share = MainShare(group);
    // Codec times resolution, quality, activity and frames. Resolution and frames are parameters
    // so the sub-stream can pass its own.
    const auto product = [&state](float resolution, float frames) {
        double perCamera = state.FormatNum;
        for (const float factor : {resolution, state.QualityNum, state.ActFreNum, frames}) {
            perCamera *= double(factor);
        }
        return perCamera;
    };
    const double perCamera = product(state.ResolvingPowerNum, state.FrameNum);
    // A measured bitrate counts only when positive; otherwise the factor product × 2/9 is used, so
    // a product of 45 gives 10 Mbit/s.
    figures.bitrate = group.measuredBitrate && *group.measuredBitrate > 0
                          ? *group.measuredBitrate
                          : perCamera * kMbitPerSecondPerFactor;
    double mainDayGb = 0;
    double mainRequiredGb = 0;
    double exactTb = -1;
    // A measured bitrate that is present but not positive still takes the else branch, with the
    // computed bitrate.
    if (!group.measuredBitrate && !group.eventRecording) {
        // The main window's own figures, to the last digit.
        mainDayGb = perCamera * double(state.TimesNum) * double(state.CameraNum) / 10;
        // CalculateCapacity fills state.CapacityResult, and ShownDecimal takes it as the window
        // shows it.
        CalculateCapacity(state);
        exactTb = ShownDecimal(state.CapacityResult);
        // A sub-stream adds to the figure shown for the main stream alone, never less.
        mainRequiredGb = exactTb * kGbPerTb;
    } else {
        mainDayGb = figures.bitrate * kGbPerMbitHour * double(state.TimesNum) *
                    double(state.CameraNum) * share;
        mainRequiredGb = mainDayGb * double(state.DaysNum);
    }
    figures.dayStorageGb = mainDayGb;
    double requiredGb = mainRequiredGb;
    if (group.subStream) {
        const SubStream& sub = *group.subStream;
        // The sub-stream uses its own resolution and frames, but the main stream's codec, quality
        // and activity.
        figures.subBitrate =
            sub.measuredBitrate && *sub.measuredBitrate > 0
                ? *sub.measuredBitrate
                : product(ValueOf(sub.resolution), ValueOf(sub.frames)) * kMbitPerSecondPerFactor;
        // No event share applies here: the sub-stream records every hour.
        figures.subDayStorageGb =
            figures.subBitrate * kGbPerMbitHour * double(state.TimesNum) * double(state.CameraNum);
        figures.dayStorageGb += figures.subDayStorageGb;
        if (streamQuotas) {
            requiredGb += figures.subDayStorageGb * double(std::max(sub.days, 0));
        } else {
            // Overwriting the oldest footage first, a recorder drops both streams of a day
            // together: each is kept as long as the longer must be.
            requiredGb = figures.dayStorageGb * double(KeptDays(group, false));
        }
        // Any sub-stream drops the window's exact figure, so the rounded sum below is used.
        exactTb = -1;
    }
    // Both streams count toward bandwidth, even under event recording.
    figures.bandwidth = IncomingBitrate(figures) * double(state.CameraNum);
    // A negative exactTb marks that the capacity was worked here rather than taken from the
    // window; it is then rounded to three decimals.
    figures.requiredTb = exactTb >= 0 ? exactTb : ShownWithDecimals(requiredGb / kGbPerTb, 3);
    return figures;
}

FigureTexts FormatFigures(const GroupFigures& figures, std::string_view separator) {
    return {.bitrate = PatternTextDouble(figures.bitrate, 2, separator),
            .bandwidth = PatternTextDouble(figures.bandwidth, 2, separator),
            .dayStorage = PatternTextDouble(figures.dayStorageGb, 1, separator),
            .required = UpToThreeDecimals(figures.requiredTb, separator)};
}

std::string RecordingText(const CameraGroup& group) {
    if (!group.eventRecording) {
        return "连续";
    }
    if (CountsEvents(group)) {
        return "事件 " + std::to_string(*group.eventsPerDay) + "次×" +
               std::to_string(*group.secondsPerEvent) +
               "秒 = " + PatternTextDouble(MainShare(group) * 100, 1, kDefaultSeparator) + "%";
    }
    // The clamped share is shown, the same one MainShare uses.
    return "事件 " +
           std::to_string(std::clamp(group.eventShare, kEventShareLeast, kEventShareMost)) + "%";
}

std::string SubStreamText(const CameraGroup& group, const GroupFigures& figures,
                          std::string_view separator, int decimals) {
    if (!group.subStream) {
        return "无";
    }
    const SubStream& sub = *group.subStream;
    // The text says measured whenever a measured bitrate is set, whatever its value.
    const std::string source = sub.measuredBitrate
                                   ? std::string("实测")
                                   : sub.resolution.Text() + " " + sub.frames.Text() + "帧";
    // decimals is passed in so the sub-stream bitrate can match the other rows, for example the
    // count from SharedBitrateDecimals.
    return source + " " + PatternTextDouble(figures.subBitrate, decimals, separator) +
           " Mbit/s 存" + std::to_string(sub.days) + "天";
}

} // namespace sorvanta::model
