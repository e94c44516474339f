/*
 * Words a plan's analysis into the texts that PlanSummary holds. The first MakePlanSummary copies
 * the totals and builds one comparison row per analysed layout, marking the recommended one. It
 * adds advice and risk sentences only when the plan's own layout has a row. It then takes the
 * recorder tables, settings and group days from the analysis's own recorders. The second overload
 * runs the analysis first, on the caller's assignment when one is given, and hands the result to
 * the first; CountNoteOf picks one of four notes from two plan fields.
 */
#include "report/plan_summary.h"

#include "model/disk_count.h"
#include "model/layout_table.h"
#include "report/layout_advice_text.h"
#include "report/model_text.h"

#include <optional>

namespace sorvanta::report {

using namespace Qt::StringLiterals;

const QString& CountNote() {
    // Built on the first call and returned by reference; CountNoteOf returns this same note for
    // arrays sized to their cameras with spares asked.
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
    // With no disks per recorder set, the arrays are sized to their cameras; with it set, the days
    // follow from those disks instead.
    if (!fields.disksPerRecorder) {
        return spares ? CountNote() : u"每台录像机的阵列按其所录摄像头的所需容量足额配置。"_s;
    }
    return spares
               ? u"每台录像机的硬盘按每台硬盘数（现有硬件）计算，硬盘数含热备盘（跨区卷和条带集除外），可存天数以此为准。"_s
               : u"每台录像机的硬盘按每台硬盘数（现有硬件）计算，可存天数以此为准。"_s;
}

} // namespace

PlanSummary MakePlanSummary(const analysis::PlanAnalysis& analysis, const model::SitePlan& site,
                            std::string_view separator) {
    PlanSummary summary;
    summary.diskSize = FromModel(model::PlanDiskSizeText(site.fields.diskTb, separator));
    // A plan is its groups: without any, every total is nought.
    const model::FigureTexts texts = model::FormatFigures(analysis.total, separator);
    summary.totalCameras = QString::number(analysis.total.cameras);
    summary.bandwidth = FromModel(texts.bandwidth);
    summary.dayStorage = FromModel(texts.dayStorage);
    summary.requiredCapacity = FromModel(texts.required);

    const double diskTb = site.fields.diskTb;
    const model::DiskClass& disk = site.fields.disk;
    // The columns and every row take the same diskTb > 0 flag, so a row's cells always match its
    // headings.
    summary.layouts.columns = LayoutComparisonColumns(diskTb > 0);
    const std::optional<std::size_t> recommended = analysis.recommended;
    // Rows and layoutOptions grow in the same loop, so index i names the same layout in both.
    for (std::size_t at = 0; at < analysis.layouts.size(); ++at) {
        const analysis::LayoutFigures& row = analysis.layouts[at];
        summary.layouts.rows.append(
            LayoutComparisonRow({row, diskTb > 0, recommended == at, separator}));
        summary.layoutOptions.push_back(row.option);
    }
    if (analysis.ownRow) {
        summary.layouts.markedRow = int(*analysis.ownRow);
    }
    if (recommended) {
        summary.recommendedRow = qsizetype(*recommended);
    }
    // Called even without a recommendation, since the rule's words then say why none passes.
    summary.adviceRule = AdviceRule(analysis.layouts, recommended);
    if (analysis.ownRow) {
        const analysis::LayoutFigures& own = analysis.layouts[*analysis.ownRow];
        summary.adviceNote = AdviceNote(
            own, recommended ? &analysis.layouts[*recommended] : nullptr, diskTb, disk, separator);
        summary.riskAssumption = RiskAssumption(own.option, disk, separator);
    }
    const analysis::OwnRecorders& own = analysis.own;
    summary.recorderTables = MakeRecorderTables(site, own, separator);
    summary.settings = SettingsSheet(site, own.assignment);
    summary.groupDays = own.assignment.groups;
    summary.recordersFit = own.assignment.fits;
    // Read from recorderTables, so it must follow the MakeRecorderTables call above.
    summary.recorders = summary.recorderTables.count;
    summary.recorderNote = summary.recorderTables.notes.join(u"；"_s);
    summary.countNote = CountNoteOf(site.fields);
    return summary;
}

PlanSummary MakePlanSummary(const model::SitePlan& site,
                            std::span<const model::GroupFigures> figures,
                            std::string_view separator,
                            const model::RecorderAssignment* assignment) {
    return MakePlanSummary(assignment != nullptr ? analysis::Analyse(site, figures, *assignment)
                                                 : analysis::Analyse(site, figures),
                           site, separator);
}

} // namespace sorvanta::report
