#pragma once

#include "analysis/plan_analysis.h"
#include "model/camera_group.h"
#include "model/site_plan.h"
#include "report/plan_summary.h"
#include "ui/common/plan_inputs.h"

#include <QString>
#include <span>

namespace sorvanta::ui {

// Every text the plan window shows beside the groups' table: what "加入方案" would add from
// the main window's current choices, and the plan's figures, as the exports show them too.
// The plan's decimal point is the full stop in every box, table and export, whatever the
// main window's region uses, so that a plan reads alike on every machine and on the command
// line.
struct PlanSheet : report::PlanSummary {
    QString added;   // the main window's choices in one line, as the group they make
    QString bitrate; // per camera of those choices
};

// The group the main window's current choices make: what "加入方案" adds and a new plan
// starts from.
model::CameraGroup ChosenGroup(const PlanInputs& inputs);

// The main window's choices in the sheet's words: what 加入方案 adds.
void PutChoices(PlanSheet& sheet, const PlanInputs& inputs);

// The plan's figures beside the main window's current choices.
PlanSheet MakePlanSheet(const PlanInputs& inputs, const model::SitePlan& site,
                        const analysis::PlanAnalysis& analysis);

} // namespace sorvanta::ui
