/*
 * Edits a price list on tab pages, one per entry of PriceTables, with a tax box below them.
 * original_ keeps the list passed in. Each page's table is filled from its rows, and every item
 * change or tax edit runs Check. Check colours refused cells, sets the buttons and shows the first
 * reason from Refusal. Prices() rebuilds a list from original_, the table rows and the tax. OK
 * accepts only when Refusal is empty. The save-as-mine button appears only after OfferSaveAsMine
 * gives it a store function.
 */
#include "ui/plan_window/price_list_dialog.h"

#include "report/marks.h"
#include "ui/plan_window/price_cell_delegate.h"
#include "ui/plan_window/price_tables.h"

#include <QColor>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

namespace sorvanta::ui {
namespace {

using namespace Qt::StringLiterals;

// Background given to each cell whose text Check refuses.
const QColor kRefusedBackground(0xff, 0xd8, 0xd8);

} // namespace

PriceListDialog::PriceListDialog(const model::PriceList& prices, QWidget* parent)
    : QDialog(parent), original_(prices) {
    setObjectName(u"Dialog_PriceList"_s);
    setWindowTitle(u"价格表"_s);
    // The plan window's face, as its own boxes have it.
    setAttribute(Qt::WA_WindowPropagation);

    // A page to a table, so that the whole of it fits a laptop's screen at twice the scale.
    tabs_ = new QTabWidget;
    tabs_->setObjectName(u"Tab_PriceList"_s);
    tabs_->tabBar()->setObjectName(u"TabBar_PriceList"_s);
    // BuildPage appends to pages_ in this order, so pages_[i] is the page on tab i.
    for (const PriceTable& table : PriceTables()) {
        tabs_->addTab(BuildPage(table), table.title);
    }

    tax_ = new QLineEdit;
    tax_->setObjectName(u"Text_TaxPercent"_s);
    tax_->setText(PriceCellText(prices.taxPercent));
    // Wide enough for about twice the text "100.00".
    tax_->setMaximumWidth(tax_->fontMetrics().horizontalAdvance(u"100.00"_s) * 2);
    auto* taxLabel = new QLabel(u"税率(%)"_s);
    taxLabel->setBuddy(tax_);
    auto* taxRow = new QHBoxLayout;
    taxRow->addWidget(taxLabel);
    taxRow->addWidget(tax_);
    taxRow->addWidget(new QLabel(u"单价留空为未定价"_s), 1);

    refusal_ = new QLabel;
    refusal_->setObjectName(u"Label_PriceRefusal"_s);
    refusal_->setStyleSheet(u"color: %1;"_s.arg(QColor(report::kWarningRgb).name()));
    refusal_->setWordWrap(true);

    // The installer's own list is stored only by this command, never by 确定: a plan's prices
    // edited stay the plan's.
    saveAsMine_ = new QPushButton(u"设为我的价格表"_s);
    saveAsMine_->setObjectName(u"Button_SaveAsMine"_s);
    saveAsMine_->setToolTip(u"保存为我的价格表，之后新建的方案按它报价"_s);
    saveAsMine_->setVisible(false);
    connect(saveAsMine_, &QPushButton::clicked, this, &PriceListDialog::Button_SaveAsMine_Click);
    saved_ = new QLabel;
    saved_->setObjectName(u"Label_PriceSaved"_s);
    saved_->setWordWrap(true);
    auto* mineRow = new QHBoxLayout;
    mineRow->addWidget(saveAsMine_);
    mineRow->addWidget(saved_, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setText(u"确定"_s);
    ok_->setObjectName(u"Button_PriceOk"_s);
    cancel_ = buttons->button(QDialogButtonBox::Cancel);
    cancel_->setText(u"取消"_s);
    cancel_->setObjectName(u"Button_PriceCancel"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // OK accepts only with no reason; otherwise the dialog stays open.
        if (Refusal().isEmpty()) {
            accept();
        }
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addWidget(tabs_, 1);
    column->addLayout(taxRow);
    column->addWidget(refusal_);
    column->addLayout(mineRow);
    column->addWidget(buttons);

    // Fill blocks the table's signals, so no check runs per cell; a single Check follows once
    // every page is filled and connected.
    for (const Page& page : pages_) {
        Fill(page, page.table->rowsOf(prices));
        connect(page.cells, &QTableWidget::itemChanged, this, &PriceListDialog::Check);
    }
    connect(tax_, &QLineEdit::textChanged, this, &PriceListDialog::Check);
    Check();
    // Every heading whole: the dialog opens as wide as its widest table's columns, measured
    // in the face and style the dialog shows them in.
    ensurePolished();
    for (const Page& page : pages_) {
        QHeaderView* header = page.cells->horizontalHeader();
        // With stretch off, the header's length is the sum of the columns' natural widths. Stretch
        // is restored once the width is measured.
        header->setStretchLastSection(false);
        page.cells->resizeColumnsToContents();
        // Minimum width is the columns plus the row header, a vertical scroll bar and the frame on
        // both sides.
        page.cells->setMinimumWidth(
            header->length() + page.cells->verticalHeader()->sizeHint().width() +
            page.cells->verticalScrollBar()->sizeHint().width() + 2 * page.cells->frameWidth());
        header->setStretchLastSection(true);
    }
    tabs_->tabBar()->setFocus(Qt::OtherFocusReason);
}

QWidget* PriceListDialog::BuildPage(const PriceTable& table) {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    // Created with no rows; Fill sets the count.
    auto* cells = new QTableWidget(0, int(table.columns.size()));
    cells->setObjectName(u"Table_Price"_s + table.subject);
    QStringList headings;
    std::vector<PriceCellKind> kinds;
    for (const PriceColumn& described : table.columns) {
        headings << described.heading;
        kinds.push_back(described.kind);
    }
    cells->setHorizontalHeaderLabels(headings);
    // Parented to the table, so the delegate goes with it.
    cells->setItemDelegate(new PriceCellDelegate(std::move(kinds), cells));
    // AnyKeyPressed lets typing into a selected cell start editing it.
    cells->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    cells->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab leaves the table for its buttons; the arrow keys move between the cells.
    cells->setTabKeyNavigation(false);
    cells->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    cells->horizontalHeader()->setStretchLastSection(true);
    cells->verticalHeader()->setDefaultSectionSize(cells->fontMetrics().height() + 8);
    // Room for the header and three rows, plus 4 pixels.
    cells->setMinimumHeight(cells->horizontalHeader()->sizeHint().height() +
                            3 * cells->verticalHeader()->defaultSectionSize() + 4);
    column->addWidget(cells, 1);

    auto* add = new QPushButton(u"添加"_s);
    add->setObjectName(u"Button_AddPrice"_s + table.subject);
    auto* remove = new QPushButton(u"删除"_s);
    remove->setObjectName(u"Button_RemovePrice"_s + table.subject);
    remove->setToolTip(u"删除所选的行"_s);
    auto* row = new QHBoxLayout;
    row->addWidget(add);
    row->addWidget(remove);
    row->addStretch(1);
    column->addLayout(row);

    pages_.push_back({&table, cells, add, remove});
    // The lambdas capture an index, not a reference: later pages push onto pages_, which may move
    // its elements.
    const std::size_t at = pages_.size() - 1;
    connect(add, &QPushButton::clicked, this, [this, at] { AddRow(pages_[at]); });
    connect(remove, &QPushButton::clicked, this, [this, at] { RemoveRows(pages_[at]); });
    return page;
}

void PriceListDialog::Fill(const Page& page, const QList<QStringList>& rows) {
    // Setting items would otherwise emit itemChanged, and so run Check, once per cell.
    const QSignalBlocker quiet(page.cells);
    page.cells->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < page.cells->columnCount(); ++column) {
            // value() gives an empty string when a row has fewer texts than the table has columns.
            page.cells->setItem(row, column, new QTableWidgetItem(rows[row].value(column)));
        }
    }
}

QList<QStringList> PriceListDialog::RowsOf(const Page& page) const {
    QList<QStringList> rows;
    for (int row = 0; row < page.cells->rowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < page.cells->columnCount(); ++column) {
            const QTableWidgetItem* item = page.cells->item(row, column);
            // A cell with no item reads as empty text.
            texts << (item != nullptr ? item->text() : QString());
        }
        rows << texts;
    }
    return rows;
}

