/*
 * Decodes UTF-8 one code point at a time with DecodeAt, and builds on it the field checks, the
 * character classes they use, and the cutting and trimming helpers. The checks refuse a text at
 * the first byte that does not decode. FirstCharacters and WithoutBidiControls step over such a
 * byte as one character, and WithoutOuterSpace gives the text back untouched.
 */
#include "model/field_text.h"

#include <algorithm>

namespace sorvanta::model {
namespace {

// The result of one decode. A length of 0 is the only sign of failure, so callers test it before
// they read codePoint.
struct Decoded {
    char32_t codePoint = 0;
    std::size_t length = 0; // 0: not UTF-8
};

// One code point of UTF-8 at `at`; overlong forms, surrogates and values above U+10FFFF are
// not UTF-8.
Decoded DecodeAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        return {lead, 1};
    }
    // The lead byte's high bits give the sequence length and its low bits the top of the value:
    // 0xC3 gives length 2 and value 3, then the continuation byte 0xA9 makes (3 << 6) | 0x29 =
    // 0xE9.
    if ((lead >> 5) == 0x6) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead >> 4) == 0xE) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead >> 3) == 0x1E) {
        length = 4;
        value = lead & 0x07;
    } else {
        return {};
    }
    // A sequence cut off by the end of the text is refused before any continuation byte is read.
    if (at + length > text.size()) {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next >> 6) != 0x2) {
            return {};
        }
        value = (value << 6) | (next & 0x3F);
    }
    // The smallest value each length may encode, indexed by length; C0 80 decodes to 0, below
    // 0x80, and is refused as overlong.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kLeast[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return {};
    }
    return {value, length};
}

} // namespace

std::optional<std::size_t> CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) {
        const Decoded decoded = DecodeAt(text, at);
        if (decoded.length == 0) {
            return std::nullopt;
        }
        at += decoded.length;
    }
    return count;
}

bool IsControlCharacter(char32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F) || codePoint == 0x2028 ||
           codePoint == 0x2029;
}

// Masking away the low bit makes U+FFFE and U+FFFF, and their copies in every plane such as
// U+1FFFF, compare equal to 0xFFFE.
bool IsNoncharacter(char32_t codePoint) {
    return (codePoint >= 0xFDD0 && codePoint <= 0xFDEF) || (codePoint & 0xFFFE) == 0xFFFE;
}

bool IsDirectionOverride(char32_t codePoint) {
    return (codePoint >= 0x202A && codePoint <= 0x202E) ||
           (codePoint >= 0x2066 && codePoint <= 0x2069);
}

FieldProblem CharacterProblem(char32_t codePoint) {
    if (IsControlCharacter(codePoint)) {
        return FieldProblem::ControlCharacter;
    }
    if (IsNoncharacter(codePoint)) {
        return FieldProblem::Noncharacter;
    }
    return IsDirectionOverride(codePoint) ? FieldProblem::DirectionControl : FieldProblem::None;
}

bool IsBidiControl(char32_t codePoint) {
    return codePoint == 0x061C || codePoint == 0x200E || codePoint == 0x200F ||
           (codePoint >= 0x202A && codePoint <= 0x202E) ||
           (codePoint >= 0x2066 && codePoint <= 0x2069);
}

FieldProblem CheckFieldText(std::string_view text, std::size_t mostCharacters, TextLines lines) {
    std::size_t count = 0;
    FieldProblem character = FieldProblem::None;
    // The loop runs to the end even after a bad character is found, so a later byte that is not
    // UTF-8 still wins and the full count decides TooLong.
    for (std::size_t at = 0; at < text.size();) {
        const Decoded decoded = DecodeAt(text, at);
        if (decoded.length == 0) {
            return FieldProblem::NotUtf8;
        }
        // Only the first bad character is kept; a line feed is passed over only in text of several
        // lines.
        if (character == FieldProblem::None &&
            !(lines == TextLines::Several && decoded.codePoint == U'\n')) {
            character = CharacterProblem(decoded.codePoint);
        }
        at += decoded.length;
        ++count;
    }
    return count > mostCharacters ? FieldProblem::TooLong : character;
}

std::string FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t taken = 0; at < text.size() && taken < count; ++taken) {
        const Decoded decoded = DecodeAt(text, at);
        // A byte that does not decode counts as one character one byte long, so the walk always
        // advances and never cuts a valid sequence in half.
        at += decoded.length == 0 ? 1 : decoded.length;
    }
    return std::string(text.substr(0, at));
}

std::string WithoutBidiControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Decoded decoded = DecodeAt(text, at);
        const std::size_t length = decoded.length == 0 ? 1 : decoded.length;
        // Bytes that do not decode are copied through unchanged, one at a time.
        if (decoded.length == 0 || !IsBidiControl(decoded.codePoint)) {
            out.append(text.substr(at, length));
        }
        at += length;
    }
    return out;
}

bool IsWhiteSpace(char32_t codePoint) {
    return (codePoint >= 0x09 && codePoint <= 0x0D) || codePoint == 0x20 || codePoint == 0x85 ||
           codePoint == 0xA0 || codePoint == 0x1680 ||
           (codePoint >= 0x2000 && codePoint <= 0x200A) || codePoint == 0x2028 ||
           codePoint == 0x2029 || codePoint == 0x202F || codePoint == 0x205F || codePoint == 0x3000;
}

std::string_view WithoutOuterSpace(std::string_view text) {
    std::size_t first = text.size();
    std::size_t end = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Decoded decoded = DecodeAt(text, at);
        if (decoded.length == 0) {
            return text;
        }
        if (!IsWhiteSpace(decoded.codePoint)) {
            first = std::min(first, at);
            end = at + decoded.length;
        }
        at += decoded.length;
    }
    // The view points into the caller's text and lives only as long as it. Empty text, or text of
    // nothing but white space, leaves first past end and gives an empty view.
    return first < end ? text.substr(first, end - first) : std::string_view();
}

} // namespace sorvanta::model
