#pragma once

#include "analysis/own_recorders.h"
#include "analysis/plan_analysis.h"
#include "model/quote.h"
#include "model/recorder_assignment.h"
#include "model/site_plan.h"
#include "report/layout_columns.h"
#include "report/order_list.h"
#include "report/recorder_columns.h"
#include "report/recorder_words.h"
#include "report/table.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>

namespace sorvanta::report {

// The recorders of a site: a row per recorder, or per run of identical ones, and the order list
// a supplier is sent.
struct RecorderTables {
    Table recorders;
    Table order;
    QString totalDisks; // the disks to buy, the number alone, or a dash
    QString count;      // how many recorders, the number alone, or a dash
    int hotSpares = 0;  // among the disks to buy
    QStringList notes;  // how the count came about, and what was not counted
    // The groups the hardware at hand keeps fewer days than asked, in words, for the top of
    // the order list; empty when every group keeps its days.
    QString shortage;
    // The order priced by the plan's price list, as the order list's rows show it; none for a
    // plan without prices, or without a count of recorders.
    std::optional<model::Quote> quote;
};

// The plan's own recorders in words; and the same for an assignment at hand, analysed here.
RecorderTables MakeRecorderTables(const model::SitePlan& site, const analysis::OwnRecorders& own,
                                  std::string_view separator);
RecorderTables MakeRecorderTables(const model::SitePlan& site,
                                  const model::RecorderAssignment& assignment,
                                  std::string_view separator);

} // namespace sorvanta::report
