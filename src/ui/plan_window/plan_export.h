#pragma once

#include "ui/plan_window/plan_document.h"

#include <QByteArray>
#include <QString>

namespace sorvanta::ui {

// The plan for the clipboard: tables as tab-separated lines (a spreadsheet splits the
// columns; a chat still reads it), units in the headings. Lines end in a line feed.
QString PlanClipboardText(const PlanDocument& document);

// The plan as CSV for Excel and WPS: UTF-8 with a byte-order mark, cells quoted where they
// need it, lines ending in CR LF; one row per group with its name first, the total row, then
// the layout rows.
QByteArray PlanCsv(const PlanDocument& document);

// Writes the bytes whole or not at all: through a temporary file beside the target and a
// rename. On failure returns false, says why in `error`, and leaves nothing behind.
bool WriteFileWhole(const QString& path, const QByteArray& bytes, QString* error);

} // namespace sorvanta::ui
