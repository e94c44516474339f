#include "report/recorder_tables.h"

#include "model/array_capacity.h"
#include "model/disk_count.h"
#include "model/layout_table.h"
#include "model/number_text.h"
#include "model/option_lists.h"
#include "model/recorder_rows.h"
#include "report/field_name.h"
#include "report/model_text.h"
#include "report/risk_cells.h"

#include <algorithm>
#include <numeric>

namespace sorvanta::report {
namespace {

using namespace Qt::StringLiterals;

// What a row of the order list says, by its columns. A plan without prices has no 型号, 单价
// or 金额: its order list reads as it did before plans had prices.
struct OrderLine {
    Cell item;
    Cell model = Cell::Blank();
    Cell quantity = Cell::Blank();
    Cell unit = Cell::Blank();
    Cell price = Cell::Blank();
    Cell amount = Cell::Blank();
    Cell note = Cell::Blank();
};

Row OrderRow(const OrderLine& line, bool priced, unsigned views = kEverywhere,
             MoneySum money = MoneySum::None) {
    Row row;
    row.cells = priced ? QList{line.item,  line.model,  line.quantity, line.unit,
                               line.price, line.amount, line.note}
                       : QList{line.item, line.quantity, line.unit, line.note};
    row.views = views;
    row.money = money;
    return row;
}

QList<Column> OrderColumns(bool priced) {
    namespace o = order_column;
    QList<Column> columns{{o::kItem.toString(), u"项目"_s}};
    if (priced) {
        columns << Column{o::kModel.toString(), u"型号"_s};
    }
    columns << Column{o::kQuantity.toString(), u"数量"_s}
            << Column{o::kUnit.toString(), u"单位"_s, kSheets};
    if (priced) {
        columns << Column{o::kPrice.toString(), u"单价(元)"_s}
                << Column{o::kAmount.toString(), u"金额(元)"_s};
    }
    columns << Column{o::kNote.toString(), u"说明"_s};
    return columns;
}

// Yuan with their fen, as a number a sheet adds up.
Cell Money(std::int64_t fen) {
    return Cell::Figure(double(fen) / 100, Decimals::Two);
}

// A line without a price leaves its price and amount empty: nothing to add up.
Cell MoneyOr(const std::optional<std::int64_t>& fen) {
    return fen ? Money(*fen) : Cell::Blank();
}

void PriceLine(OrderLine& line, const model::QuoteLine& quoted) {
    line.model = quoted.model.empty() ? Cell::Blank() : Cell::Text(FromModel(quoted.model));
    line.price = MoneyOr(quoted.priceFen);
    line.amount = MoneyOr(quoted.amountFen);
}

// Why a quote past the most it prices shows no sums: "…合计超过9,999,999,999.99元…".
QString TooLargeText() {
    QString yuan = QString::number(model::kMostQuoteFen / 100);
    for (qsizetype at = yuan.size() - 3; at > 0; at -= 3) {
        yuan.insert(at, u',');
    }
    return u"金额超出可计算范围：合计超过%1.%2元，请检查数量与单价。"_s.arg(yuan).arg(
        model::kMostQuoteFen % 100, 2, 10, QChar(u'0'));
}

// The installer's lines, then the sums: 小计, 税额 at the list's rate, 合计. A quote past the
// most it prices has no figure in its sums, and its 合计 says why.
QList<Row> QuoteRows(const model::Quote& quote, const model::PriceList& prices,
                     std::string_view separator) {
    QList<Row> rows;
    for (std::size_t i = 0; i < quote.lines.size() && i < prices.lines.size(); ++i) {
        const model::QuoteLine& quoted = quote.lines[i];
        const QString unit = FromModel(quoted.unit);
        OrderLine line{Cell::Text(FromModel(quoted.item))};
        PriceLine(line, quoted);
        line.quantity = Cell::Whole(quoted.quantity, unit);
        line.unit = Cell::Text(unit);
        line.note = Cell::Text(FromModel(std::string(model::BasisName(prices.lines[i].per))));
        rows << OrderRow(line, true);
    }
    const auto sum = [&quote](std::int64_t fen) {
        return quote.tooLarge ? Cell::NoFigure() : Money(fen);
    };
    Cell totalNote = quote.missingPrices ? Cell::Text(u"未含无单价的项目"_s) : Cell::Blank();
    if (quote.tooLarge) {
        totalNote = Cell::Text(TooLargeText());
    }
    rows << OrderRow({.item = Cell::Text(u"小计"_s), .amount = sum(quote.subtotalFen)}, true,
                     kEverywhere, MoneySum::Subtotal);
    rows << OrderRow({.item = Cell::Text(u"税额"_s),
                      .amount = sum(quote.taxFen),
                      .note = Cell::Text(u"税率%1%"_s.arg(
                          FromModel(model::PlainTextDouble(quote.taxPercent, separator))))},
                     true, kEverywhere, MoneySum::Tax);
    rows << OrderRow(
        {.item = Cell::Text(u"合计"_s), .amount = sum(quote.totalFen), .note = totalNote}, true,
        kEverywhere, MoneySum::Total);
    return rows;
}

constexpr QStringView kQuotaWords = u"按通道设置录像配额(GiB/路)";
// A layout without redundancy, which no spare can rebuild onto.
constexpr QStringView kSparesNotCounted = u"热备盘未计入";

// The least days a run of recorders holds over its groups, if any.
std::optional<int> LeastDays(const model::AssignedRecorder& recorder) {
    std::optional<int> least;
    for (const model::RecorderShare& share : recorder.shares) {
        if (share.days) {
            least = least ? std::min(*least, *share.days) : *share.days;
        }
    }
    return least;
}

// The limit an assignment breaks, or the one that decides the count.
model::BindingLimit LimitOf(const model::RecorderAssignment& assignment) {
    return assignment.problem == model::AssignmentProblem::OverLimit ? assignment.over
                                                                     : assignment.binding;
}

QString ProblemText(const model::SitePlan& site, const model::RecorderAssignment& assignment) {
    switch (assignment.problem) {
    case model::AssignmentProblem::CountBelowPlaces:
        return u"%1台录像机不够：按位置至少需%2台"_s.arg(site.fields.recorderCount.value_or(0))
            .arg(assignment.lowerBound);
    case model::AssignmentProblem::DisksOverBays:
        return u"每台硬盘数超过录像机的盘位"_s;
    case model::AssignmentProblem::DisksTooFewForLayout:
        return u"每台硬盘数（除去热备盘）不够组成所选阵列"_s;
    case model::AssignmentProblem::SparesFillBays: {
        const int bays = site.fields.recorder.bays.value_or(0);
        const int spares = site.fields.recorder.hotSpares;
        if (spares >= bays) {
            return u"热备盘数不少于盘位（热备盘%1块，盘位%2个），请减少热备盘"_s.arg(spares).arg(
                bays);
        }
        return u"盘位（%1个）除去热备盘（%2块）只剩%3个，不够组成所选阵列（至少%4块），请减少热备盘"_s
            .arg(bays)
            .arg(spares)
            .arg(bays - spares)
            .arg(model::LeastArrayDisks(site.fields.layoutIndex));
    }
    case model::AssignmentProblem::ArrayTooLarge:
        return u"方案过大，单台录像机所需硬盘超过%1块，无法计算"_s.arg(
            qint64(model::kMostCountedDisks));
    case model::AssignmentProblem::TooManyRecorders:
        return u"%1台以内无法满足（受限于%2）"_s.arg(model::kMostRecorders)
            .arg(LimitName(LimitOf(assignment)));
    default:
        break;
    }
    if (site.fields.recorderCount) {
        return u"%1台录像机无法满足：超出%2"_s.arg(*site.fields.recorderCount)
            .arg(LimitName(LimitOf(assignment)));
    }
    return u"%1台以内无法满足（受限于%2）"_s.arg(model::kMostRecorders)
        .arg(LimitName(LimitOf(assignment)));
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
    return parts.isEmpty() ? u"路数、带宽和盘位不限"_s : parts.join(u"，"_s);
}

// A group's name as the plan gives it; none for a group the plan does not hold.
QString GroupName(const model::SitePlan& site, int group) {
    return group >= 0 && std::size_t(group) < site.groups.size()
               ? FromModel(site.groups[std::size_t(group)].name)
               : QString();
}

// "30天", or with the sub-stream kept for its own days "30天/子码流90天"; streams that roll over
// together are kept alike and read as one figure.
QString StreamDays(int days, std::optional<int> subDays) {
    const QString text = u"%1天"_s.arg(days);
    return subDays ? text + u"/子码流%1天"_s.arg(*subDays) : text;
}

// "半球 30天" or "门卫 69天 不足", "半球 30天/子码流90天"; the days alone for a group without a
// name.
QString NamedDays(const QString& name, const QString& days, bool isShort) {
    const QString text = days + (isShort ? u" 不足"_s : QString());
    return name.isEmpty() ? text : name + u' ' + text;
}

// Whether a share's cameras are kept fewer days than asked, of either stream.
bool ShareIsShort(const model::RecorderShare& share, std::span<const model::GroupDays> groups) {
    if (!share.days || std::size_t(share.group) >= groups.size()) {
        return false;
    }
    const model::GroupDays& asked = groups[std::size_t(share.group)];
    return *share.days < asked.askedDays ||
           (share.subDays && asked.askedSubDays && *share.subDays < *asked.askedSubDays);
}

// The days a run of recorders holds of each of its groups: "半球 30天，门卫 90天"; one figure,
// "30天", where its groups all keep the same days and none falls short, since the 分配
// beside it names them already. A group's sub-stream adds its own days: "30天/子码流90天".
QString DaysText(const model::SitePlan& site, const model::AssignedRecorder& recorder,
                 std::span<const model::GroupDays> groups, bool* isShort) {
    QStringList parts;
    std::optional<QString> same;
    bool differ = false;
    *isShort = false;
    for (const model::RecorderShare& share : recorder.shares) {
        if (!share.days) {
            continue;
        }
        const bool short_ = ShareIsShort(share, groups);
        const QString days = StreamDays(*share.days, share.subDays);
        *isShort = *isShort || short_;
        differ = differ || (same && *same != days);
        same = days;
        parts << NamedDays(GroupName(site, share.group), days, short_);
    }
    if (parts.isEmpty()) {
        return Dash();
    }
    return differ || *isShort ? parts.join(u"，"_s) : *same;
}

// What each channel of each group is set to fill, in the GiB the recorder counts, for a
// recorder that keeps its groups' days only with quotas on its channels: "半球 1200", with a
// sub-stream kept apart "半球 1200/子码流387"; empty for one that needs none.
QString QuotaText(const model::SitePlan& site, const model::AssignedRecorder& recorder) {
    if (!recorder.needsQuotas) {
        return {};
    }
    QStringList parts;
    for (const model::RecorderShare& share : recorder.shares) {
        if (!share.quotaGib) {
            continue;
        }
        QString figure = QString::number(*share.quotaGib);
        if (share.subQuotaGib) {
            figure += u"/子码流%1"_s.arg(*share.subQuotaGib);
        }
        const QString name = GroupName(site, share.group);
        parts << (name.isEmpty() ? figure : name + u' ' + figure);
    }
    return parts.isEmpty() ? QString() : kQuotaWords.toString() + u'：' + parts.join(u"，"_s);
}

// A site has places when a group names one, or its recorders stand in more than one.
bool HasPlaces(const model::RecorderAssignment& assignment) {
    return assignment.places.size() > 1 ||
           std::any_of(assignment.places.begin(), assignment.places.end(),
                       [](const model::AssignedPlace& place) { return !place.location.empty(); });
}

QString PlaceName(const model::RecorderAssignment& assignment, int place) {
    if (place < 0 || std::size_t(place) >= assignment.places.size()) {
        return {};
    }
    const std::string& location = assignment.places[std::size_t(place)].location;
    return location.empty() ? u"未填位置"_s : FromModel(location);
}

// "现有硬件不足：门卫室 可存69天，要求90天"; empty when every group keeps its days.
QString ShortageText(const model::SitePlan& site, const model::RecorderAssignment& assignment) {
    QStringList parts;
    for (std::size_t group = 0; group < assignment.groups.size(); ++group) {
        const model::GroupDays& days = assignment.groups[group];
        if (days.days && *days.days < days.askedDays) {
            parts << u"%1 可存%2天，要求%3天"_s.arg(GroupName(site, int(group)))
                         .arg(*days.days)
                         .arg(days.askedDays);
        }
        if (days.subDays && days.askedSubDays && *days.subDays < *days.askedSubDays) {
            parts << u"%1 子码流可存%2天，要求%3天"_s.arg(GroupName(site, int(group)))
                         .arg(*days.subDays)
                         .arg(*days.askedSubDays);
        }
    }
    return parts.isEmpty() ? QString() : u"现有硬件不足："_s + parts.join(u"；"_s);
}

} // namespace

QString LimitName(model::BindingLimit limit) {
    // A limit's words are those of the plan's field that sets it.
    switch (limit) {
    case model::BindingLimit::Channels:
        return FieldName(model::PlanFieldId::Channels);
    case model::BindingLimit::Bandwidth:
        return FieldName(model::PlanFieldId::Bandwidth);
    case model::BindingLimit::Bays:
        return FieldName(model::PlanFieldId::Bays);
    case model::BindingLimit::None:
        break;
    }
    return QString();
}

RecorderTables MakeRecorderTables(const model::SitePlan& site,
                                  const model::RecorderAssignment& assignment,
                                  std::string_view separator) {
    namespace r = recorder_column;
    namespace o = order_column;
    RecorderTables tables;
    // Without a disk size there are no arrays to lose a disk: their columns are shown nowhere.
    const bool hasDisks = site.fields.diskTb > 0;
    const unsigned riskViews = hasDisks ? unsigned(kEverywhere) : 0u;
    tables.recorders.columns = {
        {r::kLocation.toString(), u"位置"_s},
        {r::kRecorder.toString(), u"录像机"_s, kWindow | kWorkbook},
        {r::kRange.toString(), u"录像机"_s, kCsv},
        {r::kCount.toString(), u"台数"_s, kSheets},
        {r::kShare.toString(), u"分配"_s},
        {r::kChannels.toString(), u"路数"_s},
        {r::kBandwidth.toString(), u"带宽(Mbit/s)"_s},
        {r::kRequired.toString(), u"所需容量(TB)"_s},
        {r::kArray.toString(), u"阵列"_s},
        {r::kUsable.toString(), u"可用容量(TB)"_s},
        {r::kUsableTib.toString(), u"可用容量(TiB)"_s, kSheets},
        {r::kUsage.toString(), u"使用率(%)"_s},
        {r::kDays.toString(), u"可存天数"_s},
        {r::kLeastDays.toString(), u"最少可存天数"_s, kCsv},
        {r::kLeastDays.toString() + u"InWorkbook"_s, u"可存天数(最少)"_s, kWorkbook},
        {r::kQuota.toString(), u"录像配额(GiB/路)"_s},
        {r::kRebuildHours.toString(), u"重建时间(小时)"_s, riskViews},
        {r::kRebuildRisk.toString(), u"重建读错风险(%)"_s, riskViews},
        {r::kWritePerDisk.toString(), u"每盘年写入(TB)"_s, riskViews},
    };
    const bool priced = !site.fields.prices.Empty();
    tables.order.columns = OrderColumns(priced);
    const int layout = site.fields.layoutIndex;

    if (!assignment.fits) {
        tables.count = Dash();
        tables.totalDisks = Dash();
        tables.notes << ProblemText(site, assignment);
        tables.order.rows << OrderRow({.item = Cell::Text(u"录像机"_s),
                                       .quantity = Cell::NoFigure(),
                                       .unit = Cell::Text(u"台"_s),
                                       .note = Cell::Text(tables.notes.first())},
                                      priced, kWorkbook);
        return tables;
    }

    const bool hasPlaces = HasPlaces(assignment);
    const auto& recorders = assignment.recorders;
    for (const model::RecorderRow& row : model::MergeRecorders(recorders)) {
        const model::AssignedRecorder& recorder = recorders[std::size_t(row.first)];
        const bool hasArray = hasDisks && recorder.arrayDisks > 0;
        bool isShort = false;
        Cell days = Cell::Text(DaysText(site, recorder, assignment.groups, &isShort));
        days.isShort = isShort;
        const std::optional<int> least = LeastDays(recorder);
        Cell leastDays = least ? Cell::Whole(*least) : Cell::NoFigure();
        // Marked short only where a group held that few days asked for more, so that the
        // figure never reads short beside a group's days that are not.
        for (const model::RecorderShare& share : recorder.shares) {
            leastDays.isShort =
                leastDays.isShort ||
                (share.days && share.days == least &&
                 std::size_t(share.group) < assignment.groups.size() &&
                 *share.days < assignment.groups[std::size_t(share.group)].askedDays);
        }
        Cell usable =
            hasArray ? Cell::Figure(recorder.usableTb, Decimals::UpToThree) : Cell::NoFigure();
        usable.withTib = true;
        const int number = row.number > 0 ? row.number : row.first + 1;
        const QString range =
            u"录像机"_s + QString::number(number) +
            (row.count > 1 ? u'–' + QString::number(number + row.count - 1) : QString());
        const QString quota = QuotaText(site, recorder);
        const RiskCells risk = RiskCellsOf(
            hasArray ? std::optional(model::RiskOf(layout, recorder.arrayDisks, site.fields.diskTb,
                                                   recorder.writtenTbYear, site.fields.disk))
                     : std::nullopt,
            separator);
        tables.recorders.rows << Row{{
            hasPlaces ? Cell::Text(PlaceName(assignment, recorder.place)) : Cell::Blank(),
            Cell::Text(FromModel(model::RecorderLabel(row))),
            Cell::Text(range),
            Cell::Whole(row.count),
            Cell::Text(FromModel(model::ShareText(recorder, site.groups))),
            Cell::Whole(recorder.channels),
            Cell::Figure(recorder.bandwidth, Decimals::Two),
            Cell::Figure(recorder.requiredTb, Decimals::UpToThree),
            Cell::Text(FromModel(model::ArrayText(recorder, layout))),
            usable,
            hasArray ? Cell::Figure(recorder.usableTb, Decimals::Tib) : Cell::NoFigure(),
            hasArray && recorder.usableTb > 0
                ? Cell::Figure(100 * recorder.requiredTb / recorder.usableTb, Decimals::One)
                : Cell::NoFigure(),
            days,
            leastDays,
            leastDays,
            quota.isEmpty() ? Cell::Blank() : Cell::Text(quota),
            risk.rebuildHours,
            risk.rebuildRisk,
            risk.writePerDisk,
        }};
    }

    const model::AssignmentTotals& totals = assignment.totals;
    tables.count = QString::number(totals.recorders);
    tables.shortage = ShortageText(site, assignment);
    // Each place's part of the order in words alone, so that a sheet adding up the
    // quantities counts the totals below once.
    if (hasPlaces) {
        for (std::size_t place = 0; place < assignment.places.size(); ++place) {
            const model::AssignedPlace& at = assignment.places[place];
            const QString name = PlaceName(assignment, int(place));
            QString text = u"%1：录像机 %2 台"_s.arg(name).arg(at.recorders);
            if (hasDisks) {
                text += u"，硬盘 %1 块"_s.arg(qint64(at.disks));
            }
            tables.order.rows << OrderRow({.item = Cell::Text(name), .note = Cell::Text(text)},
                                          priced);
        }
    }
    if (priced) {
        const int cameras = std::accumulate(recorders.begin(), recorders.end(), 0,
                                            [](int sum, const model::AssignedRecorder& recorder) {
                                                return sum + recorder.channels;
                                            });
        tables.quote =
            model::MakeQuote(site.fields, {.cameras = cameras,
                                           .recorders = totals.recorders,
                                           .disks = hasDisks ? totals.disks : std::int64_t(0)});
    }
    OrderLine recorderLine{.item = Cell::Text(u"录像机"_s),
                           .quantity = Cell::Whole(totals.recorders, u"台"_s),
                           .unit = Cell::Text(u"台"_s),
                           .note = Cell::Text(LimitsText(site, separator))};
    if (tables.quote) {
        PriceLine(recorderLine, tables.quote->recorders);
        if (!tables.quote->recordersExceed.empty()) {
            // A kind that cannot hold the plan as drawn is not priced, and the order says why.
            QStringList beyond;
            for (const model::BindingLimit limit : tables.quote->recordersExceed) {
                beyond << LimitName(limit);
            }
            recorderLine.note = Cell::Text(
                u"%1；%2超出型号%3，未计价"_s.arg(LimitsText(site, separator), beyond.join(u'、'),
                                                  FromModel(site.fields.recorderModel)));
        }
    }
    tables.order.rows << OrderRow(recorderLine, priced);
    std::optional<Row> capacity;
    if (hasDisks) {
        const QString disk = FromModel(model::PlanDiskSizeText(site.fields.diskTb, separator));
        tables.totalDisks = QString::number(totals.disks);
        tables.hotSpares = totals.hotSpares;
        // Spares are said here alone, in the words the notes use where the layout takes none.
        QString spares = u"不含热备盘"_s;
        if (totals.hotSpares > 0) {
            spares = u"含热备盘%1块"_s.arg(totals.hotSpares);
        } else if (assignment.sparesNotCounted) {
            spares = kSparesNotCounted.toString();
        }
        OrderLine diskLine{.item = Cell::Text(u"硬盘 %1 TB"_s.arg(disk)),
                           .quantity = Cell::Whole(totals.disks, u"块"_s),
                           .unit = Cell::Text(u"块"_s),
                           .note = Cell::Text(spares)};
        if (tables.quote && tables.quote->disks) {
            PriceLine(diskLine, *tables.quote->disks);
        }
        tables.order.rows << OrderRow(diskLine, priced);
        // One row in every view: the TB a sheet adds up, and beside it the TiB a recorder
        // displays, which would read as a second capacity in a column of its own.
        capacity =
            OrderRow({.item = Cell::Text(u"可用容量合计"_s),
                      .quantity = Cell::Figure(totals.usableTb, Decimals::UpToThree, u"TB"_s),
                      .unit = Cell::Text(u"TB"_s),
                      .note = Cell::Text(FromModel(model::TibText(totals.usableTb, separator)) +
                                         u"（录像机显示的二进制容量）"_s)},
                     priced);
    } else {
        tables.totalDisks = Dash();
        tables.order.rows << OrderRow({.item = Cell::Text(u"硬盘"_s),
                                       .quantity = Cell::NoFigure(),
                                       .unit = Cell::Text(u"块"_s),
                                       .note = Cell::Text(u"未填单盘容量，无法计算硬盘数"_s)},
                                      priced);
    }
    // Priced, the lines to pay for stay together above their sums; the capacity follows.
    if (capacity && !tables.quote) {
        tables.order.rows << *capacity;
    }
    if (tables.quote) {
        tables.order.rows << QuoteRows(*tables.quote, site.fields.prices, separator);
    }
    if (capacity && tables.quote) {
        tables.order.rows << *capacity;
    }

    // What keeping the places and the days apart costs, beside the site as one; else what
    // whole cameras cost beside an even split.
    const int counted = totals.recorders;
    const bool placesCost = hasPlaces && assignment.siteBound > 0 && counted > assignment.siteBound;
    const bool daysCost =
        site.fields.separateDays && assignment.placeBound > 0 && counted > assignment.placeBound;
    if (site.fields.recorderCount) {
        tables.notes << u"按指定的%1台录像机分配"_s.arg(*site.fields.recorderCount);
    } else if (placesCost || daysCost) {
        if (placesCost) {
            tables.notes << u"按位置分配需%1台（不分位置下限%2台）"_s.arg(counted).arg(
                assignment.siteBound);
        }
        if (daysCost) {
            tables.notes << u"按存储天数分开需%1台（不分开下限%2台）"_s.arg(counted).arg(
                assignment.placeBound);
        }
    } else if (assignment.lowerBound > 0 &&
               assignment.recorders.size() > std::size_t(assignment.lowerBound)) {
        tables.notes << u"按整路分配需%1台（平均分摊下限%2台）"_s.arg(counted).arg(
            assignment.lowerBound);
    } else if (counted <= 1) {
        tables.notes << u"一台即可"_s;
    } else {
        tables.notes << u"受限于"_s + LimitName(LimitOf(assignment));
    }
    if (site.fields.disksPerRecorder) {
        tables.notes << u"每台%1块硬盘（按现有硬件），可存天数按此计算"_s.arg(
            *site.fields.disksPerRecorder);
    }
    if (site.fields.reservePercent > 0) {
        tables.notes << u"每个阵列预留%1%的空间"_s.arg(site.fields.reservePercent);
    }
    if (assignment.sparesNotCounted) {
        tables.notes << u"跨区卷(JBOD)和条带集(RAID 0)没有冗余，不能使用热备盘，"_s +
                            kSparesNotCounted;
    }
    return tables;
}

QList<Column> LayoutComparisonColumns(bool hasDisks) {
    namespace l = layout_column;
    const unsigned riskViews = hasDisks ? unsigned(kEverywhere) : 0u;
    return {
        {l::kLayout.toString(), u"阵列布局"_s},
        {l::kRecorders.toString(), u"录像机(台)"_s},
        {l::kDisks.toString(), u"硬盘(块)"_s},
        {l::kUsable.toString(), u"可用容量(TB)"_s},
        {l::kUsableTib.toString(), u"可用容量(TiB)"_s, kSheets},
        {l::kMayFail.toString(), u"每台可坏盘数"_s},
        {l::kRebuildHours.toString(), u"重建时间(小时)"_s, riskViews},
        {l::kRebuildRisk.toString(), u"重建读错风险(%)"_s, riskViews},
        {l::kWritePerDisk.toString(), u"每盘年写入(TB)"_s, riskViews},
        {l::kRecommended.toString(), u"推荐"_s, riskViews},
    };
}

Row LayoutComparisonRow(int layoutIndex, const model::SitePlan& site,
                        const model::RecorderAssignment& assignment,
                        const std::optional<model::ArrayRisk>& worst, std::string_view separator) {
    const auto& texts = model::GetOptionList(model::ListId::Array).texts;
    const Cell name = Cell::Text(FromModel(texts.at(std::size_t(layoutIndex))));
    const RiskCells risk = RiskCellsOf(assignment.fits ? worst : std::nullopt, separator);
    if (!assignment.fits) {
        return {{name, Cell::NoFigure(), Cell::NoFigure(), Cell::NoFigure(), Cell::NoFigure(),
                 Cell::NoFigure(), risk.rebuildHours, risk.rebuildRisk, risk.writePerDisk,
                 Cell::Blank()}};
    }
    const model::AssignmentTotals& totals = assignment.totals;
    const bool hasDisks = site.fields.diskTb > 0;
    // The layout's own words for what its array survives ("每对1块" for the mirrors); a
    // number where it is one.
    static const std::vector<model::LayoutRow> kLayoutWords = model::CalculateLayoutTable(0, 0);
    const std::string& mayFail = kLayoutWords.at(std::size_t(layoutIndex)).mayFail;
    const bool whole =
        !mayFail.empty() && mayFail.find_first_not_of("0123456789") == std::string::npos;
    Cell usable = hasDisks ? Cell::Figure(totals.usableTb, Decimals::UpToThree) : Cell::NoFigure();
    usable.withTib = true;
    return {{name, Cell::Whole(totals.recorders),
             hasDisks ? Cell::Whole(totals.disks) : Cell::NoFigure(), usable,
             hasDisks ? Cell::Figure(totals.usableTb, Decimals::Tib) : Cell::NoFigure(),
             whole ? Cell::Whole(std::stoll(mayFail)) : Cell::Text(FromModel(mayFail)),
             risk.rebuildHours, risk.rebuildRisk, risk.writePerDisk, Cell::Blank()}};
}

QString RecorderPlace(const model::RecorderAssignment& assignment, int place) {
    return HasPlaces(assignment) ? PlaceName(assignment, place) : QString();
}

} // namespace sorvanta::report
