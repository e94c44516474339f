/*
 * Maps a report table's shown rows and columns onto sheet positions and names their cells as
 * formulas write them: SheetRow and SheetColumn give 0-based places, and NumberCell joins them
 * into a 1-based reference.
 */
#include "exports/xlsx_place.h"

namespace sorvanta::exports {

QString XlsxColumnName(int column) {
    QString name;
    // Counts in base 26 with no zero digit: column 27 gives n=28, then 'B', then n=1, then 'A', so
    // "AB".
    for (int n = column + 1; n > 0; n = (n - 1) / 26) {
        name.prepend(QChar(u'A' + (n - 1) % 26));
    }
    return name;
}

XlsxPlace::XlsxPlace(const report::Table& table, int top)
    : table_(&table), top_(top), columns_(report::ColumnsIn(table, report::kWorkbook)),
      rows_(report::RowsIn(table, report::kWorkbook)) {}

int XlsxPlace::SheetRow(qsizetype row) const {
    const qsizetype at = rows_.indexOf(row);
    // The headings take row top, so the first shown row lands at top + 1.
    return at < 0 ? -1 : top_ + 1 + int(at);
}

int XlsxPlace::SheetColumn(QStringView id) const {
    for (qsizetype at = 0; at < columns_.size(); ++at) {
        if (table_->columns.at(columns_.at(at)).id == id) {
            return int(at);
        }
    }
    return -1;
}

QString XlsxPlace::NumberCell(qsizetype row, QStringView id) const {
    const int sheetRow = SheetRow(row);
    const int sheetColumn = SheetColumn(id);
    if (sheetRow < 0 || sheetColumn < 0 || !table_->At(row, id).IsNumber()) {
        return {};
    }
    return XlsxColumnName(sheetColumn) + QString::number(sheetRow + 1);
}

} // namespace sorvanta::exports
