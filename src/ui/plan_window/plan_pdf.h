#pragma once

#include "ui/plan_window/plan_document.h"

#include <QString>

namespace sorvanta::ui {

// Writes the plan as a one-page A4 PDF with its Chinese face embedded, so that its text can
// be searched and copied. The file appears whole or not at all: it is written beside its
// place under another name and renamed at the end. On failure returns false and says why in
// `error`.
bool WritePlanPdf(const QString& path, const PlanDocument& document, QString* error);

} // namespace sorvanta::ui
