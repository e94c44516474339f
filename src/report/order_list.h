#pragma once

#include "model/price_list.h"
#include "model/quote.h"
#include "report/table.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>

namespace sorvanta::report {

// The ids of the order list's columns.
namespace order_column {
inline constexpr QStringView kItem = u"item";
inline constexpr QStringView kModel = u"model"; // 型号
inline constexpr QStringView kQuantity = u"quantity";
inline constexpr QStringView kUnit = u"unit";
inline constexpr QStringView kPrice = u"price";   // 单价(元)
inline constexpr QStringView kAmount = u"amount"; // 金额(元)
inline constexpr QStringView kNote = u"note";
} // namespace order_column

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

// The line's row under OrderColumns(priced).
Row OrderRow(const OrderLine& line, bool priced, unsigned views = kEverywhere,
             MoneySum money = MoneySum::None);
QList<Column> OrderColumns(bool priced);

// The quoted line's model, price and amount in their cells.
void PriceLine(OrderLine& line, const model::QuoteLine& quoted);

// The installer's lines, then the sums: 小计, 税额 at the list's rate, 合计. A quote past the
// most it prices has no figure in its sums, and its 合计 says why.
QList<Row> QuoteRows(const model::Quote& quote, const model::PriceList& prices,
                     std::string_view separator);

} // namespace sorvanta::report
