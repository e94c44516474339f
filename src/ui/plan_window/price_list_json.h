#pragma once

#include "model/price_list.h"

#include <QString>

namespace sorvanta::ui {

// The installer's price list as the desktop settings keep it: one JSON text.
QString PriceListJson(const model::PriceList& prices);

// The list a stored text holds. A text that does not read back whole, every value within
// what the price list's dialog takes, is an empty list: settings written by hand or by
// another version never put a price into a quote that the dialog would have refused.
model::PriceList PriceListOfJson(const QString& text);

} // namespace sorvanta::ui
