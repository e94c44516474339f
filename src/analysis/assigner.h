#pragma once

#include "model/camera_group.h"
#include "model/recorder_assignment.h"
#include "model/site_plan.h"

#include <functional>
#include <span>

namespace sorvanta::analysis {

// Puts a plan's cameras on recorders in one layout: model::AssignRecorders, or what a test
// puts in its place to count the runs.
using Assigner = std::function<model::RecorderAssignment(
    const model::SitePlan&, std::span<const model::GroupFigures>, int layout, model::Detail)>;

inline Assigner ModelAssigner() {
    return
        [](const model::SitePlan& plan, std::span<const model::GroupFigures> figures, int layout,
           model::Detail detail) { return model::AssignRecorders(plan, figures, layout, detail); };
}

} // namespace sorvanta::analysis
