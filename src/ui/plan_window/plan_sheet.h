#pragma once

#include "model/site_plan.h"
#include "report/plan_summary.h"
#include "ui/common/plan_inputs.h"

#include <QString>
#include <array>
#include <span>

namespace sorvanta::ui {

// Every text the plan window shows beside the groups' table: the main window's current
// choices on the left, and the plan's figures, as the exports show them too. The plan's
// decimal point is the full stop in every box, table and export, whatever the main window's
// region uses, so that a plan reads alike on every machine and on the command line.
struct PlanSheet : report::PlanSummary {
    std::array<QString, model::kParameterCount> choices; // the main window's, in start-up order
    QString bitrate;                                     // per camera of those choices
};

// The prompts of the eight choices, in the order of PlanInputs::choices.
const std::array<QString, model::kParameterCount>& ChoicePrompts();

// The plan's figures beside the main window's current choices.
PlanSheet MakePlanSheet(const PlanInputs& inputs, const model::SitePlan& site,
                        std::span<const model::GroupFigures> figures,
                        const model::RecorderAssignment* assignment = nullptr);

} // namespace sorvanta::ui
