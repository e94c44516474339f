#pragma once

#include "report/table.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace sorvanta::exports {

// "A", "B", ..., "AA": a column counted from 0 as a formula names it.
QString XlsxColumnName(int column);

// Where a report's table lands on its sheet: its headings at the top row, then the rows and
// columns the workbook shows, in their order. Formulas name the table's cells through it, by
// their column's id, so that a column moved in the report moves in the formulas too.
class XlsxPlace {
public:
    XlsxPlace(const report::Table& table, int top);

    const report::Table& Table() const { return *table_; }
    int Top() const { return top_; }
    const QList<qsizetype>& Columns() const { return columns_; }
    const QList<qsizetype>& Rows() const { return rows_; }

    // The sheet's row of the table's row, counted from 0; -1 where the workbook leaves it out.
    int SheetRow(qsizetype row) const;
    // The sheet's column of the table's column of that id; -1 where the workbook has none.
    int SheetColumn(QStringView id) const;
    // "C8": the cell of the table's row in the column of that id; empty where the sheet has
    // no such cell or it holds no number.
    QString NumberCell(qsizetype row, QStringView id) const;

private:
    const report::Table* table_;
    int top_;
    QList<qsizetype> columns_;
    QList<qsizetype> rows_;
};

} // namespace sorvanta::exports
