/*
 * Applies a choice from an option list to the estimation state by the list's rule: a numeric list
 * stores the floored value of the text, a factor list stores the factor of the row with that text,
 * and the layout list stores nothing. Every choice then recomputes the required capacity.
 */
#include "model/list_choice.h"

#include "model/capacity.h"

#include <cmath>

namespace sorvanta::model {
namespace {

void ApplyNumericRule(EstimationState& state, const OptionList& list, std::string_view text,
                      std::string_view separator) {
    const auto value = ReadDouble(text, separator);
    if (!value) {
        return;
    }
    // Flooring comes first, so "7.9" stores 7; a value beyond a float stores nothing.
    if (const auto whole = ToSingle(std::floor(*value))) {
        state.*list.field = *whole;
    }
}

void ApplyFactorRule(EstimationState& state, const OptionList& list, std::string_view text) {
    // Every row is compared; the row texts of one table all differ, so at most one matches.
    for (const auto& row : list.factors) {
        if (row.text == text) {
            state.*list.field = row.factor;
        }
    }
}

} // namespace

std::optional<std::string> ApplyListChoice(EstimationState& state, ListId listId,
                                           std::string_view text, std::string_view separator) {
    const OptionList& list = GetOptionList(listId);
    switch (list.rule) {
    case ListRule::Numeric:
        ApplyNumericRule(state, list, text, separator);
        break;
    case ListRule::Factor:
        ApplyFactorRule(state, list, text);
        break;
    case ListRule::Layout:
        break;
    }
    return CalculateCapacity(state, separator);
}

} // namespace sorvanta::model
