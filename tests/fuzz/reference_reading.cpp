#include "reference_reading.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace sorvanta::fuzz {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

ReferenceReading ReadWithCLibrary(std::string_view text, std::string_view separator) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    // The fuzzer never sets a locale, so strtod reads the full stop of the "C" locale.
    std::string plain(text);
    if (!separator.empty()) {
        if (const auto at = plain.find(separator); at != std::string::npos) {
            plain.replace(at, separator.size(), ".");
        }
    }
    ReferenceReading reading;
    reading.value = std::strtod(plain.c_str(), nullptr);
    reading.beyondDouble = std::isinf(reading.value);
    return reading;
}

} // namespace sorvanta::fuzz
