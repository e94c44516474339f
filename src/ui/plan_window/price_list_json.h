#pragma once

#include "model/price_list.h"

#include <QString>

namespace sorvanta::ui {

// The installer's price list as the desktop settings keep it: one JSON text of the object a
// project file keeps its list in, so that the two never differ.
QString PriceListJson(const model::PriceList& prices);

// The list a stored text holds. A text that does not read back whole, checked as a project
// file's list is (by the price list's dialog's rules), is an empty list: settings written by
// hand or by another version never put a price into a quote that a file or the dialog would
// have refused.
model::PriceList PriceListOfJson(const QString& text);

} // namespace sorvanta::ui
