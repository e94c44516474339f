#pragma once

#include "model/camera_group.h"
#include "model/site_plan.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <span>
#include <string_view>

namespace sorvanta::exports {

// The texts of a plan's figures, made once from the plan; the window and every export read
// these, so a figure reads the same everywhere.
struct PlanSummary {
    // The totals of the plan's groups; nought without groups.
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
};

// Under the layout table: what its counts mean beside the main window's quick count.
const QString& CountNote();

// The figures of a plan whose groups have these figures, in the groups' order.
PlanSummary MakePlanSummary(const model::SitePlan& plan,
                            std::span<const model::GroupFigures> figures,
                            std::string_view separator);

} // namespace sorvanta::exports
