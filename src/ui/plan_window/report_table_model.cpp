#include "ui/plan_window/report_table_model.h"

#include "model/number_text.h"
#include "report/marks.h"

#include <QColor>

namespace sorvanta::ui {

ReportTableModel::ReportTableModel(QObject* parent) : QAbstractTableModel(parent) {}

bool ReportTableModel::SetTable(const report::Table& table) {
    report::TextTable shown = report::ShownTable(table, model::kDefaultSeparator);
    QList<bool> shortRows;
    const QList<qsizetype> columns = report::ColumnsIn(table, report::kWindow);
    for (const qsizetype row : report::RowsIn(table, report::kWindow)) {
        bool isShort = false;
        for (const qsizetype column : columns) {
            isShort = isShort || table.rows.at(row).cells.value(column).isShort;
        }
        shortRows << isShort;
    }
    // A cell is new or its text changed; rows or columns only taken away keep the widths.
    bool changed = false;
    for (qsizetype row = 0; row < shown.rows.size() && !changed; ++row) {
        const QStringList& cells = shown.rows.at(row);
        for (qsizetype column = 0; column < cells.size() && !changed; ++column) {
            changed = cells.at(column) != shown_.rows.value(row).value(column);
        }
    }
    const bool marksChanged = shortRows != shortRows_;
    Reshape(int(shown.rows.size()), int(shown.headings.size()));
    const bool headingsChanged = shown.headings != shown_.headings;
    shown_ = std::move(shown);
    shortRows_ = std::move(shortRows);
    if (headingsChanged && columns_ > 0) {
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
    }
    if ((changed || marksChanged) && rows_ > 0 && columns_ > 0) {
        Q_EMIT dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1));
    }
    return changed;
}

void ReportTableModel::Reshape(int rows, int columns) {
    // Rows and columns added or taken at the end, as a table of items would: the sections
    // that stay keep the widths the user gave them.
    if (columns > columns_) {
        beginInsertColumns({}, columns_, columns - 1);
        columns_ = columns;
        endInsertColumns();
    } else if (columns < columns_) {
        beginRemoveColumns({}, columns, columns_ - 1);
        columns_ = columns;
        endRemoveColumns();
    }
    if (rows > rows_) {
        beginInsertRows({}, rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    } else if (rows < rows_) {
        beginRemoveRows({}, rows, rows_ - 1);
        rows_ = rows;
        endRemoveRows();
    }
}

int ReportTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int ReportTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant ReportTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_ || index.column() >= columns_) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: // a cell cut short by a narrow window reads whole under the pointer
        return shown_.rows.value(index.row()).value(index.column());
    case Qt::TextAlignmentRole:
        // The first column names the row; the figures after it stand under their headings.
        return index.column() > 0 ? QVariant(int(Qt::AlignCenter)) : QVariant();
    case Qt::ForegroundRole:
        return shortRows_.value(index.row()) ? QVariant(QColor(report::kWarningRgb)) : QVariant();
    default:
        return {};
    }
}

QVariant ReportTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal && section >= 0 &&
        section < columns_) {
        return shown_.headings.value(section);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace sorvanta::ui
