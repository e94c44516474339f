/*
 * Converts between numeric texts and doubles or floats with a separator the caller chooses,
 * without going through the C locale. Reading runs HalfWidthNumberText, then SplitNumber into
 * views held in NumberParts, then std::from_chars on a rebuilt plain text, with LeadingExponent
 * settling results that are out of range. Writing first rounds to a count of significant digits
 * with RoundToSignificant, which uses std::to_chars in scientific form. PlainTextWithDigits then
 * lays those digits out in ordinary or exponent notation, and FixedText shifts them to a fixed
 * count of decimals. The float functions use seven significant digits and the double ones fifteen.
 */
#include "model/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace sorvanta::model {
namespace {

// Only space and tab are blanks, so any other whitespace around a number makes it non-numeric.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A numeric text taken apart. The views point into the caller's text.
struct NumberParts {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    bool exponentNegative = false;
    std::string_view exponentDigits; // empty when there is no exponent
};

std::optional<NumberParts> SplitNumber(std::string_view text, std::string_view separator) {
    // An empty separator falls back to the full stop, because an empty one would match at every
    // position.
    if (separator.empty()) {
        separator = kDefaultSeparator;
    }
    text = TrimBlanks(text);
    NumberParts parts;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        parts.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::size_t i = 0;
    // Digits are only counted here, not converted, so any number of them is accepted; the size of
    // the value is settled in ReadDouble.
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
    }
    parts.integerDigits = text.substr(0, i);
    text.remove_prefix(i);
    // Only one separator is taken; a second one stays in the text and fails the leftover check, so
    // "1.2.3" is refused.
    if (text.starts_with(separator)) {
        text.remove_prefix(separator.size());
        i = 0;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
        }
        parts.fractionDigits = text.substr(0, i);
        text.remove_prefix(i);
    }
    // At least one digit is needed on either side of the separator, so "." and "-" are refused
    // while ".5" and "5." are accepted.
    if (parts.integerDigits.empty() && parts.fractionDigits.empty()) {
        return std::nullopt;
    }
    if (!text.empty() && (text.front() == 'E' || text.front() == 'e')) {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            parts.exponentNegative = text.front() == '-';
            text.remove_prefix(1);
        }
        i = 0;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
        }
        // An E without digits, as in "1e" or "1e+", is refused.
        if (i == 0) {
            return std::nullopt;
        }
        parts.exponentDigits = text.substr(0, i);
        text.remove_prefix(i);
    }
    // Leftover text, such as a unit or a blank inside the number, refuses it.
    if (!text.empty()) {
        return std::nullopt;
    }
    return parts;
}

// Decimal exponent of the leading non-zero digit (the number is about 10 to this power),
// saturated far outside the range of a double. Only called for a non-zero mantissa.
long long LeadingExponent(const NumberParts& parts) {
    // The cap keeps the loop from overflowing on a long exponent; the cap lies far beyond any
    // double, and only the sign of the result is used.
    constexpr long long kLimit = 1'000'000'000;
    long long exponent = 0;
    for (char c : parts.exponentDigits) {
        exponent = std::min(kLimit, exponent * 10 + (c - '0'));
    }
    if (parts.exponentNegative) {
        exponent = -exponent;
    }
    const auto firstNonZero = parts.integerDigits.find_first_not_of('0');
    if (firstNonZero != std::string_view::npos) {
        // For "123.4E2": 2 + 3 - 0 - 1 = 4, and 12340 is about 10^4.
        return exponent + static_cast<long long>(parts.integerDigits.size() - firstNonZero) - 1;
    }
    const auto firstNonZeroFraction = parts.fractionDigits.find_first_not_of('0');
    // For "0.005": 0 - 2 - 1 = -3, and 0.005 is about 10^-3.
    return exponent - static_cast<long long>(firstNonZeroFraction) - 1;
}

bool HasNonZeroDigit(const NumberParts& parts) {
    return parts.integerDigits.find_first_not_of('0') != std::string_view::npos ||
           parts.fractionDigits.find_first_not_of('0') != std::string_view::npos;
}

// Digits and decimal exponent of a value rounded to a number of significant digits:
// value = d.ddd x 10^exponent with `digits` holding every significant digit.
struct Decimal {
    std::string digits;
    int exponent = 0;
    bool negative = false;
};

Decimal RoundToSignificant(double value, int significant) {
    char buffer[64];
    // The precision counts digits after the point, hence significant - 1: 1234.5 with 3 gives
    // "1.23e+03", so the digits are "123" and the exponent is 3.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, significant - 1);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    Decimal decimal;
    if (text.front() == '-') {
        decimal.negative = true;
        text.remove_prefix(1);
    }
    const auto e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') {
            decimal.digits.push_back(c);
        }
    }
    std::string_view exponentText = text.substr(e + 1);
    // from_chars takes no plus sign, so the sign is removed first.
    if (exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(),
                    decimal.exponent);
    return decimal;
}

