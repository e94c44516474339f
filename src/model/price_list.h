#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sorvanta::model {

// A kind of recorder the installer sells: its model, what one takes, and its price in yuan;
// no price is a kind quoted without one.
struct RecorderPrice {
    std::string model; // "NVR-32-8"
    int channels = 0;
    double bandwidth = 0; // incoming Mbit/s
    int bays = 0;
    std::optional<double> price;

    bool operator==(const RecorderPrice&) const = default;
};

// A disk the installer sells, by its size.
struct DiskPrice {
    std::string model;
    double tb = 0;
    std::optional<double> price;

    bool operator==(const DiskPrice&) const = default;
};

// What a free line of the quote is counted by.
enum class PriceBasis { Camera, Recorder, Disk, Fixed };

// A line the installer adds to every quote: 安装调试 by the camera, 线材 by the site.
struct PriceLine {
    std::string name;
    std::string unit; // "路", "项"
    PriceBasis per = PriceBasis::Fixed;
    int quantity = 1; // for a fixed line; the others count the plan's hardware
    std::optional<double> price;

    bool operator==(const PriceLine&) const = default;
};

// The installer's price list, as a plan keeps it: a quote reopens with the prices it was sent
// with, whatever the list says since.
struct PriceList {
    std::vector<RecorderPrice> recorders;
    std::vector<DiskPrice> disks;
    std::vector<PriceLine> lines;
    double taxPercent = 0; // 税率(%)

    bool Empty() const { return recorders.empty() && disks.empty() && lines.empty(); }
    bool operator==(const PriceList&) const = default;
};

inline constexpr double kPriceMost = 99999999.99; // yuan
inline constexpr double kTaxPercentMost = 100;
inline constexpr int kLineQuantityMost = 1000000;
inline constexpr std::size_t kMostPriceEntries = 200; // of each kind
inline constexpr int kPriceModelMostCharacters = 60;  // a model's, a line's name and unit

// Where a figure's text holds more than a price's two decimals, or is out of range. A price and
// the tax rate are exactly a whole number of hundredths as read from their text ("13.13"): a
// figure a hair beside one (13.0000000049) is refused, since the quote works in fen while a
// spreadsheet would work the figure as written.
enum class PriceProblem { None, NotANumber, OutOfRange, TooPrecise };
PriceProblem CheckPrice(double price, double most = kPriceMost);

// The kinds of the list's entries, in its order.
enum class PriceEntryKind { Recorder, Disk, Line };

// What the list as a whole may not hold: an entry whose model (a line's name) is blank, or a
// recorder model or a disk size given twice, which a plan could not tell apart.
enum class PriceListFault { BlankName, RepeatedModel, RepeatedDiskSize };

struct PriceListProblem {
    PriceListFault fault;
    PriceEntryKind kind;
    std::size_t entry;   // counted from 0 in its kind's list
    std::size_t earlier; // for a repeat: the entry it repeats
};

// The first problem of the list, by its kinds in order and each kind's entries in order; none
// for a list the quote can price by. The dialog, a project file and the settings read a list
// by this one rule.
std::optional<PriceListProblem> CheckPriceList(const PriceList& prices);

// A model or name of nothing but white space, which no one could choose in a list.
bool IsBlankName(std::string_view name);

// Two recorder models that read the same: equal but for white space at their ends.
bool SameModel(std::string_view a, std::string_view b);

// Two disk sizes a plan's disk size would both match.
bool SameDiskSize(double a, double b);

// The basis's word in the price list and in project files.
std::string_view BasisKey(PriceBasis basis);  // "camera", "recorder", "disk", "fixed"
std::string_view BasisName(PriceBasis basis); // "按路", "按台", "按块", "固定"
std::optional<PriceBasis> BasisOfKey(std::string_view key);
std::span<const PriceBasis> PriceBases();

// The price list's entry of that model, or of that disk size; none where it has none.
const RecorderPrice* RecorderKind(const PriceList& prices, std::string_view model);
const DiskPrice* DiskKind(const PriceList& prices, double tb);

} // namespace sorvanta::model