void PriceListDialog::AddRow(const Page& page) {
    QList<QStringList> rows = RowsOf(page);
    // The table's template row goes on the end. The whole table is then rebuilt, and Check runs
    // because Fill kept quiet.
    rows << page.table->added;
    Fill(page, rows);
    Check();
    // The new row's first cell, ready to be typed in.
    page.cells->setFocus(Qt::OtherFocusReason);
    // Puts the cursor on the new last row, column 0.
    page.cells->setCurrentCell(int(rows.size()) - 1, 0);
}

void PriceListDialog::RemoveRows(const Page& page) {
    std::set<int> chosen;
    // selectedIndexes lists every selected cell, so the set reduces them to distinct rows. When
    // nothing is selected, the current row is removed instead.
    for (const QModelIndex& index : page.cells->selectionModel()->selectedIndexes()) {
        chosen.insert(index.row());
    }
    if (chosen.empty() && page.cells->currentRow() >= 0) {
        chosen.insert(page.cells->currentRow());
    }
    QList<QStringList> rows;
    const QList<QStringList> before = RowsOf(page);
    for (int row = 0; row < before.size(); ++row) {
        if (!chosen.contains(row)) {
            rows << before[row];
        }
    }
    Fill(page, rows);
    Check();
}

// Returns only the first reason found. Cells are checked in page, row and column order, then the
// list as a whole, then the tax. Rows are numbered from 1, as in "title第3行heading：reason".
QString PriceListDialog::Refusal() const {
    for (const Page& page : pages_) {
        const QList<QStringList> rows = RowsOf(page);
        for (int row = 0; row < rows.size(); ++row) {
            for (std::size_t column = 0; column < page.table->columns.size(); ++column) {
                const PriceColumn& described = page.table->columns[column];
                const QString why =
                    PriceTextRefusal(described.kind, rows[row].value(qsizetype(column)));
                if (!why.isEmpty()) {
                    return u"%1第%2行%3：%4"_s.arg(page.table->title)
                        .arg(row + 1)
                        .arg(described.heading, why);
                }
            }
        }
    }
    // The list as a whole, by the rule a project file's list and the settings' are read by.
    if (const std::optional<model::PriceListProblem> problem = model::CheckPriceList(Prices())) {
        for (const Page& page : pages_) {
            if (page.table->kind != problem->kind) {
                continue;
            }
            // A blank name is reported against column 0. A duplicate is reported against the
            // table's uniqueColumn, with a negative value taken as 0.
            const int column = problem->fault == model::PriceListFault::BlankName
                                   ? 0
                                   : std::max(page.table->uniqueColumn, 0);
            const QString& heading = page.table->columns[std::size_t(column)].heading;
            if (problem->fault == model::PriceListFault::BlankName) {
                return u"%1第%2行%3：%4"_s.arg(page.table->title)
                    .arg(problem->entry + 1)
                    .arg(heading, PriceTextRefusal(PriceCellKind::Model, QString()));
            }
            // Both entry and earlier are shown counted from 1.
            return u"%1第%2行%3与第%4行相同"_s.arg(page.table->title)
                .arg(problem->entry + 1)
                .arg(heading)
                .arg(problem->earlier + 1);
        }
    }
    const QString tax = PriceTextRefusal(PriceCellKind::TaxPercent, tax_->text());
    return tax.isEmpty() ? QString() : u"税率(%)："_s + tax;
}

