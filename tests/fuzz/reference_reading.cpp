#include "reference_reading.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace sorvanta::fuzz {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The full-width forms of a Chinese input method, each put in its ASCII form by plain
// replacement, independently of the model's own reading.
std::string AsAscii(std::string text, std::string_view separator) {
    struct Form {
        std::string_view wide;
        std::string_view ascii;
    };
    static constexpr Form kForms[] = {
        {"０", "0"}, {"１", "1"}, {"２", "2"}, {"３", "3"}, {"４", "4"},
        {"５", "5"}, {"６", "6"}, {"７", "7"}, {"８", "8"}, {"９", "9"},
        {"＋", "+"}, {"－", "-"}, {"Ｅ", "E"}, {"ｅ", "e"}, {"\u3000", " "},
    };
    const auto replaceAll = [&text](std::string_view from, std::string_view to) {
        for (std::size_t at = text.find(from); at != std::string::npos;
             at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
    };
    for (const Form& form : kForms) {
        replaceAll(form.wide, form.ascii);
    }
    replaceAll("．", separator.empty() ? "." : separator);
    replaceAll("。", separator.empty() ? "." : separator);
    return text;
}

} // namespace

ReferenceReading ReadWithCLibrary(std::string_view typed, std::string_view separator) {
    const std::string ascii = AsAscii(std::string(typed), separator);
    std::string_view text = ascii;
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
