/*
 * Serves the recorder settings sheet to a Qt view. The constructor fixes which of the sheet's
 * columns the window shows, SetSheet swaps in a whole new sheet inside one model reset, and data
 * and headerData build each cell's text, alignment, boldness, colour and heading on request. A
 * view column is mapped to a sheet column through columns_.
 */
#include "ui/plan_window/settings_table_model.h"

#include "model/number_text.h"
#include "report/marks.h"

#include <QColor>
#include <QFont>

namespace sorvanta::ui {

SettingsTableModel::SettingsTableModel(QObject* parent) : QAbstractTableModel(parent) {
    // A table with the sheet's columns and no rows is enough for ColumnsIn to choose those the
    // window shows.
    report::Table columns;
    columns.columns = report::SettingsSheet::Columns();
    columns_ = report::ColumnsIn(columns, report::kWindow);
}

void SettingsTableModel::SetSheet(report::SettingsSheet sheet) {
    beginResetModel();
    sheet_ = std::move(sheet);
    endResetModel();
}

int SettingsTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(sheet_.RowCount());
}

int SettingsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant SettingsTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.column() >= columns_.size()) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
        // The row is fetched from the sheet again on every call, so nothing per cell is stored.
        const report::Row row = sheet_.RowAt(index.row());
        return report::ShownText(row.cells.value(columns_.at(index.column())),
                                 model::kDefaultSeparator);
    }
    case Qt::TextAlignmentRole:
        return index.column() > 0 ? QVariant(int(Qt::AlignCenter))
                                  : QVariant(int(Qt::AlignLeft | Qt::AlignVCenter));
    case Qt::FontRole:
        // A recorder's own row heads its channels.
        if (sheet_.IsRecorderRow(index.row())) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::ForegroundRole: {
        // Days short of the asked ones read in red, as on the recorders' page.
        const report::Row row = sheet_.RowAt(index.row());
        if (row.cells.value(columns_.at(index.column())).isShort) {
            return QColor(report::kWarningRgb);
        }
        return {};
    }
    default:
        return {};
    }
}

QVariant SettingsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= columns_.size()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    // The section is mapped through columns_: where the window shows sheet columns 0, 2 and 5,
    // section 2 takes column 5's heading.
    return report::SettingsSheet::Columns().at(columns_.at(section)).heading;
}

} // namespace sorvanta::ui
