#pragma once

#include "exports/plan_report.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace sorvanta::exports {

// The files a plan is exported as.
enum class ExportKind {
    Pdf,
    Csv,
    Text, // the copied text, UTF-8
};

// "pdf", "csv" or "text"; none for anything else.
std::optional<ExportKind> ExportKindNamed(QStringView name);

// Writes the plan's report as the kind asks, whole or not at all. On failure says why, as the
// plan window says it ("无法保存PDF文件：", the path, the cause).
bool WriteExport(ExportKind kind, const QString& path, const PlanReport& report, QString* error);

} // namespace sorvanta::exports
