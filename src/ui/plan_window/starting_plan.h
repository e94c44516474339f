#pragma once

#include "model/site_plan.h"
#include "ui/common/plan_inputs.h"
#include "ui/plan_window/plan_services.h"

namespace sorvanta::ui {

// A new plan: the main window's current choices as "分组1", its disk size (none where it is
// outside a plan's range) and layout, the installer's company where a plan's field would take
// it, and the installer's price list as it stands; a plan opened keeps its own.
model::SitePlan StartingPlan(const PlanInputs& inputs, const PlanServices& services);

} // namespace sorvanta::ui
