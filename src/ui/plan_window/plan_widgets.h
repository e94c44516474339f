#pragma once

#include <QString>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QTableView;
class QWidget;

namespace sorvanta::report {
struct Table;
} // namespace sorvanta::report

namespace sorvanta::ui {

// A figure to read, not to type: no edit background, no caret, out of the Tab chain; a click
// still selects it for copying. A total stands out in bold.
QLineEdit* ReadOnlyBox(const QString& name, bool total = false);

// A value shown whole, from its first character, however narrow the window.
void ShowValue(QLineEdit* box, const QString& text);

QLineEdit* InputBox(const QString& name, const QString& placeholder);

// The boxes' rows close together, so that the groups keep the height on a laptop's screen.
template <typename Layout> Layout* Compact(Layout* layout) {
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(3);
    return layout;
}

// "路数：".
QLabel* Prompt(const QString& text);

// A prompt, a box and a unit at a place of a grid (`column` counts triples), so that the
// boxes line up whatever the unit.
void AddFigureRow(QGridLayout* grid, const QString& prompt, QWidget* box, const QString& unit,
                  int row = -1, int column = 0);

// Two notes in the one line under a table, so that a second note costs the page no height
// while both fit; ShareNotesRow gives each a share of the width as long as its text.
QHBoxLayout* NotesRow(QLabel* first, QLabel* second);
void ShareNotesRow(QHBoxLayout* row);

// A table of the plan's to read, over a ReportTableModel: no editing, Tab leaves it, rows as
// tall as the window's face needs.
QTableView* ReadingTable(const QString& name);

// The plan's table in a reading table: its columns fitted where a text changed, and its
// marked row (the plan's layout) the one selected.
void ShowTable(QTableView* view, const report::Table& table);

} // namespace sorvanta::ui
