#pragma once

#include "model/plan_field.h"

#include <QString>
#include <span>

namespace sorvanta::ui {

// A box of the plan window for one of the plan's fields: what the model describes of the field
// (its name, range and unit) and what only this window knows of its box.
struct FieldBoxEntry {
    model::PlanFieldId field;
    QString objectName;
    // What an empty box stands for ("不限"); none for a field that always holds a value.
    QString placeholder;
    QString toolTip;
};

// 录像机与硬盘: the plan's disk and layout and the recorders' limits, two to a row in reading
// order (the Tab order too); the yes-or-no fields side by side after them.
std::span<const FieldBoxEntry> HardwareBoxes();

// The disks' data-sheet figures, in a row after the disks' class above the layouts' comparison,
// whose risks they decide.
std::span<const FieldBoxEntry> DiskBoxes();

// Under the order list, after the recorders' count: the recorder model (the disks to buy
// follow it) and the PDF's two appendices.
std::span<const FieldBoxEntry> OrderBoxes();

// The hand-over row at the window's foot, left to right.
std::span<const FieldBoxEntry> HandOverBoxes();

// The field's name, unit and the like as the window shows them.
QString FieldText(std::string_view text);

} // namespace sorvanta::ui
