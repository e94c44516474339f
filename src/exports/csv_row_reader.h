#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>

namespace sorvanta::exports {

// The rows of a CSV text one at a time, as a spreadsheet reads them: cells apart by commas, a
// quoted cell may hold commas, line breaks and doubled quotes; rows end in CR LF, LF or CR.
// A quote inside an unquoted cell, or after a quoted one's closing quote, is taken as it
// stands. The cells are as written: neither trimmed nor unguarded. Only the row being read is
// held, so that a reader that stops at the first bad row never holds the whole table.
class CsvRowReader {
public:
    // The text must outlive the reader.
    explicit CsvRowReader(QStringView text) : text_(text) {}

    enum class Step {
        Row,           // `row` holds the next row
        End,           // no row is left
        UnclosedQuote, // a quote opened in the row numbered RowNumber() is never closed
    };
    Step Next(QStringList* row);

    // The number of the row last read, or of the one whose quote is left open, from 1, as a
    // spreadsheet numbers them: a line break inside a quoted cell does not start a row.
    qsizetype RowNumber() const { return rows_; }

private:
    QStringView text_;
    qsizetype at_ = 0;
    qsizetype rows_ = 0;
};

} // namespace sorvanta::exports
