/*
 * Builds the order list's columns and rows, in a priced form with model, price and amount and an
 * unpriced one without. OrderRow and OrderColumns must pick the same cells in the same order for a
 * given priced flag. QuoteRows fills each quoted line through PriceLine, then appends subtotal,
 * tax and total rows, whose sums show no figure once the quote is too large.
 */
#include "report/order_list.h"

#include "model/number_text.h"
#include "report/model_text.h"

namespace sorvanta::report {
namespace {

using namespace Qt::StringLiterals;

// Yuan with their fen, as a number a sheet adds up.
Cell Money(std::int64_t fen) {
    // Fen are divided by 100 into yuan with two decimals: 12345 fen becomes 123.45.
    return Cell::Figure(double(fen) / 100, Decimals::Two);
}

// A line without a price leaves its price and amount empty: nothing to add up.
Cell MoneyOr(const std::optional<std::int64_t>& fen) {
    return fen ? Money(*fen) : Cell::Blank();
}

// Why a quote past the most it prices shows no sums: "…合计超过9,999,999,999.99元…".
QString TooLargeText() {
    QString yuan = QString::number(model::kMostQuoteFen / 100);
    // Inserts a comma every three digits from the right: "1234567" gets one at 4 and then at 1,
    // reading "1,234,567"; the loop stops once the position reaches zero.
    for (qsizetype at = yuan.size() - 3; at > 0; at -= 3) {
        yuan.insert(at, u',');
    }
    // The fen part is padded to two digits, so 5 reads "05".
    return u"金额超出可计算范围：合计超过%1.%2元，请检查数量与单价。"_s.arg(yuan).arg(
        model::kMostQuoteFen % 100, 2, 10, QChar(u'0'));
}

} // namespace

Row OrderRow(const OrderLine& line, bool priced, unsigned views, MoneySum money) {
    Row row;
    // Seven cells in OrderColumns(true)'s order; the unpriced form keeps item, quantity, unit and
    // note only.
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

void PriceLine(OrderLine& line, const model::QuoteLine& quoted) {
    line.model = quoted.model.empty() ? Cell::Blank() : Cell::Text(FromModel(quoted.model));
    line.price = MoneyOr(quoted.priceFen);
    line.amount = MoneyOr(quoted.amountFen);
}

QList<Row> QuoteRows(const model::Quote& quote, const model::PriceList& prices,
                     std::string_view separator) {
    QList<Row> rows;
    // Lines are paired by position with the price list, and only as many as both hold are shown.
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
        // A quote too large for its sums shows no figure in all three sum rows.
        return quote.tooLarge ? Cell::NoFigure() : Money(fen);
    };
    Cell totalNote = quote.missingPrices ? Cell::Text(u"未含无单价的项目"_s) : Cell::Blank();
    // The reason for a too-large quote replaces the note about missing prices.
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

} // namespace sorvanta::report
