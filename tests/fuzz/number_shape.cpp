/*
 * Checks the text shape of displayed numbers by consuming a string_view from the front: an
 * optional minus sign and digits, then optionally the separator and digits, then optionally an
 * exponent. A figure counts only if nothing is left over.
 */
#include "number_shape.h"

#include <cstddef>

namespace sorvanta::fuzz {
namespace {

// Removes the leading digits and returns how many there were.
std::size_t TakeDigits(std::string_view& text) {
    std::size_t count = 0;
    // Only ASCII digits count; empty text gives 0.
    while (count < text.size() && text[count] >= '0' && text[count] <= '9') {
        ++count;
    }
    text.remove_prefix(count);
    return count;
}

// The part every figure starts with: an optional minus sign and at least one digit.
bool TakeIntegerPart(std::string_view& text) {
    // A lone "-" fails, since no digits follow it.
    if (text.starts_with('-')) {
        text.remove_prefix(1);
    }
    return TakeDigits(text) > 0;
}

} // namespace

bool IsWellFormedNumber(std::string_view text, std::string_view separator) {
    if (separator.empty() || !TakeIntegerPart(text)) {
        return false;
    }
    // The separator may be several characters. With ",", "12,5E+03" passes, while "12,E+03" fails
    // at the digit count below.
    if (text.starts_with(separator)) {
        text.remove_prefix(separator.size());
        if (TakeDigits(text) == 0) {
            return false;
        }
    }
    if (text.starts_with('E')) {
        text.remove_prefix(1);
        if (!text.starts_with('+') && !text.starts_with('-')) {
            return false;
        }
        text.remove_prefix(1);
        // At least two exponent digits: "1E+5" fails, while "1E+05" passes.
        if (TakeDigits(text) < 2) {
            return false;
        }
    }
    return text.empty();
}

bool IsFixedPoint(std::string_view text, int decimals, std::string_view separator) {
    if (separator.empty() || decimals < 0 || !TakeIntegerPart(text)) {
        return false;
    }
    // With zero decimals the text must end after the integer part, so "3,0" fails.
    if (decimals == 0) {
        return text.empty();
    }
    if (!text.starts_with(separator)) {
        return false;
    }
    text.remove_prefix(separator.size());
    // With two decimals "2,50" passes, while "2,5" and "2,505" fail.
    return TakeDigits(text) == static_cast<std::size_t>(decimals) && text.empty();
}

} // namespace sorvanta::fuzz
