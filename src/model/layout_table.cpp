#include "model/layout_table.h"

#include "model/disk_count.h"
#include "model/option_lists.h"

#include <array>

namespace sorvanta::model {
namespace {

// How much of an array of n disks holds footage, and how many of its disks may fail.
struct Redundancy {
    double mirrorShare; // 1, or 1/2 for mirrored layouts
    int parityDisks;    // disks given to parity, when there are any disks at all
    std::string_view mayFail;
};

// In the order of the layout list.
constexpr std::array<Redundancy, 6> kRedundancy = {{
    {1, 0, "0"},         // JBOD
    {1, 0, "0"},         // RAID 0
    {0.5, 0, "每对1块"}, // RAID 1
    {1, 1, "1"},         // RAID 5
    {0.5, 0, "每对1块"}, // RAID 10
    {1, 2, "2"},         // RAID 6
}};

std::string UpToThreeDecimals(double value, std::string_view separator) {
    std::string text = PatternTextDouble(value, 3, separator);
    const auto at = text.rfind(separator);
    if (at == std::string::npos) {
        return text;
    }
    auto end = text.find_last_not_of('0');
    if (end + 1 == at + separator.size()) {
        end = at - 1; // nothing left after the separator
    }
    text.erase(end + 1);
    return text;
}

} // namespace

std::vector<LayoutRow> CalculateLayoutTable(const EstimationState& state,
                                            std::string_view separator) {
    const auto& layouts = GetOptionList(ListId::Array).texts;
    std::vector<LayoutRow> rows;
    rows.reserve(layouts.size());
    for (std::size_t index = 0; index < layouts.size() && index < kRedundancy.size(); ++index) {
        const Redundancy& redundancy = kRedundancy[index];
        LayoutRow row{.layout = layouts[index],
                      .diskCount = std::string(kNoFigure),
                      .usableTb = std::string(kNoFigure),
                      .mayFail = std::string(redundancy.mayFail)};
        if (const auto count = DiskCountFor(state, static_cast<int>(index))) {
            row.diskCount = PlainTextDouble(*count, separator);
            // An empty array holds nothing, parity or not.
            const double dataDisks = *count == 0 ? 0 : *count - redundancy.parityDisks;
            row.usableTb = UpToThreeDecimals(dataDisks * redundancy.mirrorShare *
                                                 static_cast<double>(state.CapacityNums),
                                             separator);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string AcceptedDiskSizeText(const EstimationState& state, std::string_view separator) {
    if (state.CapacityNums == 0) {
        return std::string(kNoFigure);
    }
    return PlainText(state.CapacityNums, separator);
}

} // namespace sorvanta::model
