#include "report/plan_report.h"

#include "model/bitrate_decimals.h"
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
    return limit ? QString::number(*limit) : u"不限"_s;
}

} // namespace

PlanReport MakePlanReport(const model::SitePlan& site, std::span<const model::GroupFigures> figures,
                          std::string_view separator, QDate today,
                          const model::RecorderAssignment* assignment) {
    const PlanSummary sheet = MakePlanSummary(site, figures, separator, assignment);
    const RecorderTables& recorders = sheet.recorderTables;
    PlanReport document;
    document.title = u"视频监控存储方案"_s;
    document.separator = std::string(separator);
    document.header = {
        {FieldName(model::PlanFieldId::Customer), QString::fromStdString(site.fields.customer), {}},
        {FieldName(model::PlanFieldId::Site), QString::fromStdString(site.fields.site), {}},
        {FieldName(model::PlanFieldId::Author), QString::fromStdString(site.fields.author), {}},
        {u"日期"_s, today.toString(u"yyyy-MM-dd"_s), {}},
    };
    document.customer = QString::fromStdString(site.fields.customer);
    document.site = QString::fromStdString(site.fields.site);
    document.author = QString::fromStdString(site.fields.author);
    document.today = today;
    document.company = QString::fromStdString(site.fields.company);
    document.planNumber = QString::fromStdString(site.fields.planNumber);
    if (!document.planNumber.isEmpty()) {
        document.header.append(
            {FieldName(model::PlanFieldId::PlanNumber), document.planNumber, {}});
    }
    if (!document.company.isEmpty()) {
        document.header.append({FieldName(model::PlanFieldId::Company), document.company, {}});
    }

    const bool streams = UsesStreams(site.groups);
    document.groups.columns = GroupTableColumns(streams);
    document.streamQuotas = site.fields.streamQuotas;
    const std::size_t count = std::min(site.groups.size(), figures.size());
    const auto& days = sheet.groupDays;
    const int decimals =
        model::SharedBitrateDecimals(site.groups, figures, site.fields.streamQuotas);
    for (std::size_t i = 0; i < count; ++i) {
        document.groups.rows << GroupRow(
            {site.groups[i], figures[i],
             i < days.size() ? std::optional<model::GroupDays>(days[i]) : std::nullopt, decimals},
            streams);
    }
    Row total = GroupTotalRow(model::TotalOf(figures), streams);
    if (count == 0) {
        total.views = kWindow | kWorkbook;
    }
    document.groups.rows << total;

    document.totals = {
        {u"摄像头总数"_s, sheet.totalCameras, u"路"_s},
        {u"总带宽"_s, sheet.bandwidth, u"Mbit/s"_s},
        {u"每天存储"_s, sheet.dayStorage, u"GB"_s},
        {u"所需容量"_s, sheet.requiredCapacity, u"TB"_s},
        {u"单盘容量"_s, sheet.diskSize, u"TB"_s},
    };
    if (sheet.layouts.markedRow >= 0) {
        document.totals.append(
            {u"所选阵列布局"_s,
             ShownText(sheet.layouts.At(sheet.layouts.markedRow, layout_column::kLayout),
                       separator),
             {}});
    }

    document.order = recorders.order;
    document.quote = recorders.quote;
    document.shortage = recorders.shortage;
    document.countNote = sheet.countNote;
    document.recorders = recorders.recorders;
    document.layouts = sheet.layouts;
    document.adviceRule = sheet.adviceRule;
    document.adviceNote = sheet.adviceNote;
    document.recorderNotes = recorders.notes;
    document.recordersFit = sheet.recordersFit;
    document.comparisonAppendix = site.fields.comparisonAppendix;
    document.settings = sheet.settings.ToTable();
    document.settingsAppendix = site.fields.settingsAppendix;

    const model::RecorderLimits& limits = site.fields.recorder;
    using Id = model::PlanFieldId;
    document.recorder << u"录像机限制：%1 %2，%3 %4，%5 %6，每台%7 %8 块"_s.arg(
        FieldName(Id::Channels), LimitText(limits.channels), FieldName(Id::Bandwidth),
        limits.bandwidth
            ? FromModel(model::PlainTextDouble(*limits.bandwidth, separator)) + u" Mbit/s"_s
            : u"不限"_s,
        FieldName(Id::Bays), LimitText(limits.bays), FieldName(Id::HotSpares),
        QString::number(limits.hotSpares));
    if (site.fields.reservePercent > 0 || site.fields.disksPerRecorder ||
        site.fields.recorderCount) {
        document.recorder << u"%1 %2%，%3 %4，%5 %6"_s.arg(
            FieldName(Id::ReservePercent), QString::number(site.fields.reservePercent),
            FieldName(Id::DisksPerRecorder),
            site.fields.disksPerRecorder ? QString::number(*site.fields.disksPerRecorder)
                                         : u"按需配置"_s,
            FieldName(Id::RecorderCount),
            site.fields.recorderCount ? QString::number(*site.fields.recorderCount) : u"最少"_s);
    }
    // The note has brackets of its own; a sentence after the count reads better than
    // brackets in brackets.
    document.recorder << (sheet.recorders == FromModel(model::kNoFigure)
                              ? u"所需录像机：%1。"_s.arg(sheet.recorderNote)
                              : u"所需录像机：%1 台。%2。"_s.arg(sheet.recorders,
                                                                 sheet.recorderNote));

    bool measured = false;
    bool events = false;
    bool clips = false;
    bool subStreams = false;
    for (const model::CameraGroup& group : site.groups) {
        measured = measured || group.measuredBitrate.has_value() ||
                   (group.subStream && group.subStream->measuredBitrate.has_value());
        events = events || group.eventRecording;
        clips = clips || model::CountsEvents(group);
        subStreams = subStreams || group.subStream.has_value();
    }
    document.assumptions
        << u"容量均按十进制计算（1 GB = %1 字节，1 TB = %2 字节，1 Mbit = %3 位）；TiB 为录像机显示的二进制容量。"_s
               .arg(PowerOfTen(9), PowerOfTen(12), PowerOfTen(6));
    document.assumptions << (measured
                                 ? u"码流标有“实测”的分组按实测码流计算，其余按所选参数估算。"_s
                                 : u"每路码流按所选参数估算。"_s);
    if (events) {
        document.assumptions
            << u"事件录像的分组按录像时间中事件所占比例计算存储和每盘年写入，带宽仍按完整码流计算。"_s;
    }
    if (clips) {
        document.assumptions << u"事件录像按每天事件次数×每次录像秒数折算录像时间占比。"_s;
    }
    if (subStreams) {
        // What the installer sets on the recorder for the days promised to be true.
        document.assumptions
            << (site.fields.streamQuotas
                    ? u"子码流全天录像，计入带宽，按其自身存储天数计算，需在录像机上为主码流和子码流分别设置配额；可存天数写作“主码流/子码流”。"_s
                    : u"子码流全天录像，计入带宽；主码流与子码流同盘循环覆盖，按较长的存储天数计算，可存天数为两者共同的天数。"_s);
    }
    if (site.fields.reservePercent > 0) {
        document.assumptions << u"每台录像机的阵列预留%1%的空间，其余容量存放录像。"_s.arg(
            site.fields.reservePercent);
    }
    // Spares are said where the order buys them, never where it buys none.
    const bool spares = recorders.hotSpares > 0;
    document.assumptions << (site.fields.disksPerRecorder
                                 ? u"硬盘数按现有硬件计算，可存天数以此为准。"_s
                             : spares ? u"硬盘数按所需容量足额配置，含热备盘。"_s
                                      : u"硬盘数按所需容量足额配置。"_s);
    if (!sheet.riskAssumption.isEmpty()) {
        document.assumptions << sheet.riskAssumption;
    }
    return document;
}

PlanReport MakePlanReport(const document::PlanDocument& document, std::string_view separator,
                          QDate today) {
    return MakePlanReport(document.Plan(), document.Figures(), separator, today,
                          &document.Assignment());
}

} // namespace sorvanta::report
