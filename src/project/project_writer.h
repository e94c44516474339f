#pragma once

#include "model/site_plan.h"

#include <QByteArray>

namespace sorvanta::project {

// The project file of a plan: UTF-8 JSON, indented, its fields in a fixed order, so that the
// same plan always gives the same bytes. Each choice is stored by its list's text, never by
// an index, so that a later order of the lists cannot change a stored plan. A layout index
// outside the layout list is stored as an empty text, which no reader accepts.
QByteArray WriteProject(const model::SitePlan& plan);

} // namespace sorvanta::project
