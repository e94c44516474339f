#pragma once

#include "model/model.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace sorvanta::fuzz {

// Every parameter list at the choice the window starts with.
model::EstimationState DefaultState();

// Every parameter list at the choice that gives its field the smallest (largest) value:
// the least and the most footage per day the lists allow.
model::EstimationState SmallestState();
model::EstimationState LargestState();

// The start state changed by list choices picked from the bytes, two bytes a choice
// (list, then item), always with the lists' own texts. Checks what each choice shows.
model::EstimationState PickedState(const model::EstimationState& start,
                                   std::span<const std::uint8_t> bytes, std::string_view separator);

// True when every field of the state is a finite number.
bool IsFinite(const model::EstimationState& state);

// True when the two states hold the same bits in every field.
bool SameState(const model::EstimationState& a, const model::EstimationState& b);

// True when the two states differ at most in the given fields.
bool SameStateExcept(const model::EstimationState& a, const model::EstimationState& b,
                     std::initializer_list<float model::EstimationState::*> changeable);

} // namespace sorvanta::fuzz
