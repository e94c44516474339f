/*
 * Turns one layout's recorder assignment into what the recorders' table and the order list read:
 * rows of alike recorders, each row's array risk and fill, the cameras on the recorders, and a
 * quote priced by the plan's list. An assignment that does not fit keeps only the assignment, with
 * every other member left empty or zero.
 */
#include "analysis/own_recorders.h"

#include <numeric>

namespace sorvanta::analysis {

OwnRecorders OwnRecordersOf(const model::SitePlan& plan, model::RecorderAssignment assignment) {
    OwnRecorders own;
    own.assignment = std::move(assignment);
    const model::RecorderAssignment& assigned = own.assignment;
    // On no fit, `rows`, `risks` and `usagePercent` stay empty, `cameras` stays 0 and there is no
    // quote.
    if (!assigned.fits) {
        return own;
    }
    const model::PlanFields& fields = plan.fields;
    const bool hasDisks = fields.diskTb > 0;
    own.rows = model::MergeRecorders(assigned.recorders);
    own.risks.reserve(own.rows.size());
    own.usagePercent.reserve(own.rows.size());
    for (const model::RecorderRow& row : own.rows) {
        // Each row is read through the recorder its first index names, so `risks` and
        // `usagePercent` stay parallel to `rows`.
        const model::AssignedRecorder& recorder = assigned.recorders[std::size_t(row.first)];
        // There is no array when the plan's disk size is 0 or the recorder has no array disks.
        const bool hasArray = hasDisks && recorder.arrayDisks > 0;
        // For example, 30 TB required of 40 TB usable gives 75; a usable capacity of 0 gives none
        // rather than a division by zero.
        own.usagePercent.push_back(
            hasArray && recorder.usableTb > 0
                ? std::optional(100 * recorder.requiredTb / recorder.usableTb)
                : std::nullopt);
        own.risks.push_back(hasArray ? std::optional(model::RiskOf(
                                           fields.layoutIndex, recorder.arrayDisks, fields.diskTb,
                                           recorder.writtenTbYear, fields.disk))
                                     : std::nullopt);
    }
    // Summed over every recorder rather than over the rows, so recorders merged into one row still
    // count their channels.
    own.cameras = std::accumulate(
        assigned.recorders.begin(), assigned.recorders.end(), 0,
        [](int sum, const model::AssignedRecorder& recorder) { return sum + recorder.channels; });
    if (!fields.prices.Empty()) {
        own.quote =
            model::MakeQuote(fields, {.cameras = own.cameras,
                                      .recorders = assigned.totals.recorders,
                                      .disks = hasDisks ? assigned.totals.disks : std::int64_t(0)});
    }
    return own;
}

} // namespace sorvanta::analysis
