#include "ui/plan_window/plan_sheet.h"

#include "model/disk_count.h"
#include "model/layout_table.h"
#include "model/stream_figures.h"
#include "ui/common/program_texts.h"
#include "ui/plan_window/group_columns.h"

namespace sorvanta::ui {
namespace {

using namespace Qt::StringLiterals;

QString FromModel(const std::string& text) {
    return QString::fromStdString(text);
}

QString FromModel(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString Whole(double value) {
    return QString::number(value, 'f', 0);
}

QString BindingName(model::BindingLimit limit) {
    switch (limit) {
    case model::BindingLimit::Channels:
        return u"路数"_s;
    case model::BindingLimit::Bandwidth:
        return u"接入带宽"_s;
    case model::BindingLimit::Bays:
        return u"盘位"_s;
    case model::BindingLimit::None:
        break;
    }
    return QString();
}

void SizeRecorders(PlanSheet& sheet, const model::GroupFigures& total,
                   const model::SitePlan& site) {
    const model::RecorderLimits& limits = site.recorder;
    const model::RecorderSizing sizing = model::SizeRecorders(
        total, site.layoutIndex >= 0 ? site.layoutIndex : model::kLayoutJbod, site.diskTb, limits);
    if (!sizing.fits) {
        sheet.recorders = FromModel(model::kNoFigure);
        sheet.recorderNote = u"%1台以内无法满足（受限于%2）"_s.arg(model::kMostRecorders)
                                 .arg(BindingName(sizing.binding));
        return;
    }
    sheet.recorders = QString::number(sizing.recorders);
    QString note = sizing.binding == model::BindingLimit::None
                       ? u"一台即可"_s
                       : u"受限于"_s + BindingName(sizing.binding);
    if (sizing.disksPerRecorder) {
        note += u"；每台 "_s + Whole(*sizing.disksPerRecorder) + u" 块硬盘"_s;
        if (limits.hotSpares > 0) {
            note += u"（含热备盘 "_s + QString::number(limits.hotSpares) + u" 块）"_s;
        }
    } else {
        note += u"；未填单个硬盘容量，无法计算硬盘数"_s;
    }
    sheet.recorderNote = note;
}

QString LimitText(const std::optional<int>& limit) {
    return limit ? QString::number(*limit) : u"不限"_s;
}

} // namespace

const QString& CountNote() {
    static const QString note =
        u"硬盘数可容纳全部所需容量；主窗口的快速估算不计使用不足5%的最后一块硬盘。"_s;
    return note;
}

const std::array<QString, 8>& ChoicePrompts() {
    static const std::array<QString, 8> prompts = [] {
        std::array<QString, 8> texts;
        for (const model::ListId id : model::ParameterLists()) {
            texts.at(model::ParameterIndex(id)) = FromModel(model::GetOptionList(id).prompt);
        }
        return texts;
    }();
    return prompts;
}

PlanSheet MakePlanSheet(const PlanInputs& inputs, const model::SitePlan& site,
                        std::span<const model::GroupFigures> figures) {
    PlanSheet sheet;
    const std::string_view separator = inputs.separator;
    sheet.choices = inputs.choices;
    const model::StreamFigures stream = model::CalculateStreamFigures(inputs.state, separator);
    sheet.bitrate = FromModel(stream.bitrate);
    sheet.diskSize = FromModel(model::PlanDiskSizeText(site.diskTb, separator));
    sheet.grouped = !site.groups.empty();

    // A plan is its groups: without any, every total is nought.
    const model::GroupFigures total = model::TotalOf(figures);
    const model::FigureTexts texts = model::FormatFigures(total, separator);
    sheet.totalCameras = QString::number(total.cameras);
    sheet.bandwidth = FromModel(texts.bandwidth);
    sheet.dayStorage = FromModel(texts.dayStorage);
    sheet.requiredCapacity = FromModel(texts.required);

    sheet.layoutHeadings = {u"阵列布局"_s, u"硬盘数"_s, u"可用容量(TB)"_s, u"可坏盘数"_s};
    for (const model::LayoutRow& row :
         model::CalculateLayoutTable(total.requiredTb, site.diskTb, separator)) {
        const QString usable =
            row.usableTib == model::kNoFigure
                ? FromModel(row.usableTb)
                : FromModel(row.usableTb) + u" ("_s + FromModel(row.usableTib) + u')';
        sheet.layouts.append(
            {FromModel(row.layout), FromModel(row.diskCount), usable, FromModel(row.mayFail)});
    }
    if (site.layoutIndex >= 0 && site.layoutIndex < sheet.layouts.size()) {
        sheet.chosenLayout = site.layoutIndex;
    }
    SizeRecorders(sheet, total, site);
    return sheet;
}

PlanDocument MakePlanDocument(const PlanSheet& sheet, const PlanInputs& inputs,
                              const model::SitePlan& site,
                              std::span<const model::GroupFigures> figures, QDate today) {
    PlanDocument document;
    document.title = u"视频监控存储方案"_s;
    document.header = {
        {u"客户"_s, QString::fromStdString(site.customer), {}},
        {u"项目"_s, QString::fromStdString(site.site), {}},
        {u"编制人"_s, QString::fromStdString(site.author), {}},
        {u"日期"_s, today.toString(u"yyyy-MM-dd"_s), {}},
    };

    document.groups.headings = GroupHeadings();
    const std::string_view separator = inputs.separator;
    for (std::size_t i = 0; i < site.groups.size() && i < figures.size(); ++i) {
        document.groups.rows << GroupRowTexts(site.groups[i], figures[i], separator);
    }
    document.groups.rows << TotalRowTexts(model::TotalOf(figures), separator);
    document.groups.lastRowIsTotal = true;

    document.totals = {
        {u"摄像头总数"_s, sheet.totalCameras, u"路"_s},
        {u"总带宽"_s, sheet.bandwidth, u"Mbit/s"_s},
        {u"每天存储"_s, sheet.dayStorage, u"GB"_s},
        {u"所需容量"_s, sheet.requiredCapacity, u"TB"_s},
        {u"单个硬盘容量"_s, sheet.diskSize, u"TB"_s},
    };
    if (sheet.chosenLayout >= 0) {
        document.totals.append({u"所选阵列布局"_s, sheet.layouts.at(sheet.chosenLayout).at(0), {}});
    }

    document.layouts.headings = sheet.layoutHeadings;
    document.layouts.rows = sheet.layouts;
    document.layouts.markedRow = sheet.chosenLayout;

    const model::RecorderLimits& limits = site.recorder;
    document.recorder << u"录像机限制：路数 %1，接入带宽 %2，盘位 %3，每台热备盘 %4 块"_s.arg(
        LimitText(limits.channels),
        limits.bandwidth
            ? FromModel(model::PlainTextDouble(*limits.bandwidth, separator)) + u" Mbit/s"_s
            : u"不限"_s,
        LimitText(limits.bays), QString::number(limits.hotSpares));
    // The note has brackets of its own; a sentence after the count reads better than
    // brackets in brackets.
    document.recorder << (sheet.recorders == FromModel(model::kNoFigure)
                              ? u"所需录像机：%1。"_s.arg(sheet.recorderNote)
                              : u"所需录像机：%1 台。%2。"_s.arg(sheet.recorders,
                                                                 sheet.recorderNote));

    bool measured = false;
    bool events = false;
    for (const model::CameraGroup& group : site.groups) {
        measured = measured || group.measuredBitrate.has_value();
        events = events || group.eventRecording;
    }
    document.assumptions
        << u"容量均按十进制计算（1 GB = 10^9 字节，1 TB = 10^12 字节，1 Mbit = 10^6 位）；TiB 为录像机显示的二进制容量。"_s;
    document.assumptions << (measured
                                 ? u"码流标有“实测”的分组按实测码流计算，其余按所选参数估算。"_s
                                 : u"每路码流按所选参数估算。"_s);
    if (events) {
        document.assumptions
            << u"事件录像的分组按录像时间中事件所占比例计算存储，带宽仍按完整码流计算。"_s;
    }
    document.assumptions << CountNote();
    document.disclaimer = texts::kDisclaimer.toString().remove(u"\r\n"_s).trimmed();
    return document;
}

} // namespace sorvanta::ui
