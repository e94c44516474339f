#pragma once

#include "report/cell.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <string_view>

namespace sorvanta::report {

// Where a column or a row is shown. The window, the copy and the PDF show a plan's tables as
// the window does; the CSV and the workbook split a figure from its unit or its mode into
// columns of their own, so that a spreadsheet adds them up.
enum View : unsigned {
    kWindow = 1,   // the window, the copy and the PDF
    kCsv = 2,      // the CSV
    kWorkbook = 4, // the Excel workbook
    kSheets = kCsv | kWorkbook,
    kEverywhere = kWindow | kSheets,
};

struct Column {
    QString id;      // how a reader finds it, never shown
    QString heading; // with its unit in brackets: "带宽(Mbit/s)"
    unsigned views = kEverywhere;
};

// A row of the order list that sums its money: a sheet writes it as a formula of the
// amounts above it.
enum class MoneySum { None, Subtotal, Tax, Total };

struct Row {
    QList<Cell> cells; // one per column
    unsigned views = kEverywhere;
    bool total = false; // the sums of the rows above
    MoneySum money = MoneySum::None;
};

// One of the plan's tables, built once from the plan: rows of typed cells under their columns.
struct Table {
    QList<Column> columns;
    QList<Row> rows;
    int markedRow = -1; // the chosen layout's row, -1 for none

    // The column of that id; -1 where the table has none.
    qsizetype ColumnOf(QStringView id) const;
    // The cell of a row in the column of that id; a blank cell where there is none.
    const Cell& At(qsizetype row, QStringView id) const;
};

// A table as the texts one view shows: its headings and its rows' cells.
struct TextTable {
    QStringList headings;
    QList<QStringList> rows;
    int markedRow = -1;          // among these rows; -1 for none
    bool lastRowIsTotal = false; // the groups' table ends with its total row
};

// The table as the window, the copy and the PDF show it, with the separator given.
TextTable ShownTable(const Table& table, std::string_view separator);

// The table as the CSV holds it: plain numbers, units in the headings or columns of their own.
TextTable CsvTable(const Table& table);

// The columns and rows a view shows, in their order.
QList<qsizetype> ColumnsIn(const Table& table, View view);
QList<qsizetype> RowsIn(const Table& table, View view);

} // namespace sorvanta::report
