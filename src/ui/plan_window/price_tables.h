#pragma once

#include "model/price_list.h"
#include "ui/plan_window/price_cell.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <span>
#include <vector>

namespace sorvanta::ui {

// A column of a price table: its heading and what its cells hold.
struct PriceColumn {
    QString heading;
    PriceCellKind kind;
};

// One table of the price list's dialog, described once: its page, its columns, the texts of
// an added row, and how the list is read into its rows and its rows (all of them read) into
// the list.
struct PriceTable {
    QString title;   // "录像机"
    QString subject; // in the controls' object names: "Table_PriceRecorder"
    std::vector<PriceColumn> columns;
    QStringList added;
    model::PriceEntryKind kind;
    // The column no two rows may hold the same value in (the model a plan names, the disk
    // size a plan is priced by), as the list's rule has it; -1 for none.
    int uniqueColumn;
    QList<QStringList> (*rowsOf)(const model::PriceList& prices);
    void (*put)(model::PriceList& prices, const QList<QStringList>& rows);
};

// The recorders, the disks and the other lines, in the dialog's order.
std::span<const PriceTable> PriceTables();

} // namespace sorvanta::ui
