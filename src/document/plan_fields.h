#pragma once

#include "model/site_plan.h"

#include <optional>
#include <string>

namespace sorvanta::document {

// Everything of a plan but its groups: who it is for, the disk size and layout it is sized
// with, the recorders' limits, the share kept free and the disks and recorders fixed by hand.
struct PlanFields {
    std::string customer;
    std::string site;
    std::string author;
    std::string company;
    std::string planNumber;
    double diskTb = 0;
    int layoutIndex = 0;
    model::RecorderLimits recorder;
    int reservePercent = 0;
    std::optional<int> disksPerRecorder;
    std::optional<int> recorderCount;

    bool operator==(const PlanFields&) const = default;
};

// The box a change of the fields was typed in: what one box types in a row is one step of the
// history. Apart is a change of its own (a layout chosen), never one step with the next.
enum class FieldBox {
    Apart,
    Customer,
    Site,
    Author,
    Channels,
    Bandwidth,
    Bays,
    HotSpares,
    DiskSize,
    Reserve,
    DisksPerRecorder,
    RecorderCount,
    Company,
    PlanNumber,
};

PlanFields FieldsOf(const model::SitePlan& plan);
void PutFields(const PlanFields& fields, model::SitePlan& plan);

} // namespace sorvanta::document
