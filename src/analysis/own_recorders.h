#pragma once

#include "model/array_risk.h"
#include "model/quote.h"
#include "model/recorder_assignment.h"
#include "model/recorder_rows.h"
#include "model/site_plan.h"

#include <optional>
#include <vector>

namespace sorvanta::analysis {

// The plan's own recorders, in its own layout, with everything the recorders' table and the
// order list say of them.
struct OwnRecorders {
    model::RecorderAssignment assignment; // in full: shares, days and quotas
    // The recorders that are the same to an installer, a row each, in the assignment's order.
    std::vector<model::RecorderRow> rows;
    // What a failed disk costs each row's array; none without an array.
    std::vector<std::optional<model::ArrayRisk>> risks;
    // How full each row's array is: its requirement in percent of its usable capacity; none
    // without an array.
    std::vector<std::optional<double>> usagePercent;
    int cameras = 0; // on the recorders
    // The order priced by the plan's price list; none without a list or a count of recorders.
    std::optional<model::Quote> quote;
};

// What the plan's recorders come to, from their assignment in the plan's own layout.
OwnRecorders OwnRecordersOf(const model::SitePlan& plan, model::RecorderAssignment assignment);

} // namespace sorvanta::analysis
