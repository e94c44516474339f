#pragma once

#include "model/camera_group.h"
#include "model/recorder_assignment.h"
#include "model/site_plan.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <string_view>

namespace sorvanta::exports {

// The recorders of a site as the window and the exports show them: a row per recorder, or
// per run of identical ones, and the order list a supplier is sent.
struct RecorderTables {
    QStringList recorderHeadings;
    QList<QStringList> recorders;
    QList<bool> recorderShort; // a row whose days fall below a group's asked days
    QStringList orderHeadings;
    QList<QStringList> order;
    QString totalDisks; // the disks to buy, the number alone, or a dash
    // Per group, in the plan's order: the days its cameras' recorders hold ("34", "15 不足",
    // or a dash without a disk size).
    QStringList groupDays;
    QString count;     // how many recorders, the number alone, or a dash
    QStringList notes; // how the count came about, and what was not counted

    // The same tables for the CSV, every figure a plain number in a column of its own (TB and
    // TiB apart, a quantity apart from its unit), an empty cell where there is no figure; and
    // the days each group holds as a number, or empty.
    QStringList csvRecorderHeadings;
    QList<QStringList> csvRecorders;
    QStringList csvOrderHeadings;
    QList<QStringList> csvOrder;
    QList<std::optional<int>> csvGroupDays;
};

RecorderTables MakeRecorderTables(const model::SitePlan& site,
                                  const model::RecorderAssignment& assignment,
                                  std::string_view separator);

// The layout comparison for the whole site: per layout the recorders, the disks to buy, the
// usable capacity and the disks each recorder's array may lose.
QStringList LayoutComparisonHeadings();
QStringList LayoutComparisonRow(int layoutIndex, const model::SitePlan& site,
                                const model::RecorderAssignment& assignment,
                                std::string_view separator);

// The layout comparison for the CSV: the usable capacity in TB and in TiB, each a number.
QStringList LayoutComparisonCsvHeadings();
QStringList LayoutComparisonCsvRow(int layoutIndex, const model::SitePlan& site,
                                   const model::RecorderAssignment& assignment);

// "15 不足" for days below the asked ones.
inline constexpr QStringView kShortMark = u" 不足";

// The days a group's recorders hold: "34", "15 不足" below the asked days, or a dash without
// a disk size.
QString GroupDaysText(const model::GroupDays& days);
inline bool IsShort(const model::GroupDays& days) {
    return days.days && *days.days < days.askedDays;
}

} // namespace sorvanta::exports
