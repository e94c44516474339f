/*
 * Assembles the report handed to a customer from a plan and its analysis. A summary is made first;
 * the head, group table, totals, recorder lines and assumptions are built from it and from the
 * plan's fields, while most tables and notes are copied from the summary as they are. The other
 * two MakePlanReport overloads end in the first: one analyses the plan, with or without the
 * caller's recorder assignment, and the other takes the analysis a document keeps. The separator
 * given is used in each figure written here and kept in the report for its tables.
 */
#include "report/plan_report.h"

#include "model/layout_table.h"
#include "model/number_text.h"
#include "model/plan_field.h"
#include "model/program_texts.h"
#include "report/field_name.h"
#include "report/group_columns.h"
#include "report/model_text.h"
#include "report/plan_summary.h"
#include "report/power_text.h"

namespace sorvanta::report {
namespace {

using namespace Qt::StringLiterals;

// A field's name as the plan window labels it.
QString LimitText(const std::optional<int>& limit) {
    // A set limit reads as its number, e.g. 64 as "64", and no limit as "不限".
    return limit ? QString::number(*limit) : u"不限"_s;
}

} // namespace

PlanReport MakePlanReport(const analysis::PlanAnalysis& analysis, const model::SitePlan& site,
                          std::string_view separator, QDate today) {
    const PlanSummary summary = MakePlanSummary(analysis, site, separator);
    const std::vector<model::GroupFigures>& figures = analysis.figures;
    const RecorderTables& recorders = summary.recorderTables;
    PlanReport report;
    report.title = u"视频监控存储方案"_s;
    report.separator = std::string(separator);
    // The head names who the plan is for and by, on what day, and, where given, its number and
    // who made it.
    struct HeadLine {
        std::optional<model::PlanFieldId> field; // none: the date
        bool whenGiven;                          // left out while empty
    };
    using Id = model::PlanFieldId;
    constexpr HeadLine kHead[] = {{Id::Customer, false},  {Id::Site, false},
                                  {Id::Author, false},    {std::nullopt, false},
                                  {Id::PlanNumber, true}, {Id::Company, true}};
    // Each head line is a field's text under its label, or, for the entry without a field, today's
    // date as year-month-day; lines marked whenGiven are left out while empty, the others are
    // always shown.
    for (const HeadLine& line : kHead) {
        const QString value = line.field
                                  ? FromModel(model::GetPlanField(*line.field).text(site.fields))
                                  : today.toString(u"yyyy-MM-dd"_s);
        if (!line.whenGiven || !value.isEmpty()) {
            report.header.append({line.field ? FieldName(*line.field) : u"日期"_s, value, {}});
        }
    }
    // The page-head fields are taken straight from the plan, so they appear whether or not the
    // head lines showed them.
    report.customer = QString::fromStdString(site.fields.customer);
    report.site = QString::fromStdString(site.fields.site);
    report.author = QString::fromStdString(site.fields.author);
    report.today = today;
    report.company = QString::fromStdString(site.fields.company);
    report.planNumber = QString::fromStdString(site.fields.planNumber);

    // Whether any group uses streams decides the group table's columns and the cells of every row
    // and the total, so all three must be given the same flag.
    const bool streams = UsesStreams(site.groups);
    report.groups.columns = GroupTableColumns(streams);
    report.streamQuotas = site.fields.streamQuotas;
    // Only as many groups as both the plan and the analysis hold get a row; days missing for a
    // group are passed as none.
    const std::size_t count = std::min(site.groups.size(), figures.size());
    const auto& days = summary.groupDays;
    const int decimals = analysis.bitrateDecimals;
    for (std::size_t i = 0; i < count; ++i) {
        report.groups.rows << GroupRow(
            {site.groups[i], figures[i],
             i < days.size() ? std::optional<model::GroupDays>(days[i]) : std::nullopt, decimals},
            streams);
    }
    Row total = GroupTotalRow(analysis.total, streams);
    // With no groups, the total row is kept to the window and workbook views.
    if (count == 0) {
        total.views = kWindow | kWorkbook;
    }
    report.groups.rows << total;

    report.totals = {
        {u"摄像头总数"_s, summary.totalCameras, u"路"_s},
        {u"总带宽"_s, summary.bandwidth, u"Mbit/s"_s},
        {u"每天存储"_s, summary.dayStorage, u"GB"_s},
        {u"所需容量"_s, summary.requiredCapacity, u"TB"_s},
        {u"单盘容量"_s, summary.diskSize, u"TB"_s},
    };
    // A negative marked row means no layout is marked, and the chosen-layout line is left out.
    if (summary.layouts.markedRow >= 0) {
        report.totals.append(
            {u"所选阵列布局"_s,
             ShownText(summary.layouts.At(summary.layouts.markedRow, layout_column::kLayout),
                       separator),
             {}});
    }

    report.order = recorders.order;
    report.quote = recorders.quote;
    report.shortage = recorders.shortage;
    report.countNote = summary.countNote;
    report.recorders = recorders.recorders;
    report.layouts = summary.layouts;
    report.adviceRule = summary.adviceRule;
    report.adviceNote = summary.adviceNote;
    report.recorderNotes = recorders.notes;
    report.recordersFit = summary.recordersFit;
    report.comparisonAppendix = site.fields.comparisonAppendix;
    report.settings = summary.settings.ToTable();
    report.settingsAppendix = site.fields.settingsAppendix;

    const model::RecorderLimits& limits = site.fields.recorder;
    report.recorder << u"录像机限制：%1 %2，%3 %4，%5 %6，每台%7 %8 块"_s.arg(
        FieldName(Id::Channels), LimitText(limits.channels), FieldName(Id::Bandwidth),
        limits.bandwidth
            ? FromModel(model::PlainTextDouble(*limits.bandwidth, separator)) + u" Mbit/s"_s
            : u"不限"_s,
        FieldName(Id::Bays), LimitText(limits.bays), FieldName(Id::HotSpares),
        QString::number(limits.hotSpares));
    // The second line appears only once reserve, disks per recorder or a recorder count is set; an
    // unset count reads "按需配置" or "最少".
    if (site.fields.reservePercent > 0 || site.fields.disksPerRecorder ||
        site.fields.recorderCount) {
        report.recorder << u"%1 %2%，%3 %4，%5 %6"_s.arg(
            FieldName(Id::ReservePercent), QString::number(site.fields.reservePercent),
            FieldName(Id::DisksPerRecorder),
            site.fields.disksPerRecorder ? QString::number(*site.fields.disksPerRecorder)
                                         : u"按需配置"_s,
            FieldName(Id::RecorderCount),
            site.fields.recorderCount ? QString::number(*site.fields.recorderCount) : u"最少"_s);
    }
    // The note has brackets of its own; a sentence after the count reads better than
    // brackets in brackets.
    report.recorder << (summary.recorders == FromModel(model::kNoFigure)
                            ? u"所需录像机：%1。"_s.arg(summary.recorderNote)
                            : u"所需录像机：%1 台。%2。"_s.arg(summary.recorders,
                                                               summary.recorderNote));

    bool measured = false;
    bool events = false;
    bool clips = false;
    bool subStreams = false;
    // Each flag is set once any group needs it, and decides whether its assumption sentence is
    // added.
    for (const model::CameraGroup& group : site.groups) {
        // A measured bitrate on either the main stream or the sub-stream counts.
        measured = measured || group.measuredBitrate.has_value() ||
                   (group.subStream && group.subStream->measuredBitrate.has_value());
        events = events || group.eventRecording;
        clips = clips || model::CountsEvents(group);
        subStreams = subStreams || group.subStream.has_value();
    }
    report.assumptions
        << u"容量均按十进制计算（1 GB = %1 字节，1 TB = %2 字节，1 Mbit = %3 位）；TiB 为录像机显示的二进制容量。"_s
               .arg(PowerOfTen(9), PowerOfTen(12), PowerOfTen(6));
    report.assumptions << (measured ? u"码流标有“实测”的分组按实测码流计算，其余按所选参数估算。"_s
                                    : u"每路码流按所选参数估算。"_s);
    if (events) {
        report.assumptions
            << u"事件录像的分组按录像时间中事件所占比例计算存储和每盘年写入，带宽仍按完整码流计算。"_s;
    }
    if (clips) {
        report.assumptions << u"事件录像按每天事件次数×每次录像秒数折算录像时间占比。"_s;
    }
    if (subStreams) {
        // What the installer sets on the recorder for the days promised to be true.
        report.assumptions
            << (site.fields.streamQuotas
                    ? u"子码流全天录像，计入带宽，按其自身存储天数计算，需在录像机上为主码流和子码流分别设置配额；可存天数写作“主码流/子码流”。"_s
                    : u"子码流全天录像，计入带宽；主码流与子码流同盘循环覆盖，按较长的存储天数计算，可存天数为两者共同的天数。"_s);
    }
    if (site.fields.reservePercent > 0) {
        report.assumptions << u"每台录像机的阵列预留%1%的空间，其余容量存放录像。"_s.arg(
            site.fields.reservePercent);
    }
    // Spares are said where the order buys them, never where it buys none.
    const bool spares = recorders.hotSpares > 0;
    // Existing hardware outranks spares: with disks per recorder set, the spares sentence is not
    // said.
    report.assumptions << (site.fields.disksPerRecorder
                               ? u"硬盘数按现有硬件计算，可存天数以此为准。"_s
                           : spares ? u"硬盘数按所需容量足额配置，含热备盘。"_s
                                    : u"硬盘数按所需容量足额配置。"_s);
    // The risk sentence is added only where the summary has one, i.e. where the chosen layout has
    // figures.
    if (!summary.riskAssumption.isEmpty()) {
        report.assumptions << summary.riskAssumption;
    }
    return report;
}

PlanReport MakePlanReport(const model::SitePlan& site, std::span<const model::GroupFigures> figures,
                          std::string_view separator, QDate today,
                          const model::RecorderAssignment* assignment) {
    // Without an assignment, the analysis places the cameras itself.
    return MakePlanReport(assignment != nullptr ? analysis::Analyse(site, figures, *assignment)
                                                : analysis::Analyse(site, figures),
                          site, separator, today);
}

PlanReport MakePlanReport(const document::PlanDocument& document, std::string_view separator,
                          QDate today) {
    // Uses the analysis the document already holds rather than analysing the plan again.
    return MakePlanReport(document.Analysis(), document.Plan(), separator, today);
}

} // namespace sorvanta::report
