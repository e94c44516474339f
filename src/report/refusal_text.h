#pragma once

#include <QString>
#include <cstddef>

namespace sorvanta::report {

// Why a value was refused, for the status line: "路数应为1–9999", "接入带宽应为0.01–1000000
// Mbit/s".
QString RangeText(const QString& what, double least, double most, const QString& unit = {});

// "名称最多40个字符".
QString TooLongText(const QString& what, std::size_t mostCharacters);

} // namespace sorvanta::report
