#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sorvanta::model {

// The most characters (code points) of the plan's one-line texts. The boxes, a stored plan
// and the exports take the same limits, so that what one holds the others hold whole.
inline constexpr std::size_t kHandOverMostCharacters = 100; // customer, site, author
// A plan's number in the installer's files ("SV-2026-118").
inline constexpr std::size_t kPlanNumberMostCharacters = 40;
inline constexpr std::size_t kGroupNameMostCharacters = 40;
// The installer's note at the end of the PDF: a few paragraphs.
inline constexpr std::size_t kInstallerNoteMostCharacters = 2000;

// Whether a text is one line (every field of a plan) or may run over several (the installer's
// note, whose lines a line feed ends).
enum class TextLines { One, Several };

// What is wrong with a text, if anything.
enum class FieldProblem {
    None,
    NotUtf8,
    TooLong,
    ControlCharacter, // a line break, a tab or another control character
    Noncharacter,     // U+FFFE, U+FFFF and the other code points Unicode keeps out of text
    DirectionControl, // an embedding, override or isolate control (U+202A–U+202E, U+2066–U+2069)
};

// A one-line text holds at most `mostCharacters` code points of UTF-8 and no control
// character: none of C0, DEL or C1, nor the line and paragraph separators, which would split
// it into lines in a copy or a spreadsheet. Nor does it hold a noncharacter, which a workbook's
// XML cannot carry, nor a control that reverses the text after it, so that a name reads in
// every table and file as it was typed. The problems are told in this order of precedence:
// not UTF-8, too long, then the first character that may not stand in it. A text of several
// lines holds line feeds besides, and nothing else a one-line text may not: a carriage return
// or a tab would end a line or a cell in a copy or a spreadsheet that the text did not end.
FieldProblem CheckFieldText(std::string_view text, std::size_t mostCharacters,
                            TextLines lines = TextLines::One);

// The number of characters (code points) of a UTF-8 text; a text that is not UTF-8 has none.
std::optional<std::size_t> CharacterCount(std::string_view text);

// True for a code point that a one-line text may not hold.
bool IsControlCharacter(char32_t codePoint);

// True for U+FDD0–U+FDEF and the last two code points of every plane (U+FFFE, U+FFFF, ...).
bool IsNoncharacter(char32_t codePoint);

// True for the controls that embed, override or isolate a direction (U+202A–U+202E,
// U+2066–U+2069): they make the text around them read otherwise than it was typed. The marks
// (U+200E, U+200F, U+061C) only set the direction of what is next to them and stay allowed.
bool IsDirectionOverride(char32_t codePoint);

// The problem the character would give a one-line text, FieldProblem::None for one it may hold.
FieldProblem CharacterProblem(char32_t codePoint);

// True for the characters that change the direction of the text around them (the embedding,
// override and isolate controls and the marks): harmless in a box, but in a file name they
// make the name read otherwise than it is.
bool IsBidiControl(char32_t codePoint);

// The first `count` characters (code points) of a UTF-8 text, never half of one.
std::string FirstCharacters(std::string_view text, std::size_t count);

// The text without its direction controls.
std::string WithoutBidiControls(std::string_view text);

// True for Unicode's white space: the ASCII spaces and line ends, the no-break and
// ideographic spaces, the typographic spaces (U+2000–U+200A) and the like.
bool IsWhiteSpace(char32_t codePoint);

// The text without the white space at its ends ("  NVR-32 " is "NVR-32"); a text that is not
// UTF-8 is given back whole.
std::string_view WithoutOuterSpace(std::string_view text);

} // namespace sorvanta::model
