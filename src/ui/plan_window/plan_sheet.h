#pragma once

#include "ui/plan_window/plan_inputs.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace sorvanta::ui {

// Every text the plan window shows, made once from its inputs; the window, the copied text
// and the PDF all read these, so a figure reads the same in all three.
struct PlanSheet {
    std::array<QString, 8> choices;
    QString requiredCapacity;
    QString diskSize;
    QString bitrate;
    QString bandwidth;
    QString dayStorage;
    QStringList layoutHeadings;
    QList<QStringList> layouts; // layout, disk count, usable TB, disks that may fail
    int chosenLayout = -1;
};

// Under the layout table: what its counts mean beside the main window's quick count.
const QString& CountNote();

// The prompts of the eight choices, in the order of PlanInputs::choices.
const std::array<QString, 8>& ChoicePrompts();

PlanSheet MakePlanSheet(const PlanInputs& inputs);

// The plan to hand over: a title line, the date, one line per choice and figure, then the
// layout table (its headings first) and the note on its counts. The copied text and the PDF are
// both made from this.
struct PlanDocument {
    QStringList lines;
    QList<QStringList> table;
    QStringList notes; // after the table
};

PlanDocument MakePlanDocument(const PlanSheet& sheet, QDate today);

// The document as plain text, the table as lines aligned for a fixed-pitch Chinese face.
// Lines end in a line feed.
QString PlanText(const PlanDocument& document);

} // namespace sorvanta::ui
