/*
 * Turns the analysis of each array layout into an installer's sentences: a short layout name, the
 * rule a layout is recommended by with each failing layout's reason, a note on why the plan's own
 * layout breaks that rule, and that layout's figures as an assumption. ReasonOf and AdviceNote
 * both branch on the layout's verdict and read its worst array. The advice texts floor their
 * figures to whole numbers through About, while RiskAssumption keeps one decimal. Each text is
 * empty where there is nothing to say.
 */
#include "report/layout_advice_text.h"

#include "model/disk_count.h"
#include "model/layout_table.h"
#include "model/number_text.h"
#include "report/model_text.h"

#include <QStringList>
#include <array>
#include <cmath>

namespace sorvanta::report {
namespace {

using namespace Qt::StringLiterals;

// In the order of the layouts' list.
constexpr std::array<QStringView, model::kLayoutCount> kShortNames = {
    u"JBOD", u"RAID0", u"RAID1", u"RAID5", u"RAID10", u"RAID6"};

// An installer speaks of whole hours and percent, and a figure said "about" never claims
// more than it reaches.
QString About(double value) {
    // Floors before the cast, so a risk of 96.7 reads "96" and 22.99 hours reads "22", never
    // rounded up.
    return QString::number(static_cast<long long>(std::floor(value)));
}

QString OneDecimal(double value, std::string_view separator) {
    return FromModel(model::PatternTextDouble(value, 1, separator));
}

QString RiskTooHighWords(const model::ArrayRisk& worst) {
    return u"重建读错风险约%1%"_s.arg(About(worst.rebuildRiskPercent.value_or(0)));
}

// Why a layout that survives a failed disk is not recommended; empty for one that loses its
// footage, whose cells say so already, or one without figures.
QString ReasonOf(const analysis::LayoutFigures& layout) {
    const model::LayoutOption& option = layout.option;
    // Only the three verdicts that name a broken limit give a reason; a layout that passes, has no
    // arrays or loses footage falls through to the empty text.
    switch (layout.verdict) {
    case model::LayoutVerdict::NoFit:
        return ShortLayoutName(option) + u"无法满足录像机限制"_s;
    case model::LayoutVerdict::RiskTooHigh:
        return ShortLayoutName(option) + RiskTooHighWords(*option.worst);
    case model::LayoutVerdict::OverWorkload:
        return ShortLayoutName(option) + u"每盘年写入超出负载"_s;
    case model::LayoutVerdict::Passes:
    case model::LayoutVerdict::NoArrays:
    case model::LayoutVerdict::LosesFootage:
        break;
    }
    return {};
}

} // namespace

QString ShortLayoutName(const model::LayoutOption& option) {
    if (option.layoutIndex < 0 || option.layoutIndex >= model::kLayoutCount) {
        return {};
    }
    const QString name = kShortNames[std::size_t(option.layoutIndex)].toString();
    // The spare-less form adds a full-width bracketed suffix, as "RAID6（无热备）".
    return option.withoutSpares ? name + u"（无热备）"_s : name;
}

QString AdviceRule(std::span<const analysis::LayoutFigures> layouts,
                   std::optional<std::size_t> recommended) {
    // Where no layout carries a worst array, nothing was judged and the whole rule is left out.
    bool judged = false;
    for (const analysis::LayoutFigures& layout : layouts) {
        judged = judged || layout.option.worst.has_value();
    }
    if (!judged) {
        return {};
    }
    QString rule =
        u"推荐规则（按规格书的最坏情况）：能承受坏盘、重建读错风险低于%1%、每盘年写入不超出负载的布局中，采购硬盘最少者。"_s
            .arg(model::kMostRebuildRiskPercent);
    // With a recommendation the rule alone is said; reasons are gathered only when no layout keeps
    // it.
    if (recommended) {
        return rule;
    }
    QStringList reasons;
    for (const analysis::LayoutFigures& layout : layouts) {
        const QString reason = ReasonOf(layout);
        if (!reason.isEmpty()) {
            reasons << reason;
        }
    }
    if (reasons.isEmpty()) {
        return rule + u"没有布局满足推荐规则。"_s;
    }
    // With reasons A and B the text ends "没有布局满足推荐规则：A；B。".
    return rule + u"没有布局满足推荐规则："_s + reasons.join(u"；"_s) + u"。"_s;
}

QString AdviceNote(const analysis::LayoutFigures& layout,
                   const analysis::LayoutFigures* recommended, double diskTb,
                   const model::DiskClass& disk, std::string_view separator) {
    const model::LayoutVerdict verdict = layout.verdict;
    const model::LayoutOption& own = layout.option;
    // A layout that passes needs no note, and one that does not fit or has no arrays gets none
    // here.
    if (verdict == model::LayoutVerdict::Passes || verdict == model::LayoutVerdict::NoFit ||
        verdict == model::LayoutVerdict::NoArrays) {
        return {};
    }
    const model::ArrayRisk& worst = *own.worst;
    QStringList parts{u"%1 使用%2 TB硬盘"_s.arg(
        ShortLayoutName(own), FromModel(model::PlanDiskSizeText(diskTb, separator)))};
    // Losing footage outranks the rebuild figures, so such a layout's hours and risk are not said.
    if (worst.losesFootage) {
        parts << u"坏盘即丢失录像"_s;
    } else if (verdict == model::LayoutVerdict::RiskTooHigh) {
        parts << u"重建约%1小时"_s.arg(About(worst.rebuildHours.value_or(0)))
              << RiskTooHighWords(worst);
    }
    // Checked on the array's own flag rather than the verdict, so a layout that is too risky and
    // also over its workload gets both clauses.
    if (worst.overWorkload) {
        parts << u"每盘年写入约%1 TB，超出硬盘负载%2 TB/年"_s.arg(
            OneDecimal(worst.writeTbPerDiskYear, separator),
            FromModel(model::PlainTextDouble(disk.workloadTbYear, separator)));
    }
    if (recommended != nullptr) {
        parts << u"建议"_s + ShortLayoutName(recommended->option);
    }
    return parts.join(u"，"_s);
}

QString RiskAssumption(const model::LayoutOption& own, const model::DiskClass& disk,
                       std::string_view separator) {
    if (!own.worst) {
        return {};
    }
    const model::ArrayRisk& worst = *own.worst;
    QStringList parts;
    if (worst.losesFootage) {
        parts << u"坏盘即丢失录像"_s;
    } else {
        parts << u"重建约%1小时"_s.arg(OneDecimal(worst.rebuildHours.value_or(0), separator));
        // Where a second-failure figure exists, the rebuild risk is given as 0% with that figure
        // in brackets after it.
        if (worst.secondFailureRiskPercent) {
            parts.back() += u"，重建读错风险0%（再坏一块时约%1%）"_s.arg(
                OneDecimal(*worst.secondFailureRiskPercent, separator));
        } else {
            parts.back() += u"，重建读错风险约%1%"_s.arg(
                OneDecimal(worst.rebuildRiskPercent.value_or(0), separator));
        }
    }
    // The workload clause is always said, with "，超出负载" inside the bracket only where the array
    // exceeds it.
    parts << u"每盘年写入约%1 TB（负载%2 TB/年%3）"_s.arg(
        OneDecimal(worst.writeTbPerDiskYear, separator),
        FromModel(model::PlainTextDouble(disk.workloadTbYear, separator)),
        worst.overWorkload ? u"，超出负载"_s : QString());
    return u"所选布局%1："_s.arg(ShortLayoutName(own)) + parts.join(u"，"_s) + u"。"_s;
}

} // namespace sorvanta::report
