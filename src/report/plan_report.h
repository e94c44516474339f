#pragma once

#include "analysis/plan_analysis.h"
#include "document/plan_document.h"
#include "model/camera_group.h"
#include "model/quote.h"
#include "model/site_plan.h"
#include "report/table.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <span>
#include <string>
#include <string_view>

namespace sorvanta::report {

// One figure with its label and unit, as "所需容量：16.01 TB" reads.
struct PlanFigure {
    QString label;
    QString value;
    QString unit;
};

// The plan as it is handed to a customer, built once from the plan; the copied text, the CSV,
// the workbook and the PDF are all made from this one, so a figure reads the same in all.
struct PlanReport {
    QString title; // "视频监控存储方案"
    // The decimal separator of the figures in its texts, and of its tables as the window shows
    // them; a sheet's numbers always have a point.
    std::string separator;
    QList<PlanFigure> header; // customer, site, author, date, then plan number and company
    // For the head of every page.
    QString customer;
    QString site;
    QString author;
    QDate today;
    QString company;
    QString planNumber;
    // The company's logo for the head of every page, a PNG or JPEG picture; empty for none.
    // The PDF leaves out one the picture reader refuses (one an older version kept, say).
    QByteArray logo;
    Table order; // 采购清单: recorders, disks, usable capacity, priced where the plan has prices
    // The order priced, as its rows show it; none for a plan without prices.
    std::optional<model::Quote> quote;
    // Above the order list: the groups the hardware at hand keeps fewer days than asked;
    // empty when none.
    QString shortage;
    // One row per group, then the total row; without groups the total row is the window's
    // alone, and a sheet has the headings only, the template a spreadsheet fills in.
    Table groups;
    // Whether each group's sub-stream keeps its own days (model::PlanFields::streamQuotas):
    // else both streams are kept the longer, which a sheet's 所需容量 works out the same way.
    bool streamQuotas = false;
    QList<PlanFigure> totals; // cameras, bandwidth, storage a day, required capacity, disk
    Table recorders;          // one row per recorder, or per run of identical ones
    Table layouts;            // the site in each array layout, the plan's own marked
    QString countNote;        // how the layouts' arrays were sized
    // Under the layouts: the rule a layout is recommended by, and why the plan's own breaks
    // it; each empty where there is nothing to say.
    QString adviceRule;
    QString adviceNote;
    QStringList recorder; // the recorders' limits and how their count came about
    // How the count of recorders came about, what was not counted; or, where no count fits,
    // why.
    QStringList recorderNotes;
    bool recordersFit = false;
    QStringList assumptions; // a short paragraph, a sentence each
    // The installer's own words for the end of the customer's PDF, from the settings; empty:
    // no such section.
    QString installerNote;
    // The customer's PDF shows the chosen layout; with this, the layouts compared in an
    // appendix.
    bool comparisonAppendix = false;
    // 录像机设置表: every recorder one by one, its array, then its channels in order; for the
    // installer, and with settingsAppendix in an appendix of the PDF too.
    Table settings;
    bool settingsAppendix = false;
};

// The plan to hand over, in the words of its analysis, on the day given.
PlanReport MakePlanReport(const analysis::PlanAnalysis& analysis, const model::SitePlan& plan,
                          std::string_view separator, QDate today);
// The same for a plan whose groups have these figures, analysed here; with `assignment`, the
// plan's cameras on recorders in its own layout as the caller has them.
PlanReport MakePlanReport(const model::SitePlan& plan, std::span<const model::GroupFigures> figures,
                          std::string_view separator, QDate today,
                          const model::RecorderAssignment* assignment = nullptr);
// The same for the document's plan, with the analysis it keeps.
PlanReport MakePlanReport(const document::PlanDocument& document, std::string_view separator,
                          QDate today);

} // namespace sorvanta::report
