#include "report/plan_summary.h"

#include "model/disk_count.h"
#include "model/layout_table.h"
#include "model/recorder_assignment.h"
#include "report/layout_advice_text.h"
#include "report/model_text.h"

#include <optional>

namespace sorvanta::report {

using namespace Qt::StringLiterals;

const QString& CountNote() {
    static const QString note =
        u"每台录像机的阵列按其所录摄像头的所需容量足额配置，硬盘数含热备盘（跨区卷和条带集除外）。"_s;
    return note;
}

namespace {

// How the arrays were sized: to their cameras, or with the disks at hand given, where a group
// may keep fewer days than asked. Spares are spoken of only where the plan asks for some, so
// that no note says 含热备盘 beside an order that buys none.
QString CountNoteOf(const model::PlanFields& fields) {
    const bool spares = fields.recorder.hotSpares > 0;
    if (!fields.disksPerRecorder) {
        return spares ? CountNote() : u"每台录像机的阵列按其所录摄像头的所需容量足额配置。"_s;
    }
    return spares
               ? u"每台录像机的硬盘按每台硬盘数（现有硬件）计算，硬盘数含热备盘（跨区卷和条带集除外），可存天数以此为准。"_s
               : u"每台录像机的硬盘按每台硬盘数（现有硬件）计算，可存天数以此为准。"_s;
}

} // namespace

PlanSummary MakePlanSummary(const model::SitePlan& site,
                            std::span<const model::GroupFigures> figures,
                            std::string_view separator,
                            const model::RecorderAssignment* assignment) {
    PlanSummary sheet;
    sheet.diskSize = FromModel(model::PlanDiskSizeText(site.fields.diskTb, separator));
    // A plan is its groups: without any, every total is nought.
    const model::GroupFigures total = model::TotalOf(figures);
    const model::FigureTexts texts = model::FormatFigures(total, separator);
    sheet.totalCameras = QString::number(total.cameras);
    sheet.bandwidth = FromModel(texts.bandwidth);
    sheet.dayStorage = FromModel(texts.dayStorage);
    sheet.requiredCapacity = FromModel(texts.required);

    // The whole site in every layout, each with its own recorders: no row describes an array
    // that no recorder builds.
    const double diskTb = site.fields.diskTb;
    const model::DiskClass& disk = site.fields.disk;
    sheet.layouts.columns = LayoutComparisonColumns(diskTb > 0);
    const auto addRow = [&](int layout, const model::SitePlan& plan,
                            const model::RecorderAssignment& inLayout, bool withoutSpares) {
        model::LayoutOption option{.layoutIndex = layout,
                                   .withoutSpares = withoutSpares,
                                   .fits = inLayout.fits,
                                   .disks = inLayout.totals.disks,
                                   .recorders = inLayout.totals.recorders,
                                   .worst = inLayout.fits
                                                ? model::WorstRisk(inLayout, layout, diskTb, disk)
                                                : std::nullopt};
        sheet.layouts.rows.append(
            LayoutComparisonRow(layout, plan, inLayout, option.worst, separator));
        sheet.layoutOptions.push_back(std::move(option));
    };
    std::optional<model::RecorderAssignment> chosen;
    for (int layout = 0; layout < model::kLayoutCount; ++layout) {
        if (layout == site.fields.layoutIndex && assignment != nullptr) {
            addRow(layout, site, *assignment, false);
            continue;
        }
        // Another layout's row reads only the totals, which come without the shares' work.
        model::RecorderAssignment inLayout = model::AssignRecorders(
            site, figures, layout,
            layout == site.fields.layoutIndex ? model::Detail::Full : model::Detail::TotalsOnly);
        addRow(layout, site, inLayout, false);
        if (layout == site.fields.layoutIndex) {
            chosen = std::move(inLayout);
        }
    }
    // The bays a hot spare takes may hold a second parity disk instead, which rebuilds
    // without a read error at all: the comparison shows what that saves.
    if (site.fields.recorder.hotSpares > 0) {
        model::SitePlan spareless = site;
        spareless.fields.recorder.hotSpares = 0;
        addRow(model::kLayoutRaid6, spareless,
               model::AssignRecorders(spareless, figures, model::kLayoutRaid6,
                                      model::Detail::TotalsOnly),
               true);
        sheet.layouts.rows.back().cells[0] = Cell::Text(u"RAID6 无热备"_s);
    }
    if (site.fields.layoutIndex >= 0 && site.fields.layoutIndex < model::kLayoutCount) {
        sheet.layouts.markedRow = site.fields.layoutIndex;
    }
    const std::optional<std::size_t> recommended = model::Recommend(sheet.layoutOptions);
    if (recommended) {
        sheet.recommendedRow = qsizetype(*recommended);
        const qsizetype column = sheet.layouts.ColumnOf(layout_column::kRecommended);
        sheet.layouts.rows[*sheet.recommendedRow].cells[column] = Cell::Text(u"推荐"_s);
    }
    sheet.adviceRule = AdviceRule(sheet.layoutOptions, recommended);
    if (sheet.layouts.markedRow >= 0) {
        const model::LayoutOption& own = sheet.layoutOptions[std::size_t(sheet.layouts.markedRow)];
        sheet.adviceNote =
            AdviceNote(own, recommended ? &sheet.layoutOptions[*recommended] : nullptr, diskTb,
                       disk, separator);
        sheet.riskAssumption = RiskAssumption(own, disk, separator);
    }
    const model::RecorderAssignment& own =
        assignment != nullptr
            ? *assignment
            : (chosen ? *chosen
                      : *(chosen = model::AssignRecorders(site, figures, site.fields.layoutIndex)));
    sheet.recorderTables = MakeRecorderTables(site, own, separator);
    sheet.settings = SettingsSheet(site, own);
    sheet.groupDays = own.groups;
    sheet.recordersFit = own.fits;
    sheet.recorders = sheet.recorderTables.count;
    sheet.recorderNote = sheet.recorderTables.notes.join(u"；"_s);
    sheet.countNote = CountNoteOf(site.fields);
    return sheet;
}

} // namespace sorvanta::report
