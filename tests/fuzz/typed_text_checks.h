#pragma once

#include "model/model.h"

#include <string_view>

namespace sorvanta::fuzz {

// Properties of a typed text, each aborting on the first one broken. `text` is the whole
// text of an input box, `separator` the decimal separator of the regional settings.

// The numeric test and the readers agree: an accepted text is read whole to a finite value
// (the one the C library reads) or refused whole; a refused text is never read.
void CheckReading(std::string_view text, std::string_view separator);

// The known-capacity box: the day count is a fixed-point figure with one decimal, the same
// twice, and a text that is no number changes nothing.
void CheckRetention(const model::EstimationState& start, std::string_view text,
                    std::string_view separator);

// The disk-size box, for every layout index from "none" to one past the last.
void CheckDiskCount(const model::EstimationState& start, std::string_view text,
                    std::string_view separator);

// The text handed to each parameter list as if it were a list item: it stores the list's
// rule value of the whole text or nothing, and the capacity shown stays well-formed.
void CheckListChoice(const model::EstimationState& start, std::string_view text,
                     std::string_view separator);

} // namespace sorvanta::fuzz
