#pragma once

#include "report/settings_sheet.h"

#include <QAbstractTableModel>
#include <string>

namespace sorvanta::ui {

// The recorder settings sheet as the window reads it: a site of a thousand groups has tens of
// thousands of channels, so the cells of a row are made only when the view paints it, and a
// new sheet costs the view one reset rather than a widget per cell.
class SettingsTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit SettingsTableModel(QObject* parent = nullptr);

    void SetSheet(report::SettingsSheet sheet);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    report::SettingsSheet sheet_;
    QList<qsizetype> columns_; // those the window shows, by the sheet's columns
};

} // namespace sorvanta::ui
