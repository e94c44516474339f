#pragma once

#include "ui/plan_window/plan_services.h"

#include <QString>

namespace sorvanta::ui {

// Where a file of the plan is suggested: in the folder the user chose last (the documents
// folder, else the home folder, before the first), named after the customer and the date,
// "某某物流园-20261213.pdf", or "Sorvanta方案-20261213.pdf" without a customer.
QString SuggestedFilePath(const PlanServices& services, const QString& customer,
                          const QString& suffix);

// The folder the user chose a file in, for the next suggestion.
void RememberFolderOf(const PlanServices& services, const QString& path);

} // namespace sorvanta::ui
