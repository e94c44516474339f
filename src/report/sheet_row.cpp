/*
 * Quotes a cell's raw text inside a refusal, leaving the naming of the row and column to Fail.
 */
#include "report/sheet_row.h"

#include "project/quoted_text.h"

namespace sorvanta::report {

bool SheetRow::FailValue(QStringView heading, const QString& problem, QString* error) const {
    return Fail(heading, QStringLiteral("的") + project::Quoted(Raw(heading)) + problem, error);
}

} // namespace sorvanta::report
