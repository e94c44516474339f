#include "model/quote.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace sorvanta::model {
namespace {

// Money counted to the quote's bound: none once a product or a sum passes kMostQuoteFen. The
// counts and prices are never below 0, so that the checks come before any step that could
// leave 64 bits.
using Fen = std::optional<std::int64_t>;

Fen Times(std::int64_t quantity, std::int64_t priceFen) {
    if (quantity < 0 || priceFen < 0 || (quantity != 0 && priceFen > kMostQuoteFen / quantity)) {
        return std::nullopt;
    }
    return quantity * priceFen;
}

Fen Plus(const Fen& a, const Fen& b) {
    if (!a || !b || *a > kMostQuoteFen - *b) {
        return std::nullopt;
    }
    return *a + *b;
}

// A line and whether its amount stays within the bound.
struct PricedLine {
    QuoteLine line;
    bool within = true;
};

PricedLine Priced(std::string item, std::string model, std::int64_t quantity, std::string unit,
                  const std::optional<double>& price) {
    PricedLine priced{{std::move(item), std::move(model), quantity, std::move(unit), {}, {}}};
    if (price) {
        priced.line.priceFen = ToFen(*price);
        const Fen amount = Times(quantity, *priced.line.priceFen);
        priced.within = amount.has_value();
        // Priced all the same: past the bound the quote drops every amount at the end.
        priced.line.amountFen = amount.value_or(0);
    }
    return priced;
}

std::int64_t CountOf(const PriceLine& line, const QuoteCounts& counts) {
    switch (line.per) {
    case PriceBasis::Camera:
        return counts.cameras;
    case PriceBasis::Recorder:
        return counts.recorders;
    case PriceBasis::Disk:
        return counts.disks;
    case PriceBasis::Fixed:
        break;
    }
    return line.quantity;
}

} // namespace

std::int64_t ToFen(double yuan) {
    return std::llround(yuan * 100);
}

std::vector<BindingLimit> LimitsBeyond(const RecorderPrice& kind, const RecorderLimits& planned) {
    std::vector<BindingLimit> beyond;
    if (!planned.channels || *planned.channels > kind.channels) {
        beyond.push_back(BindingLimit::Channels);
    }
    if (!planned.bandwidth || *planned.bandwidth > kind.bandwidth) {
        beyond.push_back(BindingLimit::Bandwidth);
    }
    if (!planned.bays || *planned.bays > kind.bays) {
        beyond.push_back(BindingLimit::Bays);
    }
    return beyond;
}

std::optional<Quote> MakeQuote(const PlanFields& fields, const QuoteCounts& counts) {
    const PriceList& prices = fields.prices;
    if (prices.Empty()) {
        return std::nullopt;
    }
    Quote quote;
    quote.taxPercent = prices.taxPercent;
    const RecorderPrice* recorder = RecorderKind(prices, fields.recorderModel);
    if (recorder != nullptr) {
        quote.recordersExceed = LimitsBeyond(*recorder, fields.recorder);
    }
    Fen subtotal = 0;
    const auto add = [&quote, &subtotal](const PricedLine& priced) {
        if (!priced.line.amountFen) {
            quote.missingPrices = true;
        } else {
            subtotal = priced.within ? Plus(subtotal, priced.line.amountFen) : std::nullopt;
        }
        return priced.line;
    };
    quote.recorders = add(Priced(
        {}, fields.recorderModel, counts.recorders, "台",
        recorder != nullptr && quote.recordersExceed.empty() ? recorder->price : std::nullopt));
    if (fields.diskTb > 0) {
        const DiskPrice* disk = DiskKind(prices, fields.diskTb);
        quote.disks = add(Priced({}, disk != nullptr ? disk->model : std::string(), counts.disks,
                                 "块", disk != nullptr ? disk->price : std::nullopt));
    }
    for (const PriceLine& line : prices.lines) {
        quote.lines.push_back(
            add(Priced(line.name, {}, CountOf(line, counts), line.unit, line.price)));
    }
    // The rate in hundredths of a percent, so that the tax is worked in whole numbers and
    // rounds as a spreadsheet's ROUND(…, 2) does: half a fen away from nought.
    const std::int64_t basisPoints = std::llround(prices.taxPercent * 100);
    constexpr auto kMostBasisPoints = std::int64_t(kTaxPercentMost * 100);
    static_assert(kMostQuoteFen <=
                      (std::numeric_limits<std::int64_t>::max() - 5000) / kMostBasisPoints,
                  "the subtotal times the rate stays within 64 bits");
    // A rate outside 0–100 % never comes in (the dialog and the readers refuse it); were it to,
    // the quote would price nothing rather than a tax no document could show.
    Fen tax;
    if (subtotal && basisPoints >= 0 && basisPoints <= kMostBasisPoints) {
        tax = (*subtotal * basisPoints + 5000) / 10000;
    }
    const Fen total = Plus(subtotal, tax);
    if (!total) {
        quote.tooLarge = true;
        quote.recorders.amountFen.reset();
        if (quote.disks) {
            quote.disks->amountFen.reset();
        }
        for (QuoteLine& line : quote.lines) {
            line.amountFen.reset();
        }
        return quote;
    }
    quote.subtotalFen = *subtotal;
    quote.taxFen = *tax;
    quote.totalFen = *total;
    return quote;
}

} // namespace sorvanta::model
