#pragma once

#include "document/plan_document.h"
#include "report/plan_report.h"

#include <QByteArray>
#include <QDate>
#include <QString>

namespace sorvanta::exports {

// The plan as an Excel workbook, the bytes of an .xlsx file, for a customer who works on in a
// spreadsheet: the sheets 采购清单 (the customer's fields above the order), 分组, 录像机 and
// 阵列比较, each table under a bold heading row that stays in view. Every figure is a number
// cell, rounded as the window shows it, its unit in the heading; the groups' totals are SUM
// formulas carrying their values. The workbook is dated `today`, so that a plan written twice
// on one day gives the same bytes. Empty on failure, with why in `error`.
QByteArray PlanXlsx(const report::PlanReport& plan, QString* error);
QByteArray PlanXlsx(const document::PlanDocument& document, QDate today, QString* error);

} // namespace sorvanta::exports
