/*
 * Runs a command-line export: it opens the named project, then writes the chosen format to the
 * output file, and returns exit status 0 on success or 1 on failure.
 */
#include "app/export_command.h"

#include "document/plan_document.h"
#include "exports/export_file.h"

#include <QDir>

namespace sorvanta::app {

using namespace Qt::StringLiterals;

int RunExport(const CommandLine& line, QDate today, QString* error) {
    document::PlanDocument plan;
    QString problem;
    // On failure, the message gives the path in the system's separators, a blank line, then the
    // document's own reason.
    if (!plan.Open(line.project, &problem)) {
        *error = u"无法打开方案文件：\n"_s + QDir::toNativeSeparators(line.project) + u"\n\n"_s +
                 problem;
        return 1;
    }
    // The plan window's decimal point, which its exports use.
    return exports::WriteExport(line.kind, line.out, plan, today, error) ? 0 : 1;
}

} // namespace sorvanta::app
