#pragma once

#include "model/layout_advice.h"
#include "model/plan_fields.h"

#include <optional>
#include <span>

namespace sorvanta::ui {

// The plan's fields once row `row` of the layouts' comparison is chosen: its layout, and no hot
// spares where the row builds its arrays without them. `options` says what each row builds;
// where it says nothing, row i is the i-th of the `layoutCount` layouts. None for a row that
// builds no layout of the list.
std::optional<model::PlanFields> FieldsOfLayoutRow(std::span<const model::LayoutOption> options,
                                                   int row, int layoutCount,
                                                   model::PlanFields fields);

} // namespace sorvanta::ui
