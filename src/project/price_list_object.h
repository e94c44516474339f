#pragma once

#include "model/price_list.h"

#include <QJsonObject>
#include <QString>

// The installer's price list as a JSON object, written and read in one place: a project file
// keeps it under "prices", and the desktop settings keep the installer's own list in the same
// object.
namespace sorvanta::project {

class CheckedFields;

// The list's object, every entry whole.
QJsonObject PriceListObject(const model::PriceList& prices);

// The price list an object holds, checked as a file's is: false, with the first problem in
// `problem`, for a list with a value out of its range or a field of its own.
bool ReadPriceListObject(const QJsonObject& object, model::PriceList* prices, QString* problem);

// The price list a project file holds, the object of its "prices" field.
bool ReadPriceListOf(CheckedFields& file, model::PriceList* prices, QString* problem);

} // namespace sorvanta::project
