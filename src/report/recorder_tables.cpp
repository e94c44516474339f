#include "report/recorder_tables.h"

#include "model/layout_table.h"
#include "model/number_text.h"
#include "report/model_text.h"
#include "report/recorder_columns.h"
#include "report/recorder_words.h"

namespace sorvanta::report {

using namespace Qt::StringLiterals;

RecorderTables MakeRecorderTables(const model::SitePlan& site, const analysis::OwnRecorders& own,
                                  std::string_view separator) {
    const model::RecorderAssignment& assignment = own.assignment;
    RecorderTables tables;
    // Without a disk size there are no arrays to lose a disk: their columns are shown nowhere.
    const bool hasDisks = site.fields.diskTb > 0;
    tables.recorders.columns = RecorderTableColumns(hasDisks);
    const bool priced = !site.fields.prices.Empty();
    tables.order.columns = OrderColumns(priced);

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
    for (std::size_t row = 0; row < own.rows.size(); ++row) {
        tables.recorders.rows << RecorderTableRow({site, own, row, hasPlaces, separator});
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
    tables.quote = own.quote;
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

RecorderTables MakeRecorderTables(const model::SitePlan& site,
                                  const model::RecorderAssignment& assignment,
                                  std::string_view separator) {
    return MakeRecorderTables(site, analysis::OwnRecordersOf(site, assignment), separator);
}

} // namespace sorvanta::report
