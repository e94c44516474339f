#pragma once

#include <QString>
#include <cstddef>
#include <optional>

namespace sorvanta::ui {

// What a number box of the plan says: empty (no limit, no disk yet), or a number in its
// range. No value while the text is anything else ("0" on its way to "0.5", or out of range),
// so that the plan keeps what it had.
struct BoxNumber {
    bool empty = true;
    double value = 0;

    bool operator==(const BoxNumber&) const = default;
};

std::optional<BoxNumber> ReadNumberBox(const QString& text, double least, double most, bool whole);

} // namespace sorvanta::ui
