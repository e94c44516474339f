/*
 * Checks figures and whole price lists, names the bases of free quote lines, and finds a plan's
 * recorder or disk among a list's entries. CheckPrice judges one figure by range and by its being
 * a whole number of fen. CheckPriceList reports the first blank name or repeat, using the same
 * IsBlankName, SameModel and SameDiskSize that callers can use on their own. The bases' file keys
 * and shown names live in one table read both ways.
 */
#include "model/price_list.h"

#include "model/field_text.h"

#include <array>
#include <cmath>

namespace sorvanta::model {
namespace {

// Ties a basis to its key in files and its shown name, so both directions of lookup read one
// table.
struct BasisWords {
    PriceBasis basis;
    std::string_view key;
    std::string_view name;
};

// Every PriceBasis has exactly one row here; WordsOf and BasisOfKey each return the first matching
// row.
constexpr std::array<BasisWords, 4> kBases = {{
    {PriceBasis::Camera, "camera", "按路"},
    {PriceBasis::Recorder, "recorder", "按台"},
    {PriceBasis::Disk, "disk", "按块"},
    {PriceBasis::Fixed, "fixed", "固定"},
}};

// The order PriceBases hands out, kept apart from the table's rows.
constexpr std::array<PriceBasis, 4> kBasisOrder = {PriceBasis::Camera, PriceBasis::Recorder,
                                                   PriceBasis::Disk, PriceBasis::Fixed};

const BasisWords& WordsOf(PriceBasis basis) {
    for (const BasisWords& words : kBases) {
        if (words.basis == basis) {
            return words;
        }
    }
    // Each enumerator has a row above, so the loop returns for all four; only a value outside the
    // enum reaches this line.
    return kBases.back();
}

} // namespace

// Non-finite is tested first because NaN fails both range comparisons below and would otherwise
// slip through to the rounding.
PriceProblem CheckPrice(double price, double most) {
    if (!std::isfinite(price)) {
        return PriceProblem::NotANumber;
    }
    // Negative prices and anything above the caller's limit are refused; the limit defaults to
    // kPriceMost and is lowered for the tax rate.
    if (price < 0 || price > most) {
        return PriceProblem::OutOfRange;
    }
    // A price is yuan and fen: what lies beyond the fen would be quoted but never paid, and a
    // spreadsheet working the figure as written would come to another sum. The figure read
    // from "13.13" is the double nearest 1313/100, which the division gives again; anything
    // else, however close, was written with more decimals. Exact for every whole number of fen
    // below 2^53, far above the most a price or a rate may be.
    const double fen = std::round(price * 100);
    // Worked example: 0.125 times 100 is exactly 12.5, which rounds to 13 fen, and 13/100 gives
    // 0.13, not 0.125, so the figure is TooPrecise.
    if (fen / 100 != price) {
        return PriceProblem::TooPrecise;
    }
    return PriceProblem::None;
}

// Checks in a fixed order: recorder blanks, recorder repeats, disk blanks, disk sizes, then line
// blanks. Disk models and line names are never checked for repeats.
std::optional<PriceListProblem> CheckPriceList(const PriceList& prices) {
    // A blank entry is reported with entry and earlier both set to its own index.
    const auto blank = [](PriceEntryKind kind, const auto& entries,
                          const auto& nameOf) -> std::optional<PriceListProblem> {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (IsBlankName(nameOf(entries[i]))) {
                return PriceListProblem{PriceListFault::BlankName, kind, i, i};
            }
        }
        return std::nullopt;
    };
    // Reports the later entry of the first repeated pair found, with the earliest entry it
    // matches; for recorder models " A", "B", "A " the answer is entry 2, earlier 0.
    const auto repeated = [](PriceListFault fault, PriceEntryKind kind, const auto& entries,
                             const auto& same) -> std::optional<PriceListProblem> {
        // At most kMostPriceEntries of each kind: every pair is few enough.
        for (std::size_t i = 1; i < entries.size(); ++i) {
            for (std::size_t earlier = 0; earlier < i; ++earlier) {
                if (same(entries[earlier], entries[i])) {
                    return PriceListProblem{fault, kind, i, earlier};
                }
            }
        }
        return std::nullopt;
    };
    if (auto problem = blank(PriceEntryKind::Recorder, prices.recorders,
                             [](const RecorderPrice& kind) { return kind.model; })) {
        return problem;
    }
    if (auto problem =
            repeated(PriceListFault::RepeatedModel, PriceEntryKind::Recorder, prices.recorders,
                     [](const RecorderPrice& a, const RecorderPrice& b) {
                         return SameModel(a.model, b.model);
                     })) {
        return problem;
    }
    if (auto problem = blank(PriceEntryKind::Disk, prices.disks,
                             [](const DiskPrice& disk) { return disk.model; })) {
        return problem;
    }
    if (auto problem = repeated(
            PriceListFault::RepeatedDiskSize, PriceEntryKind::Disk, prices.disks,
            [](const DiskPrice& a, const DiskPrice& b) { return SameDiskSize(a.tb, b.tb); })) {
        return problem;
    }
    // The last check's result is returned as it stands: nullopt means the list passed every check.
    return blank(PriceEntryKind::Line, prices.lines,
                 [](const PriceLine& line) { return line.name; });
}

bool IsBlankName(std::string_view name) {
    // An empty name is blank as well, since trimming leaves it empty.
    return WithoutOuterSpace(name).empty();
}

bool SameModel(std::string_view a, std::string_view b) {
    return WithoutOuterSpace(a) == WithoutOuterSpace(b);
}

bool SameDiskSize(double a, double b) {
    // An absolute tolerance in TB: sizes closer than 1e-9 count as one, so figures parsed from "4"
    // and "4.0" match.
    return std::fabs(a - b) < 1e-9;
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

// The model must be equal as given, with no trimming as in SameModel, and an empty model matches
// nothing. The pointer refers into prices.recorders and is valid only while that vector is left
// unchanged.
const RecorderPrice* RecorderKind(const PriceList& prices, std::string_view model) {
    for (const RecorderPrice& kind : prices.recorders) {
        if (!model.empty() && kind.model == model) {
            return &kind;
        }
    }
    return nullptr;
}

// A size of 0 or less, as a plan with no disk holds, finds nothing; otherwise the first entry
// within SameDiskSize's tolerance is returned.
const DiskPrice* DiskKind(const PriceList& prices, double tb) {
    for (const DiskPrice& disk : prices.disks) {
        if (tb > 0 && SameDiskSize(disk.tb, tb)) {
            return &disk;
        }
    }
    return nullptr;
}

} // namespace sorvanta::model
