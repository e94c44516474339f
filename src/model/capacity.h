#pragma once

#include "model/estimation_state.h"
#include "model/number_text.h"

#include <optional>
#include <string>
#include <string_view>

namespace sorvanta::model {

// Required capacity in TB from the eight parameters. Stores it, rounded to three
// decimals, in CapacityResult and returns its plain text. No text, and nothing changed,
// when the figure does not fit a single.
std::optional<std::string> CalculateCapacity(EstimationState& state,
                                             std::string_view separator = kDefaultSeparator);

// True when the typed known capacity is a number of at least zero that a single holds; a
// negative capacity is refused like a text that is not a number.
bool IsUsableKnownCapacity(std::string_view text, std::string_view separator = kDefaultSeparator);

// Days that a known capacity (the typed text, in TB) holds at the current parameters,
// as text with one decimal. No text when the typed text is not a usable number or the
// parameters give no capacity per day.
std::optional<std::string> CalculateRetentionDays(EstimationState& state, std::string_view text,
                                                  std::string_view separator = kDefaultSeparator);

} // namespace sorvanta::model
