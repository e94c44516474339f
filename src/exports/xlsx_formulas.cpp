#include "exports/xlsx_formulas.h"

#include "model/option_lists.h"
#include "report/group_columns.h"
#include "report/recorder_tables.h"

#include <QHash>
#include <functional>

namespace sorvanta::exports {
namespace {

using namespace Qt::StringLiterals;
namespace g = report::group_column;
namespace o = report::order_column;

// The cells of a group's row its figures are worked from, by name; each empty where the row
// holds no number there.
struct GroupCells {
    QString cameras;      // N
    QString bitrate;      // B, Mbit/s
    QString subBitrate;   // S, only with a sub-stream
    QString hours;        // H a day
    QString share;        // P, % of the hours; none where the group records continuously
    QString days;         // D
    QString subDays;      // SD
    QString eventsPerDay; // E
    QString seconds;      // T, a clip's
    // Each stream kept its own days; else both MAX(D,SD).
    bool streamQuotas = false;
};

// The id of the workbook's share column: the sheets' own where the workbook shows it, else
// the one the workbook has beside 连续/事件.
QString ShareId(const XlsxPlace& groups) {
    return groups.SheetColumn(g::kEventShare) >= 0 ? g::kEventShare.toString()
                                                   : g::kEventShare.toString() + u"InWorkbook"_s;
}

GroupCells CellsOf(const XlsxPlace& groups, qsizetype row) {
    return {groups.NumberCell(row, g::ChoiceId(model::ListId::CameraNum)),
            groups.NumberCell(row, g::kBitrateFigure),
            groups.NumberCell(row, g::kSubBitrate),
            groups.NumberCell(row, g::ChoiceId(model::ListId::TimesNum)),
            groups.NumberCell(row, ShareId(groups)),
            groups.NumberCell(row, g::ChoiceId(model::ListId::DaysNum)),
            groups.NumberCell(row, g::kSubDays),
            groups.NumberCell(row, g::kEventsPerDay),
            groups.NumberCell(row, g::kSecondsPerEvent),
            false};
}

// GB a day of the main stream: 1 Mbit/s for an hour is 0.45 GB; an event group records its
// share of the hours.
QString MainDay(const GroupCells& c) {
    QString day = u"%1*%2*0.45*%3"_s.arg(c.cameras, c.bitrate, c.hours);
    return c.share.isEmpty() ? day : day + u"*%1/100"_s.arg(c.share);
}

// GB a day of the sub-stream, recorded the whole of the hours.
QString SubDay(const GroupCells& c) {
    return u"%1*%2*0.45*%3"_s.arg(c.cameras, c.subBitrate, c.hours);
}

bool HasMain(const GroupCells& c) {
    return !c.cameras.isEmpty() && !c.bitrate.isEmpty() && !c.hours.isEmpty();
}

using GroupRule = std::function<QString(const GroupCells&)>;

const QHash<QString, GroupRule>& GroupRules() {
    static const QHash<QString, GroupRule> rules = {
        {g::kBandwidth.toString(),
         [](const GroupCells& c) {
             if (c.cameras.isEmpty() || c.bitrate.isEmpty()) {
                 return QString();
             }
             const QString streams =
                 c.subBitrate.isEmpty() ? c.bitrate : u"(%1+%2)"_s.arg(c.bitrate, c.subBitrate);
             return u"ROUND(%1*%2,2)"_s.arg(c.cameras, streams);
         }},
        {g::kDayStorage.toString(),
         [](const GroupCells& c) {
             if (!HasMain(c)) {
                 return QString();
             }
             const QString sub = c.subBitrate.isEmpty() ? QString() : u'+' + SubDay(c);
             return u"ROUND(%1%2,1)"_s.arg(MainDay(c), sub);
         }},
        {g::kRequired.toString(),
         [](const GroupCells& c) {
             if (!HasMain(c) || c.days.isEmpty()) {
                 return QString();
             }
             if (c.subBitrate.isEmpty() || c.subDays.isEmpty()) {
                 return u"ROUND((%1*%2)/1000,3)"_s.arg(MainDay(c), c.days);
             }
             if (!c.streamQuotas) {
                 // Rolling over together, both streams are kept the longer days.
                 const QString kept = u"MAX(%1,%2)"_s.arg(c.days, c.subDays);
                 return u"ROUND((%1*%3+%2*%3)/1000,3)"_s.arg(MainDay(c), SubDay(c), kept);
             }
             return u"ROUND((%1*%2+%3*%4)/1000,3)"_s.arg(MainDay(c), c.days, SubDay(c), c.subDays);
         }},
    };
    return rules;
}

// The share of the hours a group's clips take: events a day times seconds each, over the
// hours, never more than all of them.
QString ClipShare(const GroupCells& c) {
    if (c.eventsPerDay.isEmpty() || c.seconds.isEmpty() || c.hours.isEmpty()) {
        return {};
    }
    return u"MIN(100,%1*%2/(%3*36))"_s.arg(c.eventsPerDay, c.seconds, c.hours);
}

// The sheet's cell of the money column in a row, "F12".
QString AmountCell(const XlsxPlace& order, qsizetype row) {
    return order.NumberCell(row, o::kAmount);
}

// The rows before `row` of the kind asked, in the workbook's order.
QList<qsizetype> RowsBefore(const XlsxPlace& order, qsizetype row,
                            const std::function<bool(qsizetype)>& wanted) {
    QList<qsizetype> found;
    for (const qsizetype at : order.Rows()) {
        if (at == row) {
            break;
        }
        if (wanted(at)) {
            found << at;
        }
    }
    return found;
}

QString LineAmount(const XlsxPlace& order, qsizetype row) {
    const QString quantity = order.NumberCell(row, o::kQuantity);
    const QString price = order.NumberCell(row, o::kPrice);
    return quantity.isEmpty() || price.isEmpty() ? QString() : quantity + u'*' + price;
}

// The last row before `row` summing the money that way.
QString LastSum(const XlsxPlace& order, qsizetype row, report::MoneySum sum) {
    const QList<qsizetype> rows = RowsBefore(order, row, [&order, sum](qsizetype at) {
        return order.Table().rows.at(at).money == sum && !AmountCell(order, at).isEmpty();
    });
    return rows.isEmpty() ? QString() : AmountCell(order, rows.last());
}

} // namespace

QString GroupFormula(const XlsxPlace& groups, qsizetype row, qsizetype column, bool streamQuotas) {
    const report::Table& table = groups.Table();
    if (table.rows.at(row).total) {
        return {};
    }
    const QString& id = table.columns.at(column).id;
    GroupCells cells = CellsOf(groups, row);
    cells.streamQuotas = streamQuotas;
    const auto rule = GroupRules().constFind(id);
    if (rule != GroupRules().constEnd()) {
        return (*rule)(cells);
    }
    return id == ShareId(groups) ? ClipShare(cells) : QString();
}

QString OrderFormula(const XlsxPlace& order, std::optional<double> taxPercent, qsizetype row,
                     qsizetype column) {
    const report::Table& table = order.Table();
    if (table.columns.at(column).id != o::kAmount) {
        return {};
    }
    switch (table.rows.at(row).money) {
    case report::MoneySum::None:
        return LineAmount(order, row);
    case report::MoneySum::Subtotal: {
        const QList<qsizetype> priced = RowsBefore(order, row, [&order](qsizetype at) {
            return order.Table().rows.at(at).money == report::MoneySum::None &&
                   !AmountCell(order, at).isEmpty();
        });
        return priced.isEmpty() ? QString()
                                : u"SUM(%1:%2)"_s.arg(AmountCell(order, priced.first()),
                                                      AmountCell(order, priced.last()));
    }
    case report::MoneySum::Tax: {
        const QString subtotal = LastSum(order, row, report::MoneySum::Subtotal);
        if (subtotal.isEmpty() || !taxPercent) {
            return {};
        }
        return u"ROUND(%1*%2/100,2)"_s.arg(subtotal, QString::number(*taxPercent, 'g', 12));
    }
    case report::MoneySum::Total: {
        const QString subtotal = LastSum(order, row, report::MoneySum::Subtotal);
        const QString tax = LastSum(order, row, report::MoneySum::Tax);
        if (subtotal.isEmpty()) {
            return {};
        }
        return tax.isEmpty() ? subtotal : subtotal + u'+' + tax;
    }
    }
    return {};
}

} // namespace sorvanta::exports
