#pragma once

#include <string_view>

namespace sorvanta::fuzz {

// True for a figure fit to be shown: -?digits(separator digits)?(E[+-]digits{2,})?
// with the given separator. Rejects the empty text, "inf", "nan" and anything else.
bool IsWellFormedNumber(std::string_view text, std::string_view separator);

// True for a fixed-point figure with exactly the given number of decimals and no exponent.
bool IsFixedPoint(std::string_view text, int decimals, std::string_view separator);

} // namespace sorvanta::fuzz
