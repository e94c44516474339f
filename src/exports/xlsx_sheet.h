#pragma once

#include "exports/xlsx_formats.h"
#include "exports/xlsx_place.h"
#include "report/cell.h"
#include "report/table.h"

#include <QByteArray>
#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>
#include <xlsxwriter.h>

namespace sorvanta::exports {

// The UTF-8 of a text as a workbook's XML may hold it.
QByteArray XlsxText(const QString& text);

// What a table's cells become beyond its typed cells: the formula of a cell of the table's
// row and column (without its "=", empty for none), which the cell then holds with its
// figure as the value; and the columns of money, shown with two decimals.
struct XlsxTableWork {
    std::function<QString(qsizetype row, qsizetype column)> formula;
    QSet<qsizetype> money;
};

// One worksheet being filled: each cell written through here, so that the first failure of
// the library is kept and the columns are sized to what they hold.
class XlsxSheet {
public:
    XlsxSheet(lxw_workbook* book, const QString& name, XlsxFormats* formats, lxw_error* failure);

    // A text that does not widen its column: a line of notes, or a field beside its label,
    // which runs over the empty cells to its right.
    void Note(int row, int column, const QString& text, bool bold = false, bool isShort = false);
    void Text(int row, int column, const QString& text, bool bold = false, bool isShort = false);
    void Date(int row, int column, QDate date);

    // The table's heading row, bold, with the rows above it held in view as the rest scrolls.
    void Headings(int row, const QStringList& headings);

    // A table's rows under its headings at the place's top, the columns the workbook shows;
    // a cell `work` gives a formula holds it, carrying the cell's figure, and a total row's
    // other figures are the sums of the rows above as formulas. Returns the row after it.
    int Put(const XlsxPlace& place, const XlsxTableWork& work = {},
            const QStringList& moreHeadings = {});

    // Sizes every column to its widest cell, with a little room on either side.
    void FitColumns();

private:
    struct Figure {
        double value = 0; // as the window shows it
        XlsxShape shape = XlsxShape::Whole;
        bool bold = false;
        bool isShort = false;
        bool isOver = false;
    };

    void Number(int row, int column, const Figure& figure);
    // A formula carrying its value, so that a reader that does not recalculate shows it.
    void Formula(int row, int column, const QString& formula, const Figure& figure);
    void Put(int row, int column, const report::Cell& cell, bool bold, bool money);
    void SumAbove(const XlsxPlace& place, int row, int column, qsizetype from,
                  const report::Cell& total);
    void Check(lxw_error result);
    void Widen(int column, int width);

    lxw_worksheet* sheet_ = nullptr;
    XlsxFormats* formats_;
    lxw_error* failure_;
    std::vector<int> widths_;
};

} // namespace sorvanta::exports