void PriceListDialog::Check() {
    for (const Page& page : pages_) {
        // setToolTip and setBackground emit itemChanged, which is connected back to Check; the
        // blocker stops that loop.
        const QSignalBlocker quiet(page.cells);
        for (int row = 0; row < page.cells->rowCount(); ++row) {
            for (int column = 0; column < page.cells->columnCount(); ++column) {
                QTableWidgetItem* item = page.cells->item(row, column);
                if (item == nullptr) {
                    continue;
                }
                const QString why =
                    PriceTextRefusal(page.table->columns[std::size_t(column)].kind, item->text());
                item->setToolTip(why);
                item->setBackground(why.isEmpty() ? QBrush() : QBrush(kRefusedBackground));
            }
        }
        // No more rows can be added once a page holds kMostPriceEntries.
        page.add->setEnabled(page.cells->rowCount() < int(model::kMostPriceEntries));
        page.remove->setEnabled(page.cells->rowCount() > 0);
    }
    const QString why = Refusal();
    refusal_->setText(why);
    ok_->setEnabled(why.isEmpty());
    ok_->setToolTip(why);
    saveAsMine_->setEnabled(why.isEmpty());
    // Any edit clears the save message, which described the earlier contents.
    saved_->clear();
}

void PriceListDialog::OfferSaveAsMine(
    std::function<QString(const model::PriceList& prices)> store) {
    storeAsMine_ = std::move(store);
    saveAsMine_->setVisible(bool(storeAsMine_));
}

void PriceListDialog::Button_SaveAsMine_Click() {
    // Checked again here even though the button is disabled while any reason stands.
    if (!storeAsMine_ || !Refusal().isEmpty()) {
        return;
    }
    // The store function returns an empty string on success and a reason on failure.
    const QString why = storeAsMine_(Prices());
    if (why.isEmpty()) {
        saved_->setStyleSheet(QString());
        saved_->setText(u"已设为我的价格表，之后新建的方案按它报价"_s);
    } else {
        saved_->setStyleSheet(u"color: %1;"_s.arg(QColor(report::kWarningRgb).name()));
        saved_->setText(u"未能设为我的价格表："_s + why + u"。我的价格表未改变。"_s);
    }
}

model::PriceList PriceListDialog::Prices() const {
    // Starting from original_ keeps any fields that no table's put writes.
    model::PriceList prices = original_;
    for (const Page& page : pages_) {
        page.table->put(prices, RowsOf(page));
    }
    // Unreadable or empty tax text gives 0, though Refusal rejects both before OK.
    prices.taxPercent = PriceCellNumber(tax_->text()).value_or(0);
    return prices;
}

} // namespace sorvanta::ui
