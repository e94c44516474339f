#pragma once

#include "analysis/assigner.h"
#include "analysis/own_recorders.h"
#include "model/camera_group.h"
#include "model/layout_advice.h"
#include "model/recorder_assignment.h"
#include "model/site_plan.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sorvanta::analysis {

// One row of the layouts' comparison: the whole site in one layout, with its own recorders.
struct LayoutFigures {
    // Its layout, whether it leaves out the plan's hot spares, whether it fits, what it buys
    // and what a failed disk costs its worst array.
    model::LayoutOption option;
    model::LayoutVerdict verdict = model::LayoutVerdict::NoFit;
    model::AssignmentTotals totals;
    // What each array survives, in the layouts' table's words: "2", "每对1块".
    std::string mayFail;
};

// Everything worked out from a plan: what the window, the copy, every export and the command
// line show, each reading the same figures. Made once per change that affects figures; a
// change of the words alone (the customer, say) keeps it.
struct PlanAnalysis {
    // Each group's figures, in the groups' order, and their sums.
    std::vector<model::GroupFigures> figures;
    model::GroupFigures total;
    // The decimals every group's bitrates are shown with.
    int bitrateDecimals = 0;
    // The site in each layout of the list, in its order, then, where the plan asks for hot
    // spares, RAID 6 without them: the bays a spare takes may hold a second parity disk.
    std::vector<LayoutFigures> layouts;
    // The row of `layouts` recommended, of those that keep the rule; none where none does.
    std::optional<std::size_t> recommended;
    // The plan's own layout's row of `layouts`; none for a layout outside the list.
    std::optional<std::size_t> ownRow;
    // The recorders in the plan's own layout, in full.
    OwnRecorders own;
};

// The analysis of a plan whose groups have these figures and bitrate decimals (the document
// keeps both per group, so that an edit of one group works out that one alone).
PlanAnalysis Analyse(const model::SitePlan& plan, std::vector<model::GroupFigures> figures,
                     int bitrateDecimals, const Assigner& assign = ModelAssigner());
// The same with the shared decimals worked out here, for figures that may be fewer than the
// groups (a plan being read, say).
PlanAnalysis Analyse(const model::SitePlan& plan, std::span<const model::GroupFigures> figures,
                     const Assigner& assign = ModelAssigner());
// The same with the plan's own layout's recorders as given (a document's reader may hold them
// already), the other layouts assigned here.
PlanAnalysis Analyse(const model::SitePlan& plan, std::span<const model::GroupFigures> figures,
                     const model::RecorderAssignment& own,
                     const Assigner& assign = ModelAssigner());
// The same with every group's figures worked out here.
PlanAnalysis Analyse(const model::SitePlan& plan, const Assigner& assign = ModelAssigner());

} // namespace sorvanta::analysis
