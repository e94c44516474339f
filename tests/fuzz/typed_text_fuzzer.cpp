// libFuzzer target: the bytes are what the user typed into the known-capacity box or the
// disk-size box, read with the full stop and with the comma as decimal separator.
#include "estimation_states.h"
#include "typed_text_checks.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

using namespace sorvanta;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const model::EstimationState defaults = fuzz::DefaultState();
    static const model::EstimationState smallest = fuzz::SmallestState();
    static const model::EstimationState largest = fuzz::LargestState();

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The last bytes also pick a few list choices, so that the calculations meet states
    // other than the fixed ones.
    constexpr std::size_t kPickBytes = 8;
    const std::span<const std::uint8_t> bytes(data, size);
    const auto pickBytes = bytes.last(std::min(size, kPickBytes));

    for (const std::string_view separator : {std::string_view("."), std::string_view(",")}) {
        fuzz::CheckReading(text, separator);
        const model::EstimationState picked = fuzz::PickedState(defaults, pickBytes, separator);
        for (const auto* state : {&defaults, &smallest, &largest, &picked}) {
            fuzz::CheckRetention(*state, text, separator);
            fuzz::CheckDiskCount(*state, text, separator);
        }
        fuzz::CheckListChoice(defaults, text, separator);
    }
    return 0;
}
