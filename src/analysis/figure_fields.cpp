/*
 * Tells whether an edit of a plan's fields leaves every figure as it was, by copying the
 * words-only fields of `after` onto a copy of `before` and comparing the two whole.
 */
#include "analysis/figure_fields.h"

namespace sorvanta::analysis {

bool SameFigures(const model::PlanFields& before, const model::PlanFields& after) {
    // Once `after`'s words are on the copy, only fields outside this list can still make the
    // comparison false.
    model::PlanFields worded = before;
    worded.customer = after.customer;
    worded.site = after.site;
    worded.author = after.author;
    worded.company = after.company;
    worded.planNumber = after.planNumber;
    worded.comparisonAppendix = after.comparisonAppendix;
    worded.settingsAppendix = after.settingsAppendix;
    return worded == after;
}

} // namespace sorvanta::analysis
