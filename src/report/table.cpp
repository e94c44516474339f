/*
 * Turns a table of typed cells into the texts one view shows, and finds columns and cells by id.
 * ColumnsIn and RowsIn keep the indices whose view bits include the view. TextsIn walks them,
 * converting each cell with the view's converter.
 */
#include "report/table.h"

namespace sorvanta::report {
namespace {

template <typename ToText> TextTable TextsIn(const Table& table, View view, ToText toText) {
    TextTable texts;
    const QList<qsizetype> columns = ColumnsIn(table, view);
    for (const qsizetype column : columns) {
        texts.headings << table.columns.at(column).heading;
    }
    for (const qsizetype row : RowsIn(table, view)) {
        const Row& from = table.rows.at(row);
        QStringList cells;
        cells.reserve(columns.size());
        for (const qsizetype column : columns) {
            // A row shorter than the columns gets empty texts for its missing cells.
            cells << (column < from.cells.size() ? toText(from.cells.at(column)) : QString());
        }
        // The marked row is a source index; it is remapped to its place among the shown rows, and
        // stays -1 where that row is hidden.
        if (row == table.markedRow) {
            texts.markedRow = int(texts.rows.size());
        }
        texts.rows << cells;
        // Overwritten for each shown row, so it ends as the last shown row's flag.
        texts.lastRowIsTotal = from.total;
    }
    return texts;
}

} // namespace

qsizetype Table::ColumnOf(QStringView id) const {
    for (qsizetype column = 0; column < columns.size(); ++column) {
        if (columns.at(column).id == id) {
            return column;
        }
    }
    return -1;
}

const Cell& Table::At(qsizetype row, QStringView id) const {
    static const Cell kBlank;
    const qsizetype column = ColumnOf(id);
    // An unknown id, a row outside the table or a short row all yield the shared blank cell.
    if (row < 0 || row >= rows.size() || column < 0 || column >= rows.at(row).cells.size()) {
        return kBlank;
    }
    return rows.at(row).cells.at(column);
}

QList<qsizetype> ColumnsIn(const Table& table, View view) {
    QList<qsizetype> shown;
    for (qsizetype column = 0; column < table.columns.size(); ++column) {
        if ((table.columns.at(column).views & view) != 0) {
            shown << column;
        }
    }
    return shown;
}

QList<qsizetype> RowsIn(const Table& table, View view) {
    QList<qsizetype> shown;
    for (qsizetype row = 0; row < table.rows.size(); ++row) {
        if ((table.rows.at(row).views & view) != 0) {
            shown << row;
        }
    }
    return shown;
}

TextTable ShownTable(const Table& table, std::string_view separator) {
    return TextsIn(table, kWindow,
                   [separator](const Cell& cell) { return ShownText(cell, separator); });
}

TextTable CsvTable(const Table& table) {
    return TextsIn(table, kCsv, [](const Cell& cell) { return PlainText(cell); });
}

} // namespace sorvanta::report
