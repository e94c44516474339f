/*
 * Builds the text of a plan's figures from its groups' figures: the totals, the table of array
 * layouts with the chosen one marked, and how many recorders the totals need, with a note on why.
 * MakePlanSummary sums the groups once and every later step reads that one total. SizeRecorders
 * runs last and fills the two recorder fields: either a count and its reasons, or the no-figure
 * text and the limit that could not be met.
 */
#include "exports/plan_summary.h"

#include "model/disk_count.h"
#include "model/layout_table.h"

namespace sorvanta::exports {
namespace {

using namespace Qt::StringLiterals;

QString FromModel(const std::string& text) {
    return QString::fromStdString(text);
}

QString FromModel(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Fixed notation with no decimals, so 4.6 reads "5"; used for the disks per recorder.
QString Whole(double value) {
    return QString::number(value, 'f', 0);
}

// A limit that does not bind gives an empty text.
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

void SizeRecorders(PlanSummary& sheet, const model::GroupFigures& total,
                   const model::SitePlan& site) {
    const model::RecorderLimits& limits = site.recorder;
    // A plan with no layout chosen (a negative index) is sized as JBOD.
    const model::RecorderSizing sizing = model::SizeRecorders(
        total, site.layoutIndex >= 0 ? site.layoutIndex : model::kLayoutJbod, site.diskTb, limits);
    // Out of reach: the count becomes the no-figure text, and the note names the limit that stops
    // it within model::kMostRecorders recorders.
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
    // Without a disk size the model gives no disks per recorder, and the note says so instead of
    // giving a count; hot spares are named only beside a count.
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

} // namespace

const QString& CountNote() {
    static const QString note =
        u"硬盘数可容纳全部所需容量；主窗口的快速估算不计使用不足5%的最后一块硬盘。"_s;
    return note;
}

PlanSummary MakePlanSummary(const model::SitePlan& site,
                            std::span<const model::GroupFigures> figures,
                            std::string_view separator) {
    PlanSummary sheet;
    sheet.diskSize = FromModel(model::PlanDiskSizeText(site.diskTb, separator));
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
        // A row with no TiB figure shows TB alone, otherwise "TB (TiB)".
        const QString usable =
            row.usableTib == model::kNoFigure
                ? FromModel(row.usableTb)
                : FromModel(row.usableTb) + u" ("_s + FromModel(row.usableTib) + u')';
        sheet.layouts.append(
            {FromModel(row.layout), FromModel(row.diskCount), usable, FromModel(row.mayFail)});
    }
    // An index past the table's rows leaves chosenLayout at -1, so no row is marked.
    if (site.layoutIndex >= 0 && site.layoutIndex < sheet.layouts.size()) {
        sheet.chosenLayout = site.layoutIndex;
    }
    SizeRecorders(sheet, total, site);
    return sheet;
}

} // namespace sorvanta::exports
