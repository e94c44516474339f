#pragma once

#include <QList>
#include <QStringList>

namespace sorvanta::exports {

// A table of the plan to hand over: headings with their units, rows of cells as the window
// shows them (or, for the CSV's tables, as plain numbers).
struct PlanTable {
    QStringList headings;
    QList<QStringList> rows;
    int markedRow = -1;          // the chosen layout's row, -1 for none
    bool lastRowIsTotal = false; // the groups' table ends with its total row
};

} // namespace sorvanta::exports
