#pragma once

#include "report/plan_report.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace sorvanta::exports {

// The headings of the plan's parts, the same in the copy, the CSV and the PDF.
inline constexpr QStringView kOrderPart = u"采购清单";
inline constexpr QStringView kGroupsPart = u"摄像头分组";
inline constexpr QStringView kRecordersPart = u"录像机分配";
inline constexpr QStringView kSettingsPart = u"录像机设置表"; // each recorder's channels, to set
inline constexpr QStringView kTotalsPart = u"汇总";
inline constexpr QStringView kLayoutsPart = u"阵列布局";
inline constexpr QStringView kRecorderPart = u"录像机";
inline constexpr QStringView kBasisPart = u"计算依据"; // how the figures are worked
inline constexpr QStringView kNotesPart = u"说明";     // the installer's own words
inline constexpr QStringView kAppendixPart = u"附：阵列比较";
inline constexpr QStringView kSettingsAppendixPart = u"附：录像机设置表";
inline constexpr QStringView kSignaturesPart = u"签字确认";

// The layouts' table as the exports show it: with a column that marks the chosen layout, when
// one is chosen.
report::TextTable MarkedLayouts(const report::TextTable& layouts);

// The plan for the clipboard: the figures as "label：value unit" lines, the tables as
// tab-separated lines with the units in their headings (a spreadsheet splits the columns; a
// chat still reads it). Lines end in a line feed.
QString PlanClipboardText(const report::PlanReport& document);

// The plan as CSV for Excel and WPS: UTF-8 with a byte-order mark, lines ending in CR LF,
// cells quoted where they need it. The hand-over fields, then the report's CSV tables, whose
// figures a spreadsheet adds up: one row per group with its name first and the total row, the
// recorders, the settings sheet, the order list, the layout rows; then the totals, the recorder
// check and the notes. A plan without groups gives the hand-over fields and the groups' headings
// alone, a template that ImportGroupsCsv reads back once filled in.
QByteArray PlanCsv(const report::PlanReport& document);

} // namespace sorvanta::exports
