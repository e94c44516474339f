#pragma once

#include <cstdint>

namespace sorvanta::update {

// The three numbers of a release, each a 16-bit whole number as the caption shows them.
struct VersionNumbers {
    std::uint16_t major = 0;
    std::uint16_t minor = 0;
    std::uint16_t revision = 0;
};

} // namespace sorvanta::update
