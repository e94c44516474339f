/*
 * Rates array layouts: WorstRisk folds one layout's per-array risks into a worst case, Judge turns
 * a LayoutOption holding it into a verdict through a fixed order of checks, and Recommend returns
 * the index of the passing option it chooses.
 */
#include "model/layout_advice.h"

#include <algorithm>

namespace sorvanta::model {

std::optional<ArrayRisk> WorstRisk(const RecorderAssignment& assignment, int layoutIndex,
                                   double diskTb, const DiskClass& disk) {
    std::optional<ArrayRisk> worst;
    for (const AssignedRecorder& recorder : assignment.recorders) {
        // Recorders with no array disks are skipped; if no recorder has any, the result is empty.
        if (recorder.arrayDisks <= 0) {
            continue;
        }
        const ArrayRisk risk =
            RiskOf(layoutIndex, recorder.arrayDisks, diskTb, recorder.writtenTbYear, disk);
        // Later arrays only raise fields, so the result may mix fields taken from different
        // arrays.
        if (!worst) {
            worst = risk;
            continue;
        }
        // A missing percentage counts as 0, and a tie keeps the earlier value.
        if (risk.rebuildRiskPercent.value_or(0) > worst->rebuildRiskPercent.value_or(0)) {
            worst->rebuildRiskPercent = risk.rebuildRiskPercent;
        }
        if (risk.secondFailureRiskPercent.value_or(0) >
            worst->secondFailureRiskPercent.value_or(0)) {
            worst->secondFailureRiskPercent = risk.secondFailureRiskPercent;
        }
        worst->writeTbPerDiskYear = std::max(worst->writeTbPerDiskYear, risk.writeTbPerDiskYear);
        worst->overWorkload = worst->overWorkload || risk.overWorkload;
    }
    return worst;
}

LayoutVerdict Judge(const LayoutOption& option) {
    if (!option.fits) {
        return LayoutVerdict::NoFit;
    }
    if (!option.worst) {
        return LayoutVerdict::NoArrays;
    }
    if (option.worst->losesFootage) {
        return LayoutVerdict::LosesFootage;
    }
    if (option.worst->rebuildRiskPercent.value_or(0) >= kMostRebuildRiskPercent) {
        return LayoutVerdict::RiskTooHigh;
    }
    if (option.worst->overWorkload) {
        return LayoutVerdict::OverWorkload;
    }
    return LayoutVerdict::Passes;
}

std::optional<std::size_t> Recommend(std::span<const LayoutOption> options) {
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (Judge(options[i]) != LayoutVerdict::Passes) {
            continue;
        }
        // Strict comparisons keep the earlier index on a full tie: passing options at 1 and 3,
        // both with 8 disks and 2 recorders, give 1.
        if (!best || options[i].disks < options[*best].disks ||
            (options[i].disks == options[*best].disks &&
             options[i].recorders < options[*best].recorders)) {
            best = i;
        }
    }
    return best;
}

} // namespace sorvanta::model
