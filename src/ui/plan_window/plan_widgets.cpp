#include "ui/plan_window/plan_widgets.h"

#include "ui/plan_window/elided_line.h"
#include "ui/plan_window/report_table_model.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTableView>
#include <algorithm>

namespace sorvanta::ui {

QLineEdit* ReadOnlyBox(const QString& name, bool total) {
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setReadOnly(true);
    if (total) {
        QFont font = box->font();
        font.setBold(true);
        box->setFont(font);
    }
    box->setFocusPolicy(Qt::ClickFocus);
    box->setFrame(false);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    box->setPalette(palette);
    return box;
}

void ShowValue(QLineEdit* box, const QString& text) {
    box->setText(text);
    box->setCursorPosition(0);
    const QMargins margins = box->textMargins() + box->contentsMargins();
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(text) + margins.left() +
                         margins.right() + 8);
}

QLineEdit* InputBox(const QString& name, const QString& placeholder) {
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setPlaceholderText(placeholder);
    return box;
}

QLabel* Prompt(const QString& text) {
    return new QLabel(text + u'：');
}

void AddFigureRow(QGridLayout* grid, const QString& prompt, QWidget* box, const QString& unit,
                  int row, int column) {
    const int at = row < 0 ? grid->rowCount() : row;
    auto* label = Prompt(prompt);
    label->setBuddy(box);
    grid->addWidget(label, at, 3 * column);
    grid->addWidget(box, at, 3 * column + 1);
    grid->addWidget(new QLabel(unit), at, 3 * column + 2);
}

QHBoxLayout* NotesRow(QLabel* first, QLabel* second) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(first, 1);
    row->addWidget(second, 1);
    return row;
}

void ShareNotesRow(QHBoxLayout* row) {
    // Shares as long as the texts: two that fit the line together each keep to one line,
    // where even shares would wrap the longer one.
    for (int at = 0; at < row->count(); ++at) {
        if (auto* line = qobject_cast<ElidedLine*>(row->itemAt(at)->widget())) {
            row->setStretch(at,
                            std::max(1, line->fontMetrics().horizontalAdvance(line->FullText())));
        }
    }
}

QTableView* ReadingTable(const QString& name) {
    auto* table = new QTableView;
    table->setObjectName(name);
    table->setModel(new ReportTableModel(table));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->verticalHeader()->minimumSectionSize() +
                                                   4);
    // Fitted once after each fill, not at every cell set: a site of hundreds of recorders
    // would otherwise measure the table again for each of its cells. A very long cell (a
    // recorder that takes a hundred groups) is cut short with "…" and read in its tip. The
    // fit reads the rows in view and twenty more, so that a site of a thousand groups still
    // refreshes within a frame.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->horizontalHeader()->setResizeContentsPrecision(20);
    table->horizontalHeader()->setMaximumSectionSize(360);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

void ShowTable(QTableView* view, const report::Table& table) {
    auto* shown = qobject_cast<ReportTableModel*>(view->model());
    view->setUpdatesEnabled(false);
    if (shown->SetTable(table)) {
        view->resizeColumnsToContents();
    }
    view->setUpdatesEnabled(true);
    view->clearSelection();
    const int marked = shown->MarkedRow();
    if (marked >= 0 && marked < shown->rowCount()) {
        view->selectionModel()->select(shown->index(marked, 0),
                                       QItemSelectionModel::ClearAndSelect |
                                           QItemSelectionModel::Rows);
    }
}

} // namespace sorvanta::ui
