#pragma once

#include "analysis/plan_analysis.h"
#include "model/camera_group.h"
#include "model/layout_advice.h"
#include "model/site_plan.h"
#include "report/recorder_tables.h"
#include "report/settings_sheet.h"
#include "report/table.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace sorvanta::report {

// The texts of a plan's figures, worded once from its analysis; the window and every export
// read these, so a figure reads the same everywhere.
struct PlanSummary {
    // The totals of the plan's groups; nought without groups.
    QString totalCameras;
    QString bandwidth;
    QString dayStorage;
    QString requiredCapacity;
    QString diskSize;
    // The site in each layout: recorders, disks to buy, usable capacity, disks each
    // recorder's array may lose.
    Table layouts; // its marked row the plan's own layout
    // What each of `layouts`' rows builds, in their order: its layout, whether it leaves out
    // the hot spares the plan asks for, and what a failed disk costs its arrays.
    std::vector<model::LayoutOption> layoutOptions;
    // The row the plan recommends by the rule under the comparison; none where none passes.
    std::optional<qsizetype> recommendedRow;
    QString adviceRule; // the rule, in words, with why none passes where none does
    QString adviceNote; // why the plan's own layout breaks the rule; empty where it keeps it
    // What a failed disk costs the plan's own layout, a sentence of the assumptions; empty
    // without a disk size.
    QString riskAssumption;
    QString recorders;    // how many recorders, the number alone, or a dash
    QString recorderNote; // how the count came about, what was not counted
    // Under the layout table: how its arrays were sized, CountNote() where the plan sizes them.
    QString countNote;
    // The recorders one by one and the order list, in the plan's layout.
    RecorderTables recorderTables;
    // What each of those recorders is set to, channel by channel, made row by row when read.
    SettingsSheet settings;
    // Per group, in the plan's order, the days its cameras' recorders hold.
    std::vector<model::GroupDays> groupDays;
    bool recordersFit = false;
};

// Under the layout table: how its arrays were sized, for a plan with hot spares.
const QString& CountNote();

// The words of a plan's figures, as its analysis has them.
PlanSummary MakePlanSummary(const analysis::PlanAnalysis& analysis, const model::SitePlan& plan,
                            std::string_view separator);
// The same for a plan whose groups have these figures, in the groups' order, analysed here;
// with `assignment`, the plan's cameras on recorders in its own layout as the caller has them.
PlanSummary MakePlanSummary(const model::SitePlan& plan,
                            std::span<const model::GroupFigures> figures,
                            std::string_view separator,
                            const model::RecorderAssignment* assignment = nullptr);

} // namespace sorvanta::report
