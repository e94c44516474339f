#pragma once

#include "model/price_list.h"

#include <QDialog>
#include <functional>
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
// takes Prices() once it is accepted. Where it is offered, 设为我的价格表 stores the list as the
// cells hold it as the installer's own, at once and apart from 确定, and says whether it did.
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

    // Shows 设为我的价格表, which hands `store` the list and shows its answer: empty when the
    // list was stored, else why not.
    void OfferSaveAsMine(std::function<QString(const model::PriceList& prices)> store);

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
    void Button_SaveAsMine_Click();

    model::PriceList original_;
    std::vector<Page> pages_;
    QTabWidget* tabs_ = nullptr;
    QLineEdit* tax_ = nullptr;
    QLabel* refusal_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    std::function<QString(const model::PriceList& prices)> storeAsMine_;
    QPushButton* saveAsMine_ = nullptr;
    QLabel* saved_ = nullptr; // what 设为我的价格表 did, until the list changes again
};

} // namespace sorvanta::ui
