#pragma once

#include <optional>
#include <string>
#include <string_view>

// Conversions between the texts the user types or sees and the numbers behind them.
// Every function takes the decimal separator, so that the window can pass the user's
// regional one; reading and writing always use the same separator.
namespace sorvanta::model {

inline constexpr std::string_view kDefaultSeparator = ".";

// A typed number as the reader takes it: the full-width forms a Chinese input method gives
// ("１２", "８．５", "１２。５", "－３", "１Ｅ３", the ideographic space) become their ASCII
// forms, the full-width point and the ideographic full stop the separator. Every function
// below that reads a text reads it so.
std::string HalfWidthNumberText(std::string_view text,
                                std::string_view separator = kDefaultSeparator);

// True when the text, blanks around it aside, is an optional sign, digits with at most
// one separator (at least one digit in all), and optionally E or e, a sign and digits.
bool IsNumeric(std::string_view text, std::string_view separator = kDefaultSeparator);

// The value of a numeric text in double precision. No value when the text is not numeric
// or its magnitude is beyond double precision; a value below the smallest double reads
// as zero with its sign.
std::optional<double> ReadDouble(std::string_view text,
                                 std::string_view separator = kDefaultSeparator);

// The single nearest a double; no value when it is not finite or rounds beyond the
// largest single.
std::optional<float> ToSingle(double value);

// ReadDouble followed by ToSingle.
std::optional<float> ReadSingle(std::string_view text,
                                std::string_view separator = kDefaultSeparator);

// Plain text of a single: seven significant digits, ordinary notation from 0.0001 up to
// below 10^7, exponent notation (1.234568E+07, 1E-05) otherwise. Empty for inf and NaN.
std::string PlainText(float value, std::string_view separator = kDefaultSeparator);

// The same for a double with fifteen significant digits (ordinary below 10^15).
std::string PlainTextDouble(double value, std::string_view separator = kDefaultSeparator);

// Fixed-point text with the given number of decimals ("0.000" is 3, "0.0" is 1). The
// single is first taken to seven significant digits, then that decimal is rounded half
// away from zero, so the single nearest 0.35 gives 0.4. Never exponent notation.
// Empty for inf and NaN.
std::string PatternText(float value, int decimals, std::string_view separator = kDefaultSeparator);

// The same for a double, taken first to fifteen significant digits, so that a figure such
// as 0.15 rounds as the decimal it stands for (0.2), not as the binary value just below it.
std::string PatternTextDouble(double value, int decimals,
                              std::string_view separator = kDefaultSeparator);

// The double nearest the decimal PatternTextDouble shows for the value: the figure as it
// reads, for sums of shown figures to add up as they read (0.1 + 0.2 is 0.3).
double ShownWithDecimals(double value, int decimals);

} // namespace sorvanta::model
