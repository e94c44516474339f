#include "exports/export_file.h"

#include "project/file_identity.h"
#include "project/file_writer.h"

#include <QDir>

namespace sorvanta::exports {

using namespace Qt::StringLiterals;

namespace {

bool Said(bool written, ExportKind kind, const QString& path, const QString& cause,
          QString* error) {
    if (!written && error != nullptr) {
        *error = u"无法保存%1文件：\n"_s.arg(FormatOf(kind).name) + QDir::toNativeSeparators(path) +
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

bool WriteExport(ExportKind kind, const QString& path, const ExportSource& source, QString* error) {
    QString cause = RefusedOutputText(path, source.document.Path());
    if (!cause.isEmpty()) {
        return Said(false, kind, path, cause, error);
    }
    const QByteArray bytes = FormatOf(kind).make(source, &cause);
    const bool written = !bytes.isEmpty() && project::WriteFileWhole(path, bytes, &cause);
    return Said(written, kind, path, cause, error);
}

bool WriteExport(ExportKind kind, const QString& path, const document::PlanDocument& document,
                 QDate today, QString* error) {
    return WriteExport(kind, path, ExportSource{.document = document, .today = today, .logo = {}},
                       error);
}

} // namespace sorvanta::exports
