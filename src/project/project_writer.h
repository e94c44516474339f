#pragma once

#include "model/site_plan.h"

#include <QByteArray>
#include <QJsonObject>

namespace sorvanta::project {

// The project file of a plan: UTF-8 JSON, indented, its fields in a fixed order, so that the
// same plan always gives the same bytes. Each choice is stored by its list's text, never by
// an index, so that a later order of the lists cannot change a stored plan. A layout index
// outside the layout list is stored as an empty text, which no reader accepts.
QByteArray WriteProject(const model::SitePlan& plan);

// The installer's price list as the file keeps it under "prices", every entry whole; the
// desktop settings keep the installer's own list in the same object.
QJsonObject PriceListObject(const model::PriceList& prices);

} // namespace sorvanta::project
