#include "model/quote.h"

#include <cmath>

namespace sorvanta::model {
namespace {

QuoteLine Priced(std::string item, std::string model, std::int64_t quantity, std::string unit,
                 const std::optional<double>& price) {
    QuoteLine line{std::move(item), std::move(model), quantity, std::move(unit), {}, {}};
    if (price) {
        line.priceFen = ToFen(*price);
        line.amountFen = quantity * *line.priceFen;
    }
    return line;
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

RecorderLimits LimitsOf(const RecorderPrice& kind, int hotSpares) {
    return {.channels = kind.channels,
            .bandwidth = kind.bandwidth,
            .bays = kind.bays,
            .hotSpares = hotSpares};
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
    quote.recorders = Priced({}, fields.recorderModel, counts.recorders, "台",
                             recorder != nullptr && quote.recordersExceed.empty() ? recorder->price
                                                                                  : std::nullopt);
    if (fields.diskTb > 0) {
        const DiskPrice* disk = DiskKind(prices, fields.diskTb);
        quote.disks = Priced({}, disk != nullptr ? disk->model : std::string(), counts.disks, "块",
                             disk != nullptr ? disk->price : std::nullopt);
    }
    for (const PriceLine& line : prices.lines) {
        quote.lines.push_back(Priced(line.name, {}, CountOf(line, counts), line.unit, line.price));
    }
    const auto add = [&quote](const QuoteLine& line) {
        if (line.amountFen) {
            quote.subtotalFen += *line.amountFen;
        } else {
            quote.missingPrices = true;
        }
    };
    add(quote.recorders);
    if (quote.disks) {
        add(*quote.disks);
    }
    for (const QuoteLine& line : quote.lines) {
        add(line);
    }
    // The rate in hundredths of a percent, so that the tax is worked in whole numbers and
    // rounds as a spreadsheet's ROUND(…, 2) does.
    const std::int64_t basisPoints = std::llround(prices.taxPercent * 100);
    // Split, so that a large subtotal times the rate stays within 64 bits.
    const std::int64_t whole = quote.subtotalFen / 10000;
    const std::int64_t rest = quote.subtotalFen % 10000;
    quote.taxFen = whole * basisPoints + (rest * basisPoints + 5000) / 10000;
    quote.totalFen = quote.subtotalFen + quote.taxFen;
    return quote;
}

} // namespace sorvanta::model
