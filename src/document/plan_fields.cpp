/*
 * Copies a plan's non-group fields between model::SitePlan and PlanFields, member by member in
 * both directions: FieldsOf reads them out, and PutFields writes them back without touching the
 * groups.
 */
#include "document/plan_fields.h"

namespace sorvanta::document {

PlanFields FieldsOf(const model::SitePlan& plan) {
    return {.customer = plan.customer,
            .site = plan.site,
            .author = plan.author,
            .company = plan.company,
            .planNumber = plan.planNumber,
            .diskTb = plan.diskTb,
            .layoutIndex = plan.layoutIndex,
            .recorder = plan.recorder,
            .reservePercent = plan.reservePercent,
            .disksPerRecorder = plan.disksPerRecorder,
            .recorderCount = plan.recorderCount};
}

// Each PlanFields member is assigned here and read in FieldsOf, so a member added to PlanFields
// must be added in both places or it is not carried over.
void PutFields(const PlanFields& fields, model::SitePlan& plan) {
    plan.customer = fields.customer;
    plan.site = fields.site;
    plan.author = fields.author;
    plan.company = fields.company;
    plan.planNumber = fields.planNumber;
    plan.diskTb = fields.diskTb;
    plan.layoutIndex = fields.layoutIndex;
    plan.recorder = fields.recorder;
    plan.reservePercent = fields.reservePercent;
    plan.disksPerRecorder = fields.disksPerRecorder;
    plan.recorderCount = fields.recorderCount;
}

} // namespace sorvanta::document
