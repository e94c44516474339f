#pragma once

#include <string_view>

namespace sorvanta::fuzz {

// How the C library reads a numeric text, taken as the independent yardstick for the
// program's own reader. Only meaningful for texts that the numeric test accepts.
struct ReferenceReading {
    bool beyondDouble = false; // the magnitude does not fit a double
    double value = 0;          // the nearest double otherwise (zero below the smallest)
};

ReferenceReading ReadWithCLibrary(std::string_view text, std::string_view separator);

} // namespace sorvanta::fuzz
