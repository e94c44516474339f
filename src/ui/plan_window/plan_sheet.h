#pragma once

#include "model/camera_group.h"
#include "model/site_plan.h"
#include "ui/common/plan_inputs.h"
#include "ui/plan_window/plan_document.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <span>

namespace sorvanta::ui {

// Every text the plan window shows beside the groups' table, made once from its inputs; the
// window and the document read these, so a figure reads the same everywhere.
struct PlanSheet {
    std::array<QString, 8> choices; // the main window's, in start-up order
    QString bitrate;                // per camera of those choices
    // The site's totals: of its groups, or of the main window's choices while it has none.
    QString totalCameras;
    QString bandwidth;
    QString dayStorage;
    QString requiredCapacity;
    QString diskSize;
    QStringList layoutHeadings;
    QList<QStringList> layouts; // layout, disk count, usable capacity, disks that may fail
    int chosenLayout = -1;
    QString recorders;    // how many recorders, the number alone, or a dash
    QString recorderNote; // the limit that binds and the disks per recorder
    bool grouped = false;
};

// Under the layout table: what its counts mean beside the main window's quick count.
const QString& CountNote();

// The prompts of the eight choices, in the order of PlanInputs::choices.
const std::array<QString, 8>& ChoicePrompts();

// The plan of the main window's inputs and the site's groups (with their figures, in the
// groups' order), disk size, layout and recorder limits.
PlanSheet MakePlanSheet(const PlanInputs& inputs, const model::SitePlan& site,
                        std::span<const model::GroupFigures> figures);

// The plan to hand over.
PlanDocument MakePlanDocument(const PlanSheet& sheet, const PlanInputs& inputs,
                              const model::SitePlan& site,
                              std::span<const model::GroupFigures> figures, QDate today);

} // namespace sorvanta::ui
