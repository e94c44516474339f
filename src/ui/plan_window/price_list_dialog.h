#pragma once

#include "model/price_list.h"

#include <QDialog>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;

namespace sorvanta::ui {

struct PriceTable;

// The window "价格表": the installer's recorders, disks and other lines with their prices, and
// the tax rate, edited as tables. Every cell is checked as it is typed; while one is refused,
// 确定 is off and the line above it says which and why. It edits a copy: whoever opened it
// takes Prices() once it is accepted.
class PriceListDialog : public QDialog {
    Q_OBJECT

public:
    explicit PriceListDialog(const model::PriceList& prices, QWidget* parent = nullptr);

    // The list as the cells hold it; the one it was opened with while nothing changed. Read
    // only while Refusal() is empty.
    model::PriceList Prices() const;
    const model::PriceList& Original() const { return original_; }

    // Why 确定 is off: the first refused cell, by its table, row and heading; empty when none.
    QString Refusal() const;

private:
    struct Page {
        const PriceTable* table;
        QTableWidget* cells;
        QPushButton* add;
        QPushButton* remove;
    };

    QWidget* BuildPage(const PriceTable& table);
    void Fill(const Page& page, const QList<QStringList>& rows);
    QList<QStringList> RowsOf(const Page& page) const;
    void AddRow(const Page& page);
    void RemoveRows(const Page& page);
    // Marks the refused cells and turns 确定 on or off, after every change.
    void Check();

    model::PriceList original_;
    std::vector<Page> pages_;
    QTabWidget* tabs_ = nullptr;
    QLineEdit* tax_ = nullptr;
    QLabel* refusal_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace sorvanta::ui
