#pragma once

#include "model/plan_fields.h"
#include "model/price_list.h"
#include "model/site_plan.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sorvanta::model {

// What the plan's hardware comes to, counted for the quote.
struct QuoteCounts {
    int cameras = 0;
    int recorders = 0;
    std::int64_t disks = 0; // hot spares included
};

// The most a quote prices, in fen: 9,999,999,999.99 yuan. Every amount, the subtotal, the tax
// and the total are at most this, or the quote is refused as a whole (`tooLarge`) and shows no
// figure of money at all, never one wrapped or rounded away. The bound keeps every figure a
// document or a spreadsheet works exact to the fen: twelve digits, within the fifteen a
// spreadsheet keeps and the fifteen the shown texts are taken to; below 2^34 yuan, where a
// double's step is 2^-19 yuan, so that a workbook's products and sums of the at most 202
// amounts stray less than a thousandth of a yuan from the fen (a bound near 2^53 fen would
// leave steps of 1/64 yuan, coarser than the fen); and the subtotal times the rate in
// hundredths of a percent stays far within 64 bits.
inline constexpr std::int64_t kMostQuoteFen = 999'999'999'999;

// One priced line: money in fen (1/100 yuan), exact, so that every document adds the same.
struct QuoteLine {
    std::string item;  // a free line's name, "安装调试"; the report names the hardware
    std::string model; // empty where the price list names none
    std::int64_t quantity = 0;
    std::string unit;
    std::optional<std::int64_t> priceFen;  // none: no price for it
    std::optional<std::int64_t> amountFen; // quantity × price
};

// The order list priced: the recorders, the disks, the installer's lines, then the sums.
struct Quote {
    QuoteLine recorders;
    // The chosen kind's limits that the plan's recorders go beyond; the recorders then have no
    // price, since that kind cannot hold the plan as drawn.
    std::vector<BindingLimit> recordersExceed;
    std::optional<QuoteLine> disks; // none without a disk size
    std::vector<QuoteLine> lines;   // the installer's, in the list's order
    std::int64_t subtotalFen = 0;   // of the lines with a price
    std::int64_t taxFen = 0;        // subtotal × tax rate, to the fen, half away from nought
    std::int64_t totalFen = 0;
    double taxPercent = 0;
    bool missingPrices = false; // some line has no price: "未含无单价的项目"
    // Some amount or sum comes to more than kMostQuoteFen: the lines keep their prices, but no
    // line has an amount and the sums are 0, so that no figure past the bound is shown.
    bool tooLarge = false;
};

// The plan's order priced by its own price list; none for a plan without one. The recorder's
// line is its chosen model's (`recorderModel`), the disks' the list's entry of the plan's disk
// size; either unpriced where the list has none, the recorders also where the plan's limits
// go beyond the model's. Every product and sum is checked against kMostQuoteFen.
std::optional<Quote> MakeQuote(const PlanFields& fields, const QuoteCounts& counts);

// A price in yuan as fen, to the nearest fen.
std::int64_t ToFen(double yuan);

// The kind's limits that recorders planned with `planned` may go beyond, in the order above: a
// limit the plan sets higher than the kind's, or leaves open.
std::vector<BindingLimit> LimitsBeyond(const RecorderPrice& kind, const RecorderLimits& planned);

} // namespace sorvanta::model
