/*
 * Writes the workbook with the linked writer itself; no module is loaded.
 */
#include "exports/plan_xlsx.h"
#include "exports/workbook_module.h"

namespace sorvanta::exports {

QByteArray MakeWorkbook(const report::PlanReport& plan, QString* error) {
    return PlanXlsx(plan, error);
}

} // namespace sorvanta::exports
