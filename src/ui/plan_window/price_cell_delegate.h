#pragma once

#include "ui/plan_window/price_cell.h"

#include <QStyledItemDelegate>
#include <vector>

namespace sorvanta::ui {

// The editors of a price table's cells: a list of the bases for 计量, a line box for the
// rest that hands each key's text to the table as it is typed, so that a refused value says
// why at once rather than when the cell is left.
class PriceCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    PriceCellDelegate(std::vector<PriceCellKind> columns, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

private:
    std::vector<PriceCellKind> columns_;
};

} // namespace sorvanta::ui
