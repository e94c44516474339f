#include "document/plan_fields.h"

namespace sorvanta::document {

PlanFields FieldsOf(const model::SitePlan& plan) {
    return {plan.customer, plan.site, plan.author, plan.diskTb, plan.layoutIndex, plan.recorder};
}

void PutFields(const PlanFields& fields, model::SitePlan& plan) {
    plan.customer = fields.customer;
    plan.site = fields.site;
    plan.author = fields.author;
    plan.diskTb = fields.diskTb;
    plan.layoutIndex = fields.layoutIndex;
    plan.recorder = fields.recorder;
}

} // namespace sorvanta::document
