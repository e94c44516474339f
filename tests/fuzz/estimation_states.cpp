/*
 * Builds EstimationState values for the fuzz targets by applying lists' own texts through
 * model::ApplyListChoice, so every state is made by the model's own setter. DefaultState takes
 * each list's default text. SmallestState and LargestState pick, list by list, the text whose
 * applied value is least or greatest. PickedState replays byte pairs as choices on a copy of a
 * start state and checks each one as it goes. IsFinite, SameState and SameStateExcept all walk the
 * eleven float fields named in kFields.
 */
#include "estimation_states.h"

#include "fuzz_check.h"
#include "number_shape.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <functional>

namespace sorvanta::fuzz {
namespace {

using model::EstimationState;

// The float members that IsFinite and the same-state checks look at; a field of EstimationState
// left out of this array is never checked for finiteness or compared.
constexpr std::array<float EstimationState::*, 11> kFields = {
    &EstimationState::CameraNum,         &EstimationState::DaysNum,
    &EstimationState::TimesNum,          &EstimationState::FormatNum,
    &EstimationState::ResolvingPowerNum, &EstimationState::QualityNum,
    &EstimationState::ActFreNum,         &EstimationState::FrameNum,
    &EstimationState::CapacityResult,    &EstimationState::CapacityNum,
    &EstimationState::CapacityNums,
};

// The value a list's own text gives its field, as the model stores it.
float ValueOf(const model::OptionList& list, const std::string& text) {
    // A fresh state for each call means only the text itself decides the value read back, not
    // earlier choices or what the text writes to other fields.
    EstimationState scratch;
    model::ApplyListChoice(scratch, list.id, text);
    return scratch.*list.field;
}

// Every parameter list at the text that `better` prefers, in start-up order.
EstimationState ExtremeState(const std::function<bool(float, float)>& better) {
    EstimationState state;
    for (const model::ListId id : model::ParameterLists()) {
        const model::OptionList& list = model::GetOptionList(id);
        // min_element takes `better` as its less-than, so with std::greater it yields the largest
        // value; on a tie the earliest text wins. Each comparison applies both texts to scratch
        // states.
        const auto chosen = std::min_element(list.texts.begin(), list.texts.end(),
                                             [&](const std::string& a, const std::string& b) {
                                                 return better(ValueOf(list, a), ValueOf(list, b));
                                             });
        // Lists are applied in the order ParameterLists gives, the same order DefaultState uses.
        model::ApplyListChoice(state, id, *chosen);
    }
    return state;
}

} // namespace

EstimationState DefaultState() {
    EstimationState state;
    for (const model::ListId id : model::ParameterLists()) {
        const model::OptionList& list = model::GetOptionList(id);
        // at() throws for a default index past the end; a negative index cast to size_t becomes
        // huge and throws as well.
        model::ApplyListChoice(state, id,
                               list.texts.at(static_cast<std::size_t>(list.defaultIndex)));
    }
    return state;
}

EstimationState SmallestState() {
    return ExtremeState(std::less<float>());
}

EstimationState LargestState() {
    return ExtremeState(std::greater<float>());
}

EstimationState PickedState(const EstimationState& start, std::span<const std::uint8_t> bytes,
                            std::string_view separator) {
    EstimationState state = start;
    const auto lists = model::ParameterLists();
    // The i + 1 < size test cannot underflow on empty input; a trailing odd byte is ignored, so
    // five bytes make two choices.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // The first byte's remainder picks the list and its quotient becomes the high bits of the
        // item. For example, with six lists the bytes 200 and 7 give list 2 and item (33 << 8 | 7)
        // = 8455 modulo the list's size.
        const model::OptionList& list = model::GetOptionList(lists[bytes[i] % lists.size()]);
        const std::size_t item =
            (static_cast<std::size_t>(bytes[i] / lists.size()) << 8 | bytes[i + 1]) %
            list.texts.size();
        // The returned text is what the capacity field would show with this separator; no text at
        // all also breaks the check.
        const auto shown = model::ApplyListChoice(state, list.id, list.texts[item], separator);
        Check(shown && IsWellFormedNumber(*shown, separator),
              "a choice from a list's own texts shows a well-formed capacity");
        // Checked after every choice, so the first choice that makes a field infinite or NaN
        // aborts on that input.
        Check(IsFinite(state), "a list choice leaves every field finite");
    }
    return state;
}

bool IsFinite(const EstimationState& state) {
    return std::all_of(kFields.begin(), kFields.end(),
                       [&](auto field) { return std::isfinite(state.*field); });
}

bool SameState(const EstimationState& a, const EstimationState& b) {
    return SameStateExcept(a, b, {});
}

// With no fields passed in, SameState compares all of them.
bool SameStateExcept(const EstimationState& a, const EstimationState& b,
                     std::initializer_list<float EstimationState::*> changeable) {
    // Fields are compared as bits, not with ==: a NaN matches the same NaN bits, while 0.0 and
    // -0.0 differ.
    return std::all_of(kFields.begin(), kFields.end(), [&](auto field) {
        return std::find(changeable.begin(), changeable.end(), field) != changeable.end() ||
               std::bit_cast<std::uint32_t>(a.*field) == std::bit_cast<std::uint32_t>(b.*field);
    });
}

} // namespace sorvanta::fuzz
