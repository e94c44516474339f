#include "exports/export_file.h"

#include "exports/plan_export.h"
#include "exports/plan_pdf.h"
#include "project/file_writer.h"

#include <QDir>

namespace sorvanta::exports {

using namespace Qt::StringLiterals;

std::optional<ExportKind> ExportKindNamed(QStringView name) {
    if (name == u"pdf") {
        return ExportKind::Pdf;
    }
    if (name == u"csv") {
        return ExportKind::Csv;
    }
    if (name == u"text") {
        return ExportKind::Text;
    }
    return std::nullopt;
}

bool WriteExport(ExportKind kind, const QString& path, const PlanReport& report, QString* error) {
    QString cause;
    bool written = false;
    QString name;
    switch (kind) {
    case ExportKind::Pdf:
        name = u"PDF"_s;
        written = WritePlanPdf(path, report, &cause);
        break;
    case ExportKind::Csv:
        name = u"CSV"_s;
        written = project::WriteFileWhole(path, PlanCsv(report), &cause);
        break;
    case ExportKind::Text:
        name = u"文本"_s;
        written = project::WriteFileWhole(path, PlanClipboardText(report).toUtf8(), &cause);
        break;
    }
    if (!written && error != nullptr) {
        *error =
            u"无法保存%1文件：\n"_s.arg(name) + QDir::toNativeSeparators(path) + u"\n\n"_s + cause;
    }
    return written;
}

} // namespace sorvanta::exports
