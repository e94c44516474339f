/*
 * Works out a plan's whole analysis: each group's figures and their sum, the site's totals in
 * every layout of the list, a RAID 6 row without hot spares where the plan has spares, the
 * recommended row, and the plan's own layout's recorders in full. The four `Analyse` overloads
 * narrow down to the core one. The first works out the group figures, the next the shared
 * decimals. The overload that is given the own assignment wraps the assigner so that it hands that
 * assignment back for the own layout's full request. The assigner runs once per listed layout,
 * once more for the spareless row, and once more for an own layout outside the list.
 */
#include "analysis/plan_analysis.h"

#include "model/bitrate_decimals.h"
#include "model/disk_count.h"
#include "model/layout_table.h"

namespace sorvanta::analysis {
namespace {

// Fills one comparison row from an assignment. The worst risk is sought only when it fits, the
// verdict is judged from the finished option, and the words come from the layouts' table.
LayoutFigures FiguresOf(const model::SitePlan& plan, const model::RecorderAssignment& assigned,
                        int layout, bool withoutSpares) {
    LayoutFigures row;
    row.option = {.layoutIndex = layout,
                  .withoutSpares = withoutSpares,
                  .fits = assigned.fits,
                  .disks = assigned.totals.disks,
                  .recorders = assigned.totals.recorders,
                  .worst = assigned.fits ? model::WorstRisk(assigned, layout, plan.fields.diskTb,
                                                            plan.fields.disk)
                                         : std::nullopt};
    row.verdict = model::Judge(row.option);
    row.totals = assigned.totals;
    // Built once, on the first call, and read only for its per-layout words; `at` checks the
    // layout index.
    static const std::vector<model::LayoutRow> kLayoutWords = model::CalculateLayoutTable(0, 0);
    row.mayFail = kLayoutWords.at(std::size_t(layout)).mayFail;
    return row;
}

} // namespace

PlanAnalysis Analyse(const model::SitePlan& plan, std::vector<model::GroupFigures> figures,
                     int bitrateDecimals, const Assigner& assign) {
    PlanAnalysis analysis;
    analysis.figures = std::move(figures);
    analysis.total = model::TotalOf(analysis.figures);
    analysis.bitrateDecimals = bitrateDecimals;

    // The whole site in every layout, each with its own recorders: no row describes an array
    // that no recorder builds. The plan's own layout is assigned in full, once, and its row
    // read from that; another's row reads only the totals, which come without the shares' work.
    const int ownLayout = plan.fields.layoutIndex;
    // Holds the own layout's full assignment, kept from the loop so that it is not worked out a
    // second time.
    std::optional<model::RecorderAssignment> own;
    for (int layout = 0; layout < model::kLayoutCount; ++layout) {
        const bool isOwn = layout == ownLayout;
        model::RecorderAssignment assigned =
            assign(plan, analysis.figures, layout,
                   isOwn ? model::Detail::Full : model::Detail::TotalsOnly);
        analysis.layouts.push_back(FiguresOf(plan, assigned, layout, false));
        if (isOwn) {
            // Set only when the plan's layout index lies between 0 and `kLayoutCount` - 1.
            analysis.ownRow = std::size_t(layout);
            own = std::move(assigned);
        }
    }
    // A copy with its hot spares set to 0 is assigned in RAID 6, totals only, and appended after
    // every listed row, so `ownRow` still names the same row.
    if (plan.fields.recorder.hotSpares > 0) {
        model::SitePlan spareless = plan;
        spareless.fields.recorder.hotSpares = 0;
        analysis.layouts.push_back(FiguresOf(
            spareless,
            assign(spareless, analysis.figures, model::kLayoutRaid6, model::Detail::TotalsOnly),
            model::kLayoutRaid6, true));
    }
    // Parallel to `layouts`, so the index `Recommend` returns names a row of `layouts`.
    std::vector<model::LayoutOption> options;
    options.reserve(analysis.layouts.size());
    for (const LayoutFigures& row : analysis.layouts) {
        options.push_back(row.option);
    }
    analysis.recommended = model::Recommend(options);
    if (!own) {
        // A layout outside the list still has its recorders worked out, as the plan asks.
        own = assign(plan, analysis.figures, ownLayout, model::Detail::Full);
    }
    // Moved in, since `own` is not read again.
    analysis.own = OwnRecordersOf(plan, std::move(*own));
    return analysis;
}

PlanAnalysis Analyse(const model::SitePlan& plan, std::span<const model::GroupFigures> figures,
                     const Assigner& assign) {
    // One count of decimals for every group's bitrates, worked out from the groups, their figures
    // and the plan's stream quotas.
    const int decimals =
        model::SharedBitrateDecimals(plan.groups, figures, plan.fields.streamQuotas);
    // Copied into the vector that the core overload keeps in the analysis.
    return Analyse(plan, std::vector(figures.begin(), figures.end()), decimals, assign);
}

PlanAnalysis Analyse(const model::SitePlan& plan, std::span<const model::GroupFigures> figures,
                     const model::RecorderAssignment& own, const Assigner& assign) {
    const int ownLayout = plan.fields.layoutIndex;
    return Analyse(plan, figures,
                   [&own, &assign, ownLayout](const model::SitePlan& site,
                                              std::span<const model::GroupFigures> groups,
                                              int layout, model::Detail detail) {
                       // Only the own layout's full request gets the given assignment, copied out.
                       // Every totals-only request, and every other layout, goes to `assign`. Both
                       // are captured by reference, which holds because the wrapper lives only for
                       // this call.
                       return layout == ownLayout && detail == model::Detail::Full
                                  ? own
                                  : assign(site, groups, layout, detail);
                   });
}

PlanAnalysis Analyse(const model::SitePlan& plan, const Assigner& assign) {
    std::vector<model::GroupFigures> figures;
    figures.reserve(plan.groups.size());
    for (const model::CameraGroup& group : plan.groups) {
        // Each group's figures in the groups' order, worked out with the plan's stream quotas.
        figures.push_back(model::CalculateGroup(group, plan.fields.streamQuotas));
    }
    return Analyse(plan, std::span<const model::GroupFigures>(figures), assign);
}

} // namespace sorvanta::analysis
