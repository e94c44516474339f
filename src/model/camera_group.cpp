#include "model/camera_group.h"

#include "model/capacity.h"
#include "model/disk_count.h"
#include "model/layout_table.h"
#include "model/list_choice.h"

#include <algorithm>
#include <charconv>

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
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return value;
}

} // namespace

CameraGroup DefaultGroup() {
    CameraGroup group;
    for (const ListId id : ParameterLists()) {
        const OptionList& list = GetOptionList(id);
        group.choices[ParameterIndex(id)] = list.texts.at(std::size_t(list.defaultIndex));
    }
    return group;
}

ChoiceProblem CheckChoice(ListId list, std::string_view text) {
    const OptionList& options = GetOptionList(list);
    if (options.least == 0 && options.most == 0) {
        return std::find(options.texts.begin(), options.texts.end(), text) != options.texts.end()
                   ? ChoiceProblem::None
                   : ChoiceProblem::NotInList;
    }
    const auto value = WholeNumber(text);
    if (!value) {
        return ChoiceProblem::NotWhole;
    }
    // A number is kept as its text: "0016" would show and save as it was read, not as 16.
    if (text.size() > 1 && text.front() == '0') {
        return ChoiceProblem::LeadingZero;
    }
    return *value >= options.least && *value <= options.most ? ChoiceProblem::None
                                                             : ChoiceProblem::OutOfRange;
}

const std::string& ChoiceOf(const CameraGroup& group, ListId list) {
    return group.choices.at(ParameterIndex(list));
}

GroupFigures CalculateGroup(const CameraGroup& group) {
    EstimationState state;
    for (const ListId id : ParameterLists()) {
        if (CheckChoice(id, ChoiceOf(group, id)) == ChoiceProblem::None) {
            ApplyListChoice(state, id, ChoiceOf(group, id));
        }
    }
    GroupFigures figures;
    figures.cameras = int(state.CameraNum);
    const double share =
        group.eventRecording
            ? double(std::clamp(group.eventShare, kEventShareLeast, kEventShareMost)) / 100
            : 1.0;
    double perCamera = state.FormatNum;
    for (const float factor :
         {state.ResolvingPowerNum, state.QualityNum, state.ActFreNum, state.FrameNum}) {
        perCamera *= double(factor);
    }
    figures.bitrate = group.measuredBitrate && *group.measuredBitrate > 0
                          ? *group.measuredBitrate
                          : perCamera * kMbitPerSecondPerFactor;
    figures.bandwidth = figures.bitrate * double(state.CameraNum);
    if (!group.measuredBitrate && !group.eventRecording) {
        // The main window's own figures, to the last digit.
        figures.dayStorageGb = perCamera * double(state.TimesNum) * double(state.CameraNum) / 10;
        CalculateCapacity(state);
        figures.requiredTb = ShownDecimal(state.CapacityResult);
        return figures;
    }
    figures.dayStorageGb =
        figures.bitrate * kGbPerMbitHour * double(state.TimesNum) * double(state.CameraNum) * share;
    figures.requiredTb =
        ShownWithDecimals(figures.dayStorageGb * double(state.DaysNum) / kGbPerTb, 3);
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
    return "事件 " +
           std::to_string(std::clamp(group.eventShare, kEventShareLeast, kEventShareMost)) + "%";
}

} // namespace sorvanta::model
