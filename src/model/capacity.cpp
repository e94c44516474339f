#include "model/capacity.h"

#include <cmath>

namespace sorvanta::model {
namespace {

constexpr double kDivisor = 10000.0;

} // namespace

bool IsUsableKnownCapacity(std::string_view text, std::string_view separator) {
    const auto capacity = ReadSingle(text, separator);
    return capacity && *capacity >= 0;
}

std::optional<std::string> CalculateCapacity(EstimationState& state, std::string_view separator) {
    // Days first, then the factors in this order; every product is a double.
    double product = state.DaysNum;
    for (const float factor :
         {state.CameraNum, state.TimesNum, state.FormatNum, state.ResolvingPowerNum,
          state.QualityNum, state.ActFreNum, state.FrameNum}) {
        product *= static_cast<double>(factor);
    }
    const auto quotient = ToSingle(product / kDivisor);
    if (!quotient) {
        return std::nullopt;
    }
    // The stored figure is the three-decimal text read back, so that the disk count
    // works from exactly the figure the user sees.
    const auto stored = ReadSingle(PatternText(*quotient, 3, separator), separator);
    if (!stored) {
        return std::nullopt;
    }
    state.CapacityResult = *stored;
    return PlainText(state.CapacityResult, separator);
}

std::optional<std::string> CalculateRetentionDays(EstimationState& state, std::string_view text,
                                                  std::string_view separator) {
    if (!IsUsableKnownCapacity(text, separator)) {
        return std::nullopt;
    }
    state.CapacityNum = *ReadSingle(text, separator);

    // Capacity per day: hours first, and the days to keep take no part.
    double perDay = state.TimesNum;
    for (const float factor : {state.CameraNum, state.FormatNum, state.ResolvingPowerNum,
                               state.QualityNum, state.ActFreNum, state.FrameNum}) {
        perDay *= static_cast<double>(factor);
    }
    perDay /= kDivisor;
    if (perDay == 0 || !std::isfinite(perDay)) {
        return std::nullopt;
    }
    const auto days = ToSingle(static_cast<double>(state.CapacityNum) / perDay);
    if (!days) {
        return std::nullopt;
    }
    return PatternText(*days, 1, separator);
}

} // namespace sorvanta::model
