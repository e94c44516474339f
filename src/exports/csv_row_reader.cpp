#include "exports/csv_row_reader.h"

namespace sorvanta::exports {

CsvRowReader::Step CsvRowReader::Next(QStringList* row) {
    row->clear();
    // A text ending in a line end has no row after it.
    if (at_ >= text_.size()) {
        return Step::End;
    }
    ++rows_;
    QString cell;
    bool quoted = false;
    bool cellStarted = false; // a character or a quote of this cell was read
    while (at_ < text_.size()) {
        const QChar c = text_[at_++];
        if (quoted) {
            if (c != u'"') {
                cell += c;
            } else if (at_ < text_.size() && text_[at_] == u'"') {
                cell += c;
                ++at_;
            } else {
                quoted = false;
            }
            continue;
        }
        if (c == u'"' && !cellStarted) {
            quoted = true;
            cellStarted = true;
        } else if (c == u',') {
            *row << cell;
            cell.clear();
            cellStarted = false;
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && at_ < text_.size() && text_[at_] == u'\n') {
                ++at_;
            }
            *row << cell;
            return Step::Row;
        } else {
            cell += c;
            cellStarted = true;
        }
    }
    if (quoted) {
        row->clear();
        return Step::UnclosedQuote;
    }
    // The last row, without its line end.
    *row << cell;
    return Step::Row;
}

} // namespace sorvanta::exports
