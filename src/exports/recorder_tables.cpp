/*
 * Turns a recorder assignment into the texts of the recorder and order tables, twice over: once
 * for display, with the given decimal separator and dashes for missing figures, and once for the
 * CSV, with a decimal point and empty cells. MakeRecorderTables fills each group's days first, so
 * they are there even when the assignment does not fit. It then either stops with dashes and one
 * problem note, or walks the runs of identical recorders, adds the order's rows and ends with
 * notes on how the count came about. The layout comparison rows sum up an assignment made for one
 * array layout.
 */
#include "exports/recorder_tables.h"

#include "exports/model_text.h"
#include "model/disk_count.h"
#include "model/layout_table.h"
#include "model/number_text.h"
#include "model/option_lists.h"
#include "model/recorder_rows.h"

#include <algorithm>

namespace sorvanta::exports {
namespace {

using namespace Qt::StringLiterals;

QString Decimals(double value, int decimals, std::string_view separator) {
    return FromModel(model::PatternTextDouble(value, decimals, separator));
}

// Without an array there is no usable capacity, so the cell is a dash rather than "0".
QString UsableText(double usableTb, bool hasArray, std::string_view separator) {
    if (!hasArray) {
        return Dash();
    }
    return FromModel(model::UpToThreeDecimals(usableTb, separator)) + u" ("_s +
           FromModel(model::TibText(usableTb, separator)) + u')';
}

// The figures of the CSV are written with a decimal point whatever the window's separator.
QString CsvDecimals(double value, int decimals) {
    return Decimals(value, decimals, model::kDefaultSeparator);
}

QString CsvTb(double tb) {
    return FromModel(model::UpToThreeDecimals(tb));
}

// Decimal TB as the binary TiB a recorder displays, two decimals, as TibText writes it.
QString CsvTib(double tb) {
    // Worked example: 4 TB is 4e12 bytes; divided by 2^40 that gives 3.638…, written "3.64".
    constexpr double kBytesPerTb = 1e12;
    constexpr double kBytesPerTib = 1099511627776.0;
    return CsvDecimals(tb * kBytesPerTb / kBytesPerTib, 2);
}

// The least days a run of recorders holds over its groups, if any.
std::optional<int> LeastDays(const model::AssignedRecorder& recorder) {
    // Shares without days are skipped; when no share has days the result stays empty.
    std::optional<int> least;
    for (const model::RecorderShare& share : recorder.shares) {
        if (share.days) {
            least = least ? std::min(*least, *share.days) : *share.days;
        }
    }
    return least;
}

QString LimitName(model::AssignmentProblem problem, model::BindingLimit binding) {
    // A problem named after a limit wins; any other problem falls back to the binding limit, and
    // when neither names one the name is empty.
    switch (problem) {
    case model::AssignmentProblem::Channels:
        return u"路数"_s;
    case model::AssignmentProblem::Bandwidth:
        return u"接入带宽"_s;
    case model::AssignmentProblem::Bays:
        return u"盘位"_s;
    default:
        break;
    }
    switch (binding) {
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

QString ProblemText(const model::SitePlan& site, const model::RecorderAssignment& assignment) {
    switch (assignment.problem) {
    case model::AssignmentProblem::DisksOverBays:
        return u"每台硬盘数超过录像机的盘位"_s;
    case model::AssignmentProblem::DisksTooFewForLayout:
        return u"每台硬盘数（除去热备盘）不够组成所选阵列"_s;
    case model::AssignmentProblem::ArrayTooLarge:
        return u"方案过大，单台录像机所需硬盘超过%1块，无法计算"_s.arg(
            qint64(model::kMostCountedDisks));
    case model::AssignmentProblem::TooManyRecorders:
        return u"%1台以内无法满足（受限于%2）"_s.arg(model::kMostRecorders)
            .arg(LimitName(assignment.problem, assignment.binding));
    default:
        break;
    }
    // The remaining problems, a limit exceeded, read differently when the user fixed the recorder
    // count: that count is named instead of the ceiling model::kMostRecorders.
    if (site.fields.recorderCount) {
        return u"%1台录像机无法满足：超出%2"_s.arg(*site.fields.recorderCount)
            .arg(LimitName(assignment.problem, assignment.binding));
    }
    return u"%1台以内无法满足（受限于%2）"_s.arg(model::kMostRecorders)
        .arg(LimitName(assignment.problem, assignment.binding));
}

// The limits the recorders were planned for, as an order names them.
QString LimitsText(const model::SitePlan& site, std::string_view separator) {
    QStringList parts;
    const model::RecorderLimits& limits = site.fields.recorder;
    if (limits.channels) {
        parts << u"%1路"_s.arg(*limits.channels);
    }
    if (limits.bandwidth) {
        parts << u"接入带宽%1 Mbit/s"_s.arg(
            FromModel(model::PlainTextDouble(*limits.bandwidth, separator)));
    }
    if (limits.bays) {
        parts << u"%1盘位"_s.arg(*limits.bays);
    }
    // With no limit set at all, the order says the recorders are unlimited rather than leaving the
    // note empty.
    return parts.isEmpty() ? u"路数、带宽和盘位不限"_s : parts.join(u"，"_s);
}

// The days a run of recorders holds, least to most over its groups.
QString DaysText(const model::AssignedRecorder& recorder, std::span<const model::GroupDays> groups,
                 bool* isShort) {
    std::optional<int> least;
    std::optional<int> most;
    *isShort = false;
    for (const model::RecorderShare& share : recorder.shares) {
        if (!share.days) {
            continue;
        }
        least = least ? std::min(*least, *share.days) : *share.days;
        most = most ? std::max(*most, *share.days) : *share.days;
        // Each share's group indexes `groups`, so `groups` must cover every group a share names; a
        // single share under its group's asked days marks the whole run short.
        if (*share.days < groups[std::size_t(share.group)].askedDays) {
            *isShort = true;
        }
    }
    if (!least) {
        return Dash();
    }
    // Shares holding 25 and 30 days read "25–30", followed by the short mark if any share fell
    // short; equal ends read as one number.
    QString text = *least == *most ? QString::number(*least)
                                   : QString::number(*least) + u'–' + QString::number(*most);
    return *isShort ? text + kShortMark.toString() : text;
}

} // namespace

RecorderTables MakeRecorderTables(const model::SitePlan& site,
                                  const model::RecorderAssignment& assignment,
                                  std::string_view separator) {
    RecorderTables tables;
    tables.recorderHeadings = {u"录像机"_s,       u"分配"_s,         u"路数"_s,
                               u"带宽(Mbit/s)"_s, u"所需容量(TB)"_s, u"阵列"_s,
                               u"可用容量(TB)"_s, u"使用率(%)"_s,    u"可存天数"_s};
    tables.orderHeadings = {u"项目"_s, u"数量"_s, u"说明"_s};
    tables.csvRecorderHeadings = {u"录像机"_s,    u"台数"_s,         u"分配"_s,
                                  u"路数"_s,      u"带宽(Mbit/s)"_s, u"所需容量(TB)"_s,
                                  u"阵列"_s,      u"可用容量(TB)"_s, u"可用容量(TiB)"_s,
                                  u"使用率(%)"_s, u"最少可存天数"_s};
    tables.csvOrderHeadings = {u"项目"_s, u"数量"_s, u"单位"_s, u"说明"_s};
    const bool hasDisks = site.fields.diskTb > 0;
    const int layout = site.fields.layoutIndex;

    // Group days come before the fits check, so a plan that cannot be assigned still shows each
    // group's days.
    for (const model::GroupDays& group : assignment.groups) {
        tables.groupDays << GroupDaysText(group);
        tables.csvGroupDays << group.days;
    }
    // No assignment: dashes for the count and the disks, the one problem note, and no recorder or
    // order rows.
    if (!assignment.fits) {
        tables.count = Dash();
        tables.totalDisks = Dash();
        tables.notes << ProblemText(site, assignment);
        return tables;
    }

    const auto& recorders = assignment.recorders;
    // Each merged row stands for a run of identical recorders and is taken from its first one;
    // recorderShort is kept row for row beside recorders.
    for (const model::RecorderRow& row : model::MergeRecorders(recorders)) {
        const model::AssignedRecorder& recorder = recorders[std::size_t(row.first)];
        // A recorder needs both a disk size and disks in its array before usable capacity, usage
        // and TiB mean anything.
        const bool hasArray = hasDisks && recorder.arrayDisks > 0;
        bool isShort = false;
        const QString days = DaysText(recorder, assignment.groups, &isShort);
        // Usage is required over usable, in percent: 6 TB of 8 TB reads 75.0.
        const QString usage =
            hasArray && recorder.usableTb > 0
                ? Decimals(100 * recorder.requiredTb / recorder.usableTb, 1, separator)
                : Dash();
        tables.recorders << QStringList{
            FromModel(model::RecorderLabel(row)),
            FromModel(model::ShareText(recorder, site.groups)),
            QString::number(recorder.channels),
            Decimals(recorder.bandwidth, 2, separator),
            FromModel(model::UpToThreeDecimals(recorder.requiredTb, separator)),
            FromModel(model::ArrayText(recorder, layout)),
            UsableText(recorder.usableTb, hasArray, separator),
            usage,
            days};
        tables.recorderShort << isShort;
        const std::optional<int> least = LeastDays(recorder);
        // Runs are numbered from one: a run with first 2 and count 3 reads "录像机3–5", and a single
        // recorder at 2 reads "录像机3".
        const QString label =
            u"录像机"_s + QString::number(row.first + 1) +
            (row.count > 1 ? u'–' + QString::number(row.first + row.count) : QString());
        // The CSV row leaves empty cells where the display row has dashes, and it gives the least
        // days alone, without the short mark.
        tables.csvRecorders << QStringList{
            label,
            QString::number(row.count),
            FromModel(model::ShareText(recorder, site.groups)),
            QString::number(recorder.channels),
            CsvDecimals(recorder.bandwidth, 2),
            CsvTb(recorder.requiredTb),
            FromModel(model::ArrayText(recorder, layout)),
            hasArray ? CsvTb(recorder.usableTb) : QString(),
            hasArray ? CsvTib(recorder.usableTb) : QString(),
            hasArray && recorder.usableTb > 0
                ? CsvDecimals(100 * recorder.requiredTb / recorder.usableTb, 1)
                : QString(),
            least ? QString::number(*least) : QString()};
    }

    const model::AssignmentTotals& totals = assignment.totals;
    tables.count = QString::number(totals.recorders);
    tables.order << QStringList{u"录像机"_s, u"%1 台"_s.arg(totals.recorders),
                                LimitsText(site, separator)};
    tables.csvOrder << QStringList{u"录像机"_s, QString::number(totals.recorders), u"台"_s,
                                   LimitsText(site, model::kDefaultSeparator)};
    // The disks row must be order's second, right after the recorders row, because the CSV's disks
    // row copies its note from order.at(1).
    if (hasDisks) {
        const QString disk = FromModel(model::PlanDiskSizeText(site.fields.diskTb, separator));
        tables.totalDisks = QString::number(totals.disks);
        tables.order << QStringList{u"硬盘 %1 TB"_s.arg(disk), u"%1 块"_s.arg(totals.disks),
                                    totals.hotSpares > 0 ? u"含热备盘%1块"_s.arg(totals.hotSpares)
                                                         : u"不含热备盘"_s};
        tables.order << QStringList{
            u"可用容量合计"_s,
            FromModel(model::UpToThreeDecimals(totals.usableTb, separator)) + u" TB"_s,
            FromModel(model::TibText(totals.usableTb, separator))};
        tables.csvOrder << QStringList{
            u"硬盘 %1 TB"_s.arg(FromModel(model::PlanDiskSizeText(site.fields.diskTb))),
            QString::number(totals.disks), u"块"_s, tables.order.at(1).at(2)};
        // Usable capacity gets two CSV rows, TB and TiB, so each figure is a plain number with its
        // unit in a column of its own.
        tables.csvOrder << QStringList{u"可用容量合计"_s, CsvTb(totals.usableTb), u"TB"_s, {}};
        tables.csvOrder << QStringList{u"可用容量合计"_s, CsvTib(totals.usableTb), u"TiB"_s,
                                       u"录像机显示的二进制容量"_s};
    } else {
        tables.totalDisks = Dash();
        tables.order << QStringList{u"硬盘"_s, Dash(), u"未填单盘容量，无法计算硬盘数"_s};
        // The CSV copies the explaining note from the disks row just appended and leaves its
        // quantity empty.
        tables.csvOrder << QStringList{u"硬盘"_s, {}, u"块"_s, tables.order.last().at(2)};
    }

    // Both counts are given only when no count was fixed, the lower bound is positive, and
    // whole-channel assignment needed more recorders than the bound; std::max keeps a negative
    // bound from turning huge in the size_t cast.
    if (assignment.recorders.size() > std::size_t(std::max(assignment.lowerBound, 0)) &&
        assignment.lowerBound > 0 && !site.fields.recorderCount) {
        tables.notes << u"按整路分配需%1台（平均分摊下限%2台）"_s.arg(totals.recorders)
                            .arg(assignment.lowerBound);
    } else if (site.fields.recorderCount) {
        tables.notes << u"按指定的%1台录像机分配"_s.arg(*site.fields.recorderCount);
    } else if (totals.recorders <= 1) {
        // Neither case above: a single recorder needs no reason, and with more recorders the note
        // names the limit that binds.
        tables.notes << u"一台即可"_s;
    } else {
        tables.notes << u"受限于"_s + LimitName(assignment.problem, assignment.binding);
    }
    if (site.fields.disksPerRecorder) {
        tables.notes << u"每台%1块硬盘（按现有硬件），可存天数按此计算"_s.arg(
            *site.fields.disksPerRecorder);
    }
    if (site.fields.reservePercent > 0) {
        tables.notes << u"每个阵列预留%1%的空间"_s.arg(site.fields.reservePercent);
    }
    // JBOD and RAID 0 layouts leave hot spares out of the count, and this note says why.
    if (assignment.sparesNotCounted) {
        tables.notes << u"跨区卷(JBOD)和条带集(RAID 0)没有冗余，不能使用热备盘，热备盘未计入"_s;
    }
    return tables;
}

QStringList LayoutComparisonCsvHeadings() {
    return {u"阵列布局"_s,     u"录像机(台)"_s,    u"硬盘(块)"_s,
            u"可用容量(TB)"_s, u"可用容量(TiB)"_s, u"每台可坏盘数"_s};
}

QStringList LayoutComparisonCsvRow(int layoutIndex, const model::SitePlan& site,
                                   const model::RecorderAssignment& assignment) {
    // The text row's name and the layout's own words, with the figures as numbers.
    QStringList row = LayoutComparisonRow(layoutIndex, site, assignment, model::kDefaultSeparator);
    // An unassignable layout keeps its name and leaves every figure empty, one cell per CSV
    // heading.
    if (!assignment.fits) {
        return {row.at(0), {}, {}, {}, {}, {}};
    }
    const model::AssignmentTotals& totals = assignment.totals;
    const bool hasDisks = site.fields.diskTb > 0;
    // The name and the words for disks that may fail come from the display row, built with the
    // default separator; the figures are written again as plain numbers.
    return {row.at(0),
            QString::number(totals.recorders),
            hasDisks ? QString::number(totals.disks) : QString(),
            hasDisks ? CsvTb(totals.usableTb) : QString(),
            hasDisks ? CsvTib(totals.usableTb) : QString(),
            row.at(4)};
}

QString GroupDaysText(const model::GroupDays& days) {
    if (!days.days) {
        return Dash();
    }
    // The short mark follows the count when IsShort holds for the group.
    return QString::number(*days.days) + (IsShort(days) ? kShortMark.toString() : QString());
}

QStringList LayoutComparisonHeadings() {
    return {u"阵列布局"_s, u"录像机(台)"_s, u"硬盘(块)"_s, u"可用容量(TB)"_s, u"每台可坏盘数"_s};
}

QStringList LayoutComparisonRow(int layoutIndex, const model::SitePlan& site,
                                const model::RecorderAssignment& assignment,
                                std::string_view separator) {
    const auto& texts = model::GetOptionList(model::ListId::Array).texts;
    // `layoutIndex` must be a valid position in both the array option list and the layout table
    // read below.
    const QString name = FromModel(texts.at(std::size_t(layoutIndex)));
    if (!assignment.fits) {
        return {name, Dash(), Dash(), Dash(), Dash()};
    }
    const model::AssignmentTotals& totals = assignment.totals;
    const bool hasDisks = site.fields.diskTb > 0;
    // The layout's own words for what its array survives ("每对1块" for the mirrors).
    static const std::vector<model::LayoutRow> kLayoutWords = model::CalculateLayoutTable(0, 0);
    // kLayoutWords is built once, on the first call, with zero capacities; only each layout's
    // may-fail words are read from it, at the same index as the name.
    return {name, QString::number(totals.recorders),
            hasDisks ? QString::number(totals.disks) : Dash(),
            UsableText(totals.usableTb, hasDisks, separator),
            FromModel(kLayoutWords.at(std::size_t(layoutIndex)).mayFail)};
}

} // namespace sorvanta::exports
