#include "model/price_list.h"

#include <array>
#include <cmath>

namespace sorvanta::model {
namespace {

struct BasisWords {
    PriceBasis basis;
    std::string_view key;
    std::string_view name;
};

constexpr std::array<BasisWords, 4> kBases = {{
    {PriceBasis::Camera, "camera", "按路"},
    {PriceBasis::Recorder, "recorder", "按台"},
    {PriceBasis::Disk, "disk", "按块"},
    {PriceBasis::Fixed, "fixed", "固定"},
}};

constexpr std::array<PriceBasis, 4> kBasisOrder = {PriceBasis::Camera, PriceBasis::Recorder,
                                                   PriceBasis::Disk, PriceBasis::Fixed};

const BasisWords& WordsOf(PriceBasis basis) {
    for (const BasisWords& words : kBases) {
        if (words.basis == basis) {
            return words;
        }
    }
    return kBases.back();
}

} // namespace

PriceProblem CheckPrice(double price, double most) {
    if (!std::isfinite(price)) {
        return PriceProblem::NotANumber;
    }
    if (price < 0 || price > most) {
        return PriceProblem::OutOfRange;
    }
    // A price is yuan and fen: what lies beyond the fen would be quoted but never paid.
    const double fen = price * 100;
    if (std::fabs(fen - std::round(fen)) > 1e-6) {
        return PriceProblem::TooPrecise;
    }
    return PriceProblem::None;
}

std::string_view BasisKey(PriceBasis basis) {
    return WordsOf(basis).key;
}

std::string_view BasisName(PriceBasis basis) {
    return WordsOf(basis).name;
}

std::optional<PriceBasis> BasisOfKey(std::string_view key) {
    for (const BasisWords& words : kBases) {
        if (words.key == key) {
            return words.basis;
        }
    }
    return std::nullopt;
}

std::span<const PriceBasis> PriceBases() {
    return kBasisOrder;
}

const RecorderPrice* RecorderKind(const PriceList& prices, std::string_view model) {
    for (const RecorderPrice& kind : prices.recorders) {
        if (!model.empty() && kind.model == model) {
            return &kind;
        }
    }
    return nullptr;
}

const DiskPrice* DiskKind(const PriceList& prices, double tb) {
    for (const DiskPrice& disk : prices.disks) {
        if (tb > 0 && std::fabs(disk.tb - tb) < 1e-9) {
            return &disk;
        }
    }
    return nullptr;
}

} // namespace sorvanta::model
