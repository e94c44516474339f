#pragma once

#include "document/plan_document.h"
#include "exports/plan_report.h"

#include <QDate>
#include <QString>
#include <QStringView>
#include <optional>

namespace sorvanta::exports {

// The files a plan is exported as.
enum class ExportKind {
    Pdf,
    Csv,
    Text, // the copied text, UTF-8
    Xlsx, // the Excel workbook, its figures as numbers
};

// "pdf", "csv", "text" or "xlsx"; none for anything else.
std::optional<ExportKind> ExportKindNamed(QStringView name);

// Writes the plan's report as the kind asks, whole or not at all. On failure says why, as the
// plan window says it ("无法保存PDF文件：", the path, the cause). The report holds texts only:
// the workbook, which holds numbers, is made by the overload below.
bool WriteExport(ExportKind kind, const QString& path, const PlanReport& report, QString* error);

// The same of the plan itself on the day given, every kind, the workbook included; the
// texts with the decimal point.
bool WriteExport(ExportKind kind, const QString& path, const document::PlanDocument& document,
                 QDate today, QString* error);

} // namespace sorvanta::exports
