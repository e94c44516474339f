#pragma once

#include "report/plan_report.h"

#include <QByteArray>
#include <QString>

namespace sorvanta::exports {

// Writes the plan as an A4 document to hand to a customer: the title and hand-over fields,
// the order list, the groups as a ruled table over as many pages as it takes (its heading row
// on each), the totals beside the chosen layout, the recorder check, how the figures are
// worked, the installer's own notes where given and the signatures; then, where the plan asks
// for it, the layouts compared in an appendix. "第 1 页 / 共 N 页" at the head of each page. A row
// taller than a page runs on over the next ones, so that no cell's text is cut off. The Chinese
// face is embedded, so that the text can be searched and copied. The file appears whole or not at
// all: it is written beside its place under another name and renamed at the end. On failure returns
// false and says why in `error`.
bool WritePlanPdf(const QString& path, const report::PlanReport& document, QString* error);

// The same document's bytes, made whole in memory; empty on failure, with why in `error`.
QByteArray PlanPdf(const report::PlanReport& document, QString* error);

} // namespace sorvanta::exports
