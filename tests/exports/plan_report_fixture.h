/*
 * Builds fixed plan reports for the export tests, either written out by hand as text tables or
 * computed from model groups through CalculateGroup and MakePlanReport. TableOfTexts merges a
 * window table and a CSV table into one report Table, and Shown and Csv turn that Table back into
 * the text each view gets. ThreeGroupPlan and ManyGroupPlan give their figures as text, with no
 * calculation. PlacedPlan, OneRecorderPlan and ThreePlacesPlan push one GroupFigures per group in
 * the order of the plan's groups, so figures and groups line up by index. ManyGroupPlan depends on
 * ThreeGroupPlan's first group row and its last total row.
 */
#pragma once

#include "model/camera_group.h"
#include "model/model.h"
#include "model/site_plan.h"
#include "report/plan_report.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <string>
#include <vector>

namespace plan_test {

using namespace Qt::StringLiterals;

// A table of the report as the window shows it and the CSV holds it, each text a cell of its
// own: the window's columns (their ids their headings) apart from the CSV's ("csv " before
// the heading), the rows side by side.
inline sorvanta::report::Table TableOfTexts(const sorvanta::report::TextTable& window,
                                            const sorvanta::report::TextTable& csv = {}) {
    using namespace sorvanta::report;
    // The window's columns come first and then the CSV's, and each row's cells follow the same
    // order, so a cell's index is its column's index.
    Table table;
    for (const QString& heading : window.headings) {
        // A column's id and heading are both the heading. The CSV's ids get "csv " in front, so a
        // heading shared by both views, such as 名称, still gives two distinct ids.
        table.columns << Column{heading, heading, kWindow};
    }
    for (const QString& heading : csv.headings) {
        table.columns << Column{u"csv "_s + heading, heading, kCsv};
    }
    // The merged table is as long as the longer input. For example, a window of 3 rows beside a
    // CSV of 5 gives rows 3 and 4 to the CSV view only.
    const qsizetype rows = std::max(window.rows.size(), csv.rows.size());
    for (qsizetype at = 0; at < rows; ++at) {
        Row row;
        // A row past the end of one input is left out of that view, but it still gets empty cells
        // for that view's columns.
        row.views = (at < window.rows.size() ? kWindow : 0u) | (at < csv.rows.size() ? kCsv : 0u);
        // A row is a total if it is the last row of either input that sets lastRowIsTotal. In
        // ThreeGroupPlan that is index 3 of 4 rows.
        row.total = (window.lastRowIsTotal && at + 1 == window.rows.size()) ||
                    (csv.lastRowIsTotal && at + 1 == csv.rows.size());
        for (qsizetype column = 0; column < window.headings.size(); ++column) {
            // QList::value gives an empty string for a missing row or a short row, so every row
            // ends up with exactly one cell per column.
            row.cells << Cell::Text(window.rows.value(at).value(column));
        }
        for (qsizetype column = 0; column < csv.headings.size(); ++column) {
            row.cells << Cell::Text(csv.rows.value(at).value(column));
        }
        table.rows << row;
    }
    // Only the window's marked row is kept; a markedRow set on the CSV table is not read.
    table.markedRow = window.markedRow;
    return table;
}

// A table as the window shows it, and as the CSV holds it.
inline sorvanta::report::TextTable Shown(const sorvanta::report::Table& table) {
    // Uses the "." separator that every report in this fixture is built with.
    return sorvanta::report::ShownTable(table, ".");
}
inline sorvanta::report::TextTable Csv(const sorvanta::report::Table& table) {
    return sorvanta::report::CsvTable(table);
}

// A function-local static built on the first call and returned by reference. Its 14 headings are
// in the order the window's group cells are written in ThreeGroupPlan.
inline const QStringList& GroupHeadingsForTest() {
    static const QStringList headings = {
        u"名称"_s,
        u"数量"_s,
        u"压缩格式"_s,
        u"分辨率"_s,
        u"视频质量"_s,
        u"场景活动"_s,
        u"帧数"_s,
        u"每天录像(小时)"_s,
        u"存储天数"_s,
        u"录像方式"_s,
        u"每路码流(Mbit/s)"_s,
        u"带宽(Mbit/s)"_s,
        u"每天存储(GB)"_s,
        u"所需容量(TB)"_s,
    };
    return headings;
}

// The CSV's groups' headings: the recording mode apart from its share, the bitrate's source
// apart from the bitrate.
inline const QStringList& CsvGroupHeadingsForTest() {
    // Built once and shared like the window's list. CSV rows with fewer cells than these 19
    // headings get empty trailing cells from TableOfTexts.
    static const QStringList headings = {
        u"名称"_s,           u"位置"_s,
        u"数量"_s,           u"压缩格式"_s,
        u"分辨率"_s,         u"视频质量"_s,
        u"场景活动"_s,       u"帧数"_s,
        u"每天录像(小时)"_s, u"存储天数"_s,
        u"录像方式"_s,       u"事件占比(%)"_s,
        u"码流来源"_s,       u"每路码流(Mbit/s)"_s,
        u"带宽(Mbit/s)"_s,   u"每天存储(GB)"_s,
        u"所需容量(TB)"_s,   u"可存天数"_s,
        u"备注"_s,
    };
    return headings;
}

// A plan of two groups cabled to different rooms, made into its report as the window makes it.
inline sorvanta::report::PlanReport PlacedPlan() {
    // Two default groups that differ only in name and location.
    sorvanta::model::SitePlan plan;
    sorvanta::model::CameraGroup dome = sorvanta::model::DefaultGroup();
    dome.name = "半球";
    dome.location = "A栋机房";
    sorvanta::model::CameraGroup gate = sorvanta::model::DefaultGroup();
    gate.name = "道闸";
    gate.location = "门卫室";
    plan.groups = {dome, gate};
    std::vector<sorvanta::model::GroupFigures> figures;
    for (const sorvanta::model::CameraGroup& group : plan.groups) {
        figures.push_back(sorvanta::model::CalculateGroup(group));
    }
    // A fixed date keeps the report's text the same whatever day the test runs.
    return sorvanta::report::MakePlanReport(plan, figures, ".", QDate(2026, 12, 13));
}

// A site's plan as the plan window makes it, written out by hand: three groups whose names
// a CSV has to quote or a spreadsheet would take for a formula, and hand-over fields with a
// comma, quotes and a leading plus.
inline sorvanta::report::PlanReport ThreeGroupPlan() {
    // Filled field by field, with no model calculation, so every figure is exactly the text
    // written here.
    sorvanta::report::PlanReport document;
    document.title = u"视频监控存储方案"_s;
    // Header entries leave their third field empty.
    document.header = {
        {u"客户"_s, u"华东建设, \"一期\""_s, {}},
        {u"项目"_s, u"+滨江花园 3 号楼"_s, {}},
        {u"编制人"_s, u"张工"_s, {}},
        {u"日期"_s, u"2026-12-13"_s, {}},
    };
    document.separator = ".";
    sorvanta::report::TextTable groups;
    groups.headings = GroupHeadingsForTest();
    // The total row's summed cells agree with the groups above it: 8+16+4 = 28 cameras,
    // 12.54+138.08+16.00 = 166.62, 135.4+1491.3+51.8 = 1678.5 and 4.062+22.37+3.11 = 29.542. Its
    // other cells are blank.
    groups.rows = {
        {u"大厅, 东门"_s, u"8"_s, u"H.265"_s, u"1080p (1920x1080)"_s, u"中"_s, u"中"_s, u"12"_s,
         u"24"_s, u"30"_s, u"连续"_s, u"1.57"_s, u"12.54"_s, u"135.4"_s, u"4.062"_s},
        {u"=停车场"_s, u"16"_s, u"H.264"_s, u"4MP (2688x1520)"_s, u"高"_s, u"高"_s, u"25"_s,
         u"24"_s, u"15"_s, u"连续"_s, u"8.63"_s, u"138.08"_s, u"1491.3"_s, u"22.37"_s},
        {u"-1层车库"_s, u"4"_s, u"H.265+"_s, u"8MP (4K)"_s, u"低"_s, u"低"_s, u"30"_s, u"24"_s,
         u"60"_s, u"事件 30%"_s, u"实测 4.00"_s, u"16.00"_s, u"51.8"_s, u"3.11"_s},
        {u"合计"_s,
         u"28"_s,
         {},
         {},
         {},
         {},
         {},
         {},
         {},
         {},
         {},
         u"166.62"_s,
         u"1678.5"_s,
         u"29.542"_s},
    };
    // Makes TableOfTexts flag the 合计 row as the total.
    groups.lastRowIsTotal = true;
    // The first four totals repeat the 合计 row's figures.
    document.totals = {
        {u"摄像头总数"_s, u"28"_s, u"路"_s},
        {u"总带宽"_s, u"166.62"_s, u"Mbit/s"_s},
        {u"每天存储"_s, u"1678.5"_s, u"GB"_s},
        {u"所需容量"_s, u"29.542"_s, u"TB"_s},
        {u"单盘容量"_s, u"8"_s, u"TB"_s},
        {u"所选阵列布局"_s, u"带区集与双重奇偶校验(RAID6)"_s, {}},
    };
    sorvanta::report::TextTable layouts;
    layouts.headings = {u"阵列布局"_s, u"硬盘数"_s, u"可用容量(TB)"_s, u"可坏盘数"_s};
    layouts.rows = {
        {u"跨区卷(JBOD)"_s, u"4"_s, u"32 (约 29.10 TiB)"_s, u"0"_s},
        {u"条带集(RAID 0)"_s, u"4"_s, u"32 (约 29.10 TiB)"_s, u"0"_s},
        {u"镜像(RAID 1)"_s, u"8"_s, u"32 (约 29.10 TiB)"_s, u"每对1块"_s},
        {u"带区集与奇偶校验(RAID5)"_s, u"5"_s, u"32 (约 29.10 TiB)"_s, u"1"_s},
        {u"条带集的镜像(RAID10)"_s, u"8"_s, u"32 (约 29.10 TiB)"_s, u"每对1块"_s},
        {u"带区集与双重奇偶校验(RAID6)"_s, u"6"_s, u"32 (约 29.10 TiB)"_s, u"2"_s},
    };
    // Counted from 0, row 5 is the RAID6 row, the layout named under 所选阵列布局 in the totals.
    layouts.markedRow = 5;
    document.recorder = {
        u"录像机限制：路数 16，接入带宽 不限，盘位 8，每台热备盘 1 块"_s,
        u"所需录像机：2 台。受限于路数；每台 5 块硬盘（含热备盘 1 块）。"_s,
    };
    document.assumptions = {
        u"容量均按十进制计算（1 GB = 10^9 字节，1 TB = 10^12 字节，1 Mbit = 10^6 位）；TiB 为录像机显示的二进制容量。"_s,
        u"码流标有“实测”的分组按实测码流计算，其余按所选参数估算。"_s,
        u"事件录像的分组按录像时间中事件所占比例计算存储和每盘年写入，带宽仍按完整码流计算。"_s,
        u"硬盘数可容纳全部所需容量；主窗口的快速估算不计使用不足5%的最后一块硬盘。"_s,
    };
    document.installerNote = u"本方案有效期30天。\n质保三年，含上门调试。"_s;
    sorvanta::report::TextTable csvGroups;
    csvGroups.headings = CsvGroupHeadingsForTest();
    // The CSV splits the window's combined cells: "事件 30%" becomes 事件 and 30, continuous rows read
    // 100, and "实测 4.00" becomes 实测 and 4.
    csvGroups.rows = {
        {u"大厅, 东门"_s, u"8"_s, u"H.265"_s, u"1080p (1920x1080)"_s, u"中"_s, u"中"_s, u"12"_s,
         u"24"_s, u"30"_s, u"连续"_s, u"100"_s, u"估算"_s, u"1.57"_s, u"12.54"_s, u"135.4"_s,
         u"4.062"_s, u"34"_s},
        {u"=停车场"_s, u"16"_s, u"H.264"_s, u"4MP (2688x1520)"_s, u"高"_s, u"高"_s, u"25"_s,
         u"24"_s, u"15"_s, u"连续"_s, u"100"_s, u"估算"_s, u"8.63"_s, u"138.08"_s, u"1491.3"_s,
         u"22.37"_s, u"17"_s},
        {u"-1层车库"_s, u"4"_s, u"H.265+"_s, u"8MP (4K)"_s, u"低"_s, u"低"_s, u"30"_s, u"24"_s,
         u"60"_s, u"事件"_s, u"30"_s, u"实测"_s, u"4"_s, u"16.00"_s, u"51.8"_s, u"3.11"_s, u"68"_s},
        {u"合计"_s,
         u"28"_s,
         {},
         {},
         {},
         {},
         {},
         {},
         {},
         {},
         {},
         {},
         {},
         u"166.62"_s,
         u"1678.5"_s,
         u"29.542"_s,
         {}},
    };
    csvGroups.lastRowIsTotal = true;
    sorvanta::report::TextTable csvLayouts;
    csvLayouts.headings = {u"阵列布局"_s, u"硬盘数"_s, u"可用容量(TB)"_s, u"可用容量(TiB)"_s,
                           u"可坏盘数"_s};
    // Each CSV layout row copies the name, the disk count and the loss column (window indices 0, 1
    // and 3). It splits "32 (约 29.10 TiB)" into separate TB and TiB cells.
    for (const QStringList& row : layouts.rows) {
        csvLayouts.rows << QStringList{row.at(0), row.at(1), u"32"_s, u"29.10"_s, row.at(3)};
    }
    // Each table becomes one Table that carries both the window's and the CSV's view.
    document.groups = TableOfTexts(groups, csvGroups);
    document.layouts = TableOfTexts(layouts, csvLayouts);
    return document;
}

// The same plan with this many groups, named 分组1, 分组2, ..., each with figures of its
// own, and the total row under them.
inline sorvanta::report::PlanReport ManyGroupPlan(int groups) {
    sorvanta::report::PlanReport document = ThreeGroupPlan();
    using sorvanta::report::Cell;
    sorvanta::report::Table& table = document.groups;
    // Both rows are copied before the clear; this needs the one or more rows ThreeGroupPlan gives.
    const sorvanta::report::Row first = table.rows.first();
    const sorvanta::report::Row total = table.rows.last();
    table.rows.clear();
    for (int i = 1; i <= groups; ++i) {
        sorvanta::report::Row row = first;
        // Only the name, count and required capacity change. Every other cell keeps the first
        // group's values.
        row.cells[table.ColumnOf(u"名称")] = Cell::Text(u"分组"_s + QString::number(i));
        // Counts cycle through 2 to 64 and then 1: i = 1 gives 2, i = 63 gives 64, i = 64 gives 1.
        row.cells[table.ColumnOf(u"数量")] = Cell::Text(QString::number(1 + i % 64));
        // For example, i = 3 gives "3.5".
        row.cells[table.ColumnOf(u"所需容量(TB)")] = Cell::Text(QString::number(i) + u".5"_s);
        table.rows << row;
    }
    // The three-group total goes back at the end, unchanged; it is not summed again over the new
    // rows.
    table.rows << total;
    return document;
}

// A site of this many groups on a single recorder of 9999 channels, named `prefix` and a
// number of four digits (a name without a Chinese character is one word, which no line of
// the PDF breaks), of 1 to 12 cameras each: the recorder's 分配 lists every one,
// "<prefix>0001×2，<prefix>0002×3，…".
inline sorvanta::report::PlanReport OneRecorderPlan(int groups, const QString& prefix) {
    using namespace sorvanta;
    model::SitePlan site;
    site.fields.customer = "华东建设";
    site.fields.site = "滨江花园";
    site.fields.diskTb = 8;
    // The channel count is large enough that each group fits the one recorder.
    site.fields.recorder.channels = 9999;
    std::vector<model::GroupFigures> figures;
    for (int i = 1; i <= groups; ++i) {
        model::CameraGroup group = model::DefaultGroup();
        // The number is padded to four digits with zeros, so i = 7 gives prefix + "0007". From
        // 10000 it runs to five digits.
        group.name = QString(prefix + u"%1"_s.arg(i, 4, 10, QChar(u'0'))).toStdString();
        // Counts run 2 to 12 and then 1, since i = 12 gives 1 + 0.
        group.cameras = 1 + i % 12;
        site.groups.push_back(group);
        figures.push_back(model::CalculateGroup(group));
    }
    // No assignment is passed here, unlike ThreePlacesPlan.
    return report::MakePlanReport(site, figures, ".", QDate(2026, 12, 13));
}

// A site of three buildings on recorders already bought, seven disks each: A栋's domes on
// three recorders alike, B栋's one recorder keeping domes 30 days beside the gate's cameras
// asked for 90 and kept 69 (quotas on its channels), C栋's bullets on two. The cameras on
// recorders as a plan by place lists them.
inline sorvanta::report::PlanReport ThreePlacesPlan() {
    using namespace sorvanta;
    model::SitePlan site;
    site.fields.customer = "华东建设";
    site.fields.site = "滨江花园";
    site.fields.diskTb = 8;
    site.fields.layoutIndex = model::kLayoutRaid5;
    site.fields.disksPerRecorder = 7;
    site.fields.recorderCount = 6;
    // Each group is a default group with only its name, location, camera count and days set.
    const auto group = [](const char* name, const char* location, int cameras, int days) {
        model::CameraGroup made = model::DefaultGroup();
        made.name = name;
        made.location = location;
        made.cameras = cameras;
        made.days = days;
        return made;
    };
    // The shares below name groups by their index in this list, 0 to 3.
    site.groups = {group("A栋半球", "A栋", 48, 30), group("B栋半球", "B栋", 4, 30),
                   group("门卫", "B栋", 2, 90), group("C栋枪机", "C栋", 24, 60)};
    std::vector<model::GroupFigures> figures;
    for (const model::CameraGroup& each : site.groups) {
        figures.push_back(model::CalculateGroup(each));
    }
    // Channels and required TB are the sums over the shares. Bandwidth is a flat 4 per channel,
    // and disks and usable TB are fixed. The mixed recorder, for example, gets 4+2 = 6 channels,
    // 10+7 = 17 TB and 24 of bandwidth.
    const auto recorder = [](int place, int number, std::vector<model::RecorderShare> shares) {
        model::AssignedRecorder made;
        made.place = place;
        made.numberInPlace = number;
        made.shares = std::move(shares);
        for (const model::RecorderShare& share : made.shares) {
            made.channels += share.cameras;
            made.requiredTb += share.requiredTb;
        }
        made.bandwidth = 4.0 * made.channels;
        made.arrayDisks = 7;
        made.usableTb = 48;
        return made;
    };
    model::RecorderAssignment assignment;
    assignment.fits = true;
    // Three recorders of 16 cameras hold group 0's 48.
    for (int number = 1; number <= 3; ++number) {
        assignment.recorders.push_back(recorder(0, number,
                                                {{.group = 0,
                                                  .cameras = 16,
                                                  .requiredTb = 40,
                                                  .days = 30,
                                                  .subDays = {},
                                                  .quotaGib = {},
                                                  .subQuotaGib = {}}}));
    }
    // Groups 1 and 2 share one recorder. Each share carries a quota, and the gate's share keeps 69
    // days.
    model::AssignedRecorder mixed = recorder(1, 1,
                                             {{.group = 1,
                                               .cameras = 4,
                                               .requiredTb = 10,
                                               .days = 30,
                                               .subDays = {},
                                               .quotaGib = 2134,
                                               .subQuotaGib = {}},
                                              {.group = 2,
                                               .cameras = 2,
                                               .requiredTb = 7,
                                               .days = 69,
                                               .subDays = {},
                                               .quotaGib = 1105,
                                               .subQuotaGib = {}}});
    mixed.needsQuotas = true;
    assignment.recorders.push_back(mixed);
    // Two recorders of 12 hold group 3's 24.
    for (int number = 1; number <= 2; ++number) {
        assignment.recorders.push_back(recorder(2, number,
                                                {{.group = 3,
                                                  .cameras = 12,
                                                  .requiredTb = 44,
                                                  .days = 60,
                                                  .subDays = {},
                                                  .quotaGib = {},
                                                  .subQuotaGib = {}}}));
    }
    // A place covers the recorders from firstRecorder onward: A栋 takes 0 to 2, B栋 takes 3 and C栋
    // takes 4 to 5. Disks are 7 per recorder: 21, 7 and 14.
    assignment.places = {{.location = "A栋", .firstRecorder = 0, .recorders = 3, .disks = 21},
                         {.location = "B栋", .firstRecorder = 3, .recorders = 1, .disks = 7},
                         {.location = "C栋", .firstRecorder = 4, .recorders = 2, .disks = 14}};
    // One entry per group, in group order. Only 门卫 keeps fewer days than asked, 69 of 90, as its
    // share records.
    assignment.groups = {{.askedDays = 30, .days = 30, .askedSubDays = {}, .subDays = {}},
                         {.askedDays = 30, .days = 30, .askedSubDays = {}, .subDays = {}},
                         {.askedDays = 90, .days = 69, .askedSubDays = {}, .subDays = {}},
                         {.askedDays = 60, .days = 60, .askedSubDays = {}, .subDays = {}}};
    // 42 disks are 21+7+14, and 288 TB is 6 recorders × 48.
    assignment.totals = {.recorders = 6, .disks = 42, .hotSpares = 0, .usableTb = 288};
    assignment.lowerBound = 5;
    assignment.siteBound = 4;
    assignment.placeBound = 5;
    // The same site, figures, separator and date as the other plans, with the assignment passed by
    // address.
    return report::MakePlanReport(site, figures, ".", QDate(2026, 12, 13), &assignment);
}

} // namespace plan_test
