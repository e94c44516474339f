#pragma once

#include "report/plan_report.h"
#include "sorvanta/build_info.h"

#include <QByteArray>
#include <QString>

namespace sorvanta::exports {

// The plan's Excel workbook (see plan_xlsx.h), through whichever writer the program carries:
// the program loads the workbook's module when a workbook is first asked for, since the
// library that writes it costs every start more than anything else loaded before the window;
// tests link the writer itself. Empty on failure, with why in `error`.
QByteArray MakeWorkbook(const report::PlanReport& plan, QString* error);

// What the program and the workbook's module must agree on before one hands the other a
// report: the program's version and the report's size, so that a module of another version,
// whose report may be laid out otherwise, is refused.
inline constexpr unsigned long long kWorkbookInterface =
    (static_cast<unsigned long long>(build::kVersionMajor) << 48) |
    (static_cast<unsigned long long>(build::kVersionMinor) << 40) |
    (static_cast<unsigned long long>(build::kVersionPatch) << 24) |
    static_cast<unsigned long long>(sizeof(report::PlanReport));

} // namespace sorvanta::exports
