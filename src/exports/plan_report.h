#pragma once

#include "document/plan_document.h"
#include "exports/plan_table.h"
#include "model/camera_group.h"
#include "model/site_plan.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <span>
#include <string_view>

namespace sorvanta::exports {

// One figure with its label and unit, as "所需容量：16.01 TB" reads.
struct PlanFigure {
    QString label;
    QString value;
    QString unit;
};

// The plan as it is handed to a customer; the copied text, the CSV and the PDF are all made
// from this one, so a figure reads the same in all three.
struct PlanReport {
    QString title;            // "视频监控存储方案"
    QList<PlanFigure> header; // customer, site, author, date, then plan number and company
    // For the head of every page.
    QString customer;
    QString site;
    QString company;
    QString planNumber;
    // The company's logo for the head of every page, a PNG or JPEG picture; empty for none.
    // The PDF leaves out one the picture reader refuses (one an older version kept, say).
    QByteArray logo;
    PlanTable order;          // 采购清单: recorders, disks, usable capacity
    PlanTable groups;         // one row per group, then the total row
    QList<PlanFigure> totals; // cameras, bandwidth, storage a day, required capacity, disk
    PlanTable recorders;      // one row per recorder, or per run of identical ones
    PlanTable layouts;        // the site in each array layout
    QStringList recorder;     // the recorders' limits and how their count came about
    QStringList assumptions;  // a short paragraph, a sentence each
    QString disclaimer;

    // The tables as the CSV holds them, for a spreadsheet to add up: every figure a plain
    // number in a column of its own, units in the headings or a column of their own. The
    // groups' table has no rows, not even the total, for a plan without groups.
    PlanTable csvGroups;
    PlanTable csvRecorders;
    PlanTable csvOrder;
    PlanTable csvLayouts;
};

// The plan to hand over, of a plan whose groups have these figures, on the day given.
PlanReport MakePlanReport(const model::SitePlan& plan, std::span<const model::GroupFigures> figures,
                          std::string_view separator, QDate today,
                          const model::RecorderAssignment* assignment = nullptr);
PlanReport MakePlanReport(const document::PlanDocument& document, std::string_view separator,
                          QDate today);

} // namespace sorvanta::exports
