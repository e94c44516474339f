#include "ui/plan_window/starting_plan.h"

#include "model/disk_count.h"
#include "model/field_text.h"
#include "model/recorder_ranges.h"
#include "ui/plan_window/plan_sheet.h"

#include <algorithm>

namespace sorvanta::ui {
namespace {

// The main window's disk size as a plan holds it: none where it is outside a plan's range.
double PlanDiskOf(float capacityNums) {
    const double disk = model::ShownDecimal(capacityNums);
    return disk >= model::kDiskTbLeast && disk <= model::kDiskTbMost ? disk : 0;
}

} // namespace

model::SitePlan StartingPlan(const PlanInputs& inputs, const PlanServices& services) {
    model::SitePlan plan;
    model::CameraGroup group = ChosenGroup(inputs);
    group.name = model::NextGroupName({});
    plan.groups.push_back(std::move(group));
    plan.fields.diskTb = PlanDiskOf(inputs.state.CapacityNums);
    plan.fields.layoutIndex = std::max(0, inputs.layoutIndex);
    if (services.company) {
        // Kept to what a plan's field holds, whatever the settings file says.
        const std::string company = services.company().toStdString();
        if (model::CheckFieldText(company, model::kHandOverMostCharacters) ==
            model::FieldProblem::None) {
            plan.fields.company = company;
        }
    }
    if (services.priceList) {
        plan.fields.prices = services.priceList();
    }
    return plan;
}

} // namespace sorvanta::ui
