#include "exports/export_file.h"

#include "exports/plan_export.h"
#include "exports/plan_pdf.h"
#include "exports/plan_xlsx.h"
#include "project/file_identity.h"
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
    if (name == u"xlsx") {
        return ExportKind::Xlsx;
    }
    return std::nullopt;
}

namespace {

QString KindName(ExportKind kind) {
    switch (kind) {
    case ExportKind::Pdf:
        return u"PDF"_s;
    case ExportKind::Csv:
        return u"CSV"_s;
    case ExportKind::Text:
        return u"文本"_s;
    case ExportKind::Xlsx:
        break;
    }
    return u"Excel"_s;
}

bool Said(bool written, ExportKind kind, const QString& path, const QString& cause,
          QString* error) {
    if (!written && error != nullptr) {
        *error = u"无法保存%1文件：\n"_s.arg(KindName(kind)) + QDir::toNativeSeparators(path) +
                 u"\n\n"_s + cause;
    }
    return written;
}

// Why the export may not go to the path at all, before anything is made: the project itself
// under any name, or something there that is not a plain file.
QString RefusedOutputText(const QString& path, const QString& projectPath) {
    if (project::IsSameFile(path, projectPath)) {
        return u"输出文件就是方案文件本身，导出会覆盖方案。请另选输出文件。"_s;
    }
    return project::UnwritablePathText(path);
}

} // namespace

bool WriteExport(ExportKind kind, const QString& path, const PlanReport& report, QString* error) {
    QString cause = RefusedOutputText(path, report.projectPath);
    if (!cause.isEmpty()) {
        return Said(false, kind, path, cause, error);
    }
    bool written = false;
    switch (kind) {
    case ExportKind::Pdf:
        written = WritePlanPdf(path, report, &cause);
        break;
    case ExportKind::Csv:
        written = project::WriteFileWhole(path, PlanCsv(report), &cause);
        break;
    case ExportKind::Text:
        written = project::WriteFileWhole(path, PlanClipboardText(report).toUtf8(), &cause);
        break;
    case ExportKind::Xlsx:
        // A caller's slip, not the user's: the texts cannot give the workbook its numbers.
        cause = u"Excel文件须由方案本身生成。"_s;
        break;
    }
    return Said(written, kind, path, cause, error);
}

bool WriteExport(ExportKind kind, const QString& path, const document::PlanDocument& document,
                 QDate today, QString* error) {
    if (kind != ExportKind::Xlsx) {
        return WriteExport(kind, path, MakePlanReport(document, ".", today), error);
    }
    QString cause = RefusedOutputText(path, document.Path());
    if (!cause.isEmpty()) {
        return Said(false, kind, path, cause, error);
    }
    const QByteArray bytes = PlanXlsx(document, today, &cause);
    const bool written = !bytes.isEmpty() && project::WriteFileWhole(path, bytes, &cause);
    return Said(written, kind, path, cause, error);
}

} // namespace sorvanta::exports
