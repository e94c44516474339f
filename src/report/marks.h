#pragma once

namespace sorvanta::report {

// The one red of a warning: days short of the asked ones, a disk written beyond its rating,
// a refused value, hardware that falls short. The windows and the PDF mark them alike, so that
// a figure a user saw in red on screen reads in the same red on paper.
inline constexpr unsigned kWarningRgb = 0xB00000;

} // namespace sorvanta::report
