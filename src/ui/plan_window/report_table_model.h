#pragma once

#include "report/table.h"

#include <QAbstractTableModel>
#include <QList>

namespace sorvanta::ui {

// One of the plan's tables (the recorders, the layouts' comparison, the order list) as the
// window reads it: the columns and rows the window shows, each cell's text as the copy and the
// PDF give it, and a row holding a figure short of the asked days in the warning's red
// throughout, so that a short recorder is seen whichever column the eye is on. A new table
// keeps the view's rows and columns where their number stays, so that column widths and the
// scroll position survive an edit.
class ReportTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ReportTableModel(QObject* parent = nullptr);

    // True where a cell the window shows is new or its text changed, so that the view fits
    // its columns again only then: an edit of a large site changes a few of hundreds of rows,
    // and a table that only loses rows (none left where the site cannot be met) keeps the
    // widths the user sees.
    bool SetTable(const report::Table& table);
    // The chosen layout's row among those shown; -1 for none.
    int MarkedRow() const { return shown_.markedRow; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void Reshape(int rows, int columns);

    report::TextTable shown_;
    QList<bool> shortRows_; // by the rows shown
    int rows_ = 0;
    int columns_ = 0;
};

} // namespace sorvanta::ui
