#pragma once

#include "exports/xlsx_place.h"

#include <QString>
#include <optional>

namespace sorvanta::exports {

// The formula of a group's figure, so that a spreadsheet recalculates the row from its own
// cells when the user edits one (数量, say): 带宽, 每天存储 and 所需容量 of the row's cameras,
// bitrates, hours, share and days, and the share of a group counting event clips from its
// clips. `streamQuotas`: each stream is kept its own days; else both the longer of the two.
// Without "=", empty where the cell is a plain figure.
QString GroupFormula(const XlsxPlace& groups, qsizetype row, qsizetype column,
                     bool streamQuotas = false);

// The formula of the order list's money: a line's amount its quantity times its price, the
// subtotal the sum of the amounts above, the tax the subtotal at the rate (`taxPercent`, none
// without a quote), rounded to the fen as the quote rounds it, and the total the two added.
// Without "=", empty where the cell is a plain figure.
QString OrderFormula(const XlsxPlace& order, std::optional<double> taxPercent, qsizetype row,
                     qsizetype column);

} // namespace sorvanta::exports