std::string PlainTextWithDigits(double value, int significant, std::string_view separator) {
    if (!std::isfinite(value)) {
        return {};
    }
    if (value == 0) {
        return "0";
    }
    Decimal decimal = RoundToSignificant(value, significant);
    // Trailing zeros are dropped, so 2.5 with seven digits reads 2.5, not 2.500000; at least one
    // digit stays.
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') {
        decimal.digits.pop_back();
    }
    std::string text = decimal.negative ? "-" : "";
    const auto digitCount = static_cast<int>(decimal.digits.size());
    // Ordinary notation from 0.0001 up to below 10 to the power of the digit count.
    if (decimal.exponent >= -4 && decimal.exponent < significant) {
        if (decimal.exponent >= 0) {
            const int integerCount = decimal.exponent + 1;
            // Digits that end before the separator are padded with zeros: "12" with exponent 3
            // gives 1200.
            if (digitCount <= integerCount) {
                text += decimal.digits;
                text.append(static_cast<std::size_t>(integerCount - digitCount), '0');
            } else {
                text += decimal.digits.substr(0, static_cast<std::size_t>(integerCount));
                text += separator;
                text += decimal.digits.substr(static_cast<std::size_t>(integerCount));
            }
        } else {
            // Below 1: "25" with exponent -3 gives 0.0025, with -(-3) - 1 = 2 zeros after the
            // separator.
            text += '0';
            text += separator;
            text.append(static_cast<std::size_t>(-decimal.exponent - 1), '0');
            text += decimal.digits;
        }
        return text;
    }
    text += decimal.digits.front();
    if (digitCount > 1) {
        text += separator;
        text += decimal.digits.substr(1);
    }
    text += decimal.exponent < 0 ? "E-" : "E+";
    const int exponent = std::abs(decimal.exponent);
    // The exponent has at least two digits, so 5 is written 05.
    if (exponent < 10) {
        text += '0';
    }
    text += std::to_string(exponent);
    return text;
}

std::string FixedText(double value, int significant, int decimals, std::string_view separator) {
    if (!std::isfinite(value) || decimals < 0) {
        return {};
    }
    // The significant digits first: the decimal that the binary value stands for.
    std::string units; // the value in units of 10^-decimals, as digits
    bool negative = false;
    if (value != 0) {
        const Decimal decimal = RoundToSignificant(value, significant);
        negative = decimal.negative;
        // The callers here pass 7 or 15 significant digits, so the mantissa fits in a uint64.
        std::uint64_t mantissa = 0;
        for (char c : decimal.digits) {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
        }
        // Trace for 0.35f with 7 significant digits and 1 decimal: digits "3500000", exponent -1,
        // shift -1 - 6 + 1 = -6. Then 3500000 / 10^6 is 3 with remainder 500000, exactly half, so
        // the result is 4 units.
        const int shift =
            decimal.exponent - (significant - 1) + decimals; // mantissa x 10^shift units
        if (shift >= 0) {
            units = std::to_string(mantissa);
            units.append(static_cast<std::size_t>(shift), '0');
        } else if (-shift > significant) {
            units = "0";
        } else {
            std::uint64_t divisor = 1;
            for (int i = 0; i < -shift; ++i) {
                divisor *= 10;
            }
            std::uint64_t quotient = mantissa / divisor;
            if (2 * (mantissa % divisor) >= divisor) {
                ++quotient; // half away from zero: the sign is applied afterwards
            }
            units = std::to_string(quotient);
        }
    } else {
        units = "0";
    }
    if (units.find_first_not_of('0') == std::string::npos) {
        negative = false; // a figure that rounds to zero carries no sign
    }
    const auto width = static_cast<std::size_t>(decimals) + 1;
    // Padding to decimals + 1 digits puts a 0 before the separator: 4 units with one decimal
    // become "04", written 0.4.
    if (units.size() < width) {
        units.insert(0, width - units.size(), '0');
    }
    std::string text = negative ? "-" : "";
    text += std::string_view(units).substr(0, units.size() - static_cast<std::size_t>(decimals));
    if (decimals > 0) {
        text += separator;
        text += std::string_view(units).substr(units.size() - static_cast<std::size_t>(decimals));
    }
    return text;
}

