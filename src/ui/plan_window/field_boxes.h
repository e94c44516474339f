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

// The recorders and disks, two to a row, in reading order (the Tab order too).
std::span<const FieldBoxEntry> HardwareBoxes();

// The disks' class, in a row beside the layouts' comparison it decides the risks of.
std::span<const FieldBoxEntry> DiskBoxes();

// The hand-over row, left to right.
// The recorder model and the layouts' appendix, beside the order's figures.
std::span<const FieldBoxEntry> OrderBoxes();
std::span<const FieldBoxEntry> HandOverBoxes();

// The field's name, unit and the like as the window shows them.
QString FieldText(std::string_view text);

} // namespace sorvanta::ui
