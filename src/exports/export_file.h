#pragma once

#include "document/plan_document.h"
#include "exports/export_formats.h"

#include <QDate>
#include <QString>

namespace sorvanta::exports {

// Writes the export of the kind asked for, whole or not at all. On failure says why, as the
// plan window says it ("无法保存PDF文件：", the path, the cause). The project itself, under
// whatever name, is never replaced by its export.
bool WriteExport(ExportKind kind, const QString& path, const ExportSource& source, QString* error);

// The same of the plan itself on the day given, without a logo: the command line's export.
bool WriteExport(ExportKind kind, const QString& path, const document::PlanDocument& document,
                 QDate today, QString* error);

} // namespace sorvanta::exports
