#pragma once

#include "model/estimation_state.h"
#include "model/number_text.h"
#include "model/option_lists.h"

#include <optional>
#include <string>
#include <string_view>

namespace sorvanta::model {

// Stores the value the list's rule gives for the chosen text (a text that matches
// nothing stores nothing), then recomputes the required capacity and returns its text
// for the result box. No text means the box keeps what it shows.
std::optional<std::string> ApplyListChoice(EstimationState& state, ListId list,
                                           std::string_view text,
                                           std::string_view separator = kDefaultSeparator);

} // namespace sorvanta::model
