#pragma once

#include "model/plan_fields.h"

namespace sorvanta::analysis {

// Whether two plans' fields give the same figures: they differ at most in what only the
// documents' words read (who the plan is for and by, its number, the appendices asked for),
// so that typing a customer's name works nothing out again.
bool SameFigures(const model::PlanFields& before, const model::PlanFields& after);

} // namespace sorvanta::analysis
