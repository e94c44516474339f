#pragma once

#include "report/plan_report.h"

#include <QByteArray>
#include <QString>

namespace sorvanta::exports {

// The plan's Excel workbook (see plan_xlsx.h), through whichever writer the program carries:
// the program loads the workbook's module when a workbook is first asked for, since the
// library that writes it costs every start more than anything else loaded before the window;
// tests link the writer itself. Empty on failure, with why in `error`.
QByteArray MakeWorkbook(const report::PlanReport& plan, QString* error);

// What the program and the workbook's module must agree on before one hands the other a
// report: a module of another version, whose report may be laid out otherwise, is refused.
inline constexpr unsigned long long kWorkbookInterface =
    (1ULL << 40) | (static_cast<unsigned long long>(sizeof(report::PlanReport)) << 8) | 1ULL;

} // namespace sorvanta::exports
