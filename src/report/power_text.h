#pragma once

#include <QString>

namespace sorvanta::report {

// A power of ten as a reader writes it, the exponent raised: "10¹²"; a minus sign raised too.
QString PowerOfTen(int exponent);

} // namespace sorvanta::report