// The ASCII form of one full-width character of a number, if it has one; UTF-8 in, and
// the separator for the points.
std::optional<std::string_view> HalfWidthOf(std::string_view character,
                                            std::string_view separator) {
    // U+FF10 to U+FF19 are EF BC 90 to EF BC 99.
    static constexpr std::string_view kDigits = "0123456789";
    if (character.size() == 3 && character.substr(0, 2) == "\xEF\xBC") {
        const auto last = static_cast<unsigned char>(character[2]);
        if (last >= 0x90 && last <= 0x99) {
            return kDigits.substr(last - 0x90, 1);
        }
        switch (last) {
        case 0x8E: // ．
            return separator;
        case 0x8B: // ＋
            return "+";
        case 0x8D: // －
            return "-";
        case 0xA5: // Ｅ
            return "E";
        default:
            return std::nullopt;
        }
    }
    if (character == "\xEF\xBD\x85") { // ｅ
        return "e";
    }
    if (character == "\xE3\x80\x82") { // 。
        return separator;
    }
    if (character == "\xE3\x80\x80") { // the ideographic space
        return " ";
    }
    return std::nullopt;
}

} // namespace

std::string HalfWidthNumberText(std::string_view text, std::string_view separator) {
    if (separator.empty()) {
        separator = kDefaultSeparator;
    }
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // Only three-byte UTF-8 sequences, with a lead byte from E0 to EF, are looked up; every
        // other byte is copied unchanged, one at a time.
        if (lead >= 0xE0 && lead < 0xF0 && at + 3 <= text.size()) {
            if (const auto ascii = HalfWidthOf(text.substr(at, 3), separator)) {
                out += *ascii;
                at += 3;
                continue;
            }
        }
        out += text[at];
        ++at;
    }
    return out;
}

bool IsNumeric(std::string_view text, std::string_view separator) {
    const std::string ascii = HalfWidthNumberText(text, separator);
    return SplitNumber(ascii, separator).has_value();
}

std::optional<double> ReadDouble(std::string_view typed, std::string_view separator) {
    const std::string ascii = HalfWidthNumberText(typed, separator);
    const std::string_view text = ascii;
    const auto parts = SplitNumber(text, separator);
    if (!parts) {
        return std::nullopt;
    }
    // from_chars knows only the full stop and no plus sign, so the text is rebuilt
    // in that form; it never depends on the process's C locale.
    std::string plain;
    plain.reserve(parts->integerDigits.size() + parts->fractionDigits.size() +
                  parts->exponentDigits.size() + 3);
    plain += parts->integerDigits;
    // The point is always written and the sign is left out: "5" becomes "5." and "-.5" becomes
    // ".5", and the sign is applied at the end.
    plain += '.';
    plain += parts->fractionDigits;
    if (!parts->exponentDigits.empty()) {
        plain += parts->exponentNegative ? "e-" : "e";
        plain += parts->exponentDigits;
    }
    double magnitude = 0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), magnitude);
    // An out-of-range result whose digits are all zero or whose value is below 1, as in 1e-400,
    // reads as zero; one above, as in 1e400, gives no value. The short-circuit keeps
    // LeadingExponent from running on an all-zero number.
    if (result.ec == std::errc::result_out_of_range) {
        if (!HasNonZeroDigit(*parts) || LeadingExponent(*parts) < 0) {
            magnitude = 0; // below the smallest double
        } else {
            return std::nullopt;
        }
    } else if (result.ec != std::errc{} || result.ptr != plain.data() + plain.size()) {
        return std::nullopt;
    }
    if (!std::isfinite(magnitude)) {
        return std::nullopt;
    }
    // Negating here keeps the sign on zero, so "-0" reads as negative zero.
    return parts->negative ? -magnitude : magnitude;
}

std::optional<float> ToSingle(double value) {
    // Half a unit in the last place above the largest single rounds to infinity.
    constexpr double kBeyondSingle = 0x1.ffffffp+127;
    if (!std::isfinite(value) || std::fabs(value) >= kBeyondSingle) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

std::optional<float> ReadSingle(std::string_view text, std::string_view separator) {
    const auto value = ReadDouble(text, separator);
    if (!value) {
        return std::nullopt;
    }
    return ToSingle(*value);
}

std::string PlainText(float value, std::string_view separator) {
    return PlainTextWithDigits(static_cast<double>(value), 7, separator);
}

std::string PlainTextDouble(double value, std::string_view separator) {
    return PlainTextWithDigits(value, 15, separator);
}

std::string PatternText(float value, int decimals, std::string_view separator) {
    return FixedText(static_cast<double>(value), 7, decimals, separator);
}

std::string PatternTextDouble(double value, int decimals, std::string_view separator) {
    return FixedText(value, 15, decimals, separator);
}

double ShownWithDecimals(double value, int decimals) {
    // A text that cannot be read back, such as the empty one for inf or NaN, leaves the value as
    // it was.
    return ReadDouble(PatternTextDouble(value, decimals)).value_or(value);
}

} // namespace sorvanta::model
