/*
 * Produces the texts of the layout comparison table. For each layout of the array option list,
 * CountDisks gives the disk count and UsableCapacity the capacity those disks give. The figures
 * are then written in TB and TiB with the caller's separator. The state overload feeds the numeric
 * one with the state's required capacity and disk size through ShownDecimal. The other helpers
 * write a disk size, or kNoFigure when there is none.
 */
#include "model/layout_table.h"

#include "model/disk_count.h"
#include "model/option_lists.h"

#include <array>

namespace sorvanta::model {
namespace {

// How many disks of each layout may fail without losing footage, in the layout list's order.
constexpr std::array<std::string_view, kLayoutCount> kMayFail = {
    "0", "0", "每对1块", "1", "每对1块", "2",
};

constexpr double kBytesPerTb = 1e12;
constexpr double kBytesPerTib = 1099511627776.0; // 2^40

} // namespace

std::string UpToThreeDecimals(double value, std::string_view separator) {
    std::string text = PatternTextDouble(value, 3, separator);
    const auto at = text.rfind(separator);
    if (at == std::string::npos) {
        return text;
    }
    // For "12.500" the last non-zero character is the 5, leaving "12.5"; for "12.000" the search
    // lands on the separator itself, which is then dropped too, leaving "12".
    auto end = text.find_last_not_of('0');
    if (end + 1 == at + separator.size()) {
        end = at - 1; // nothing left after the separator
    }
    text.erase(end + 1);
    return text;
}

double TibOf(double tb) {
    // 1 TB is 10^12 / 2^40, about 0.9095 TiB, so 32 TB gives about 29.10 TiB.
    return tb * kBytesPerTb / kBytesPerTib;
}

std::string TibText(double tb, std::string_view separator) {
    return "约 " + PatternTextDouble(TibOf(tb), 2, separator) + " TiB";
}

std::vector<LayoutRow> CalculateLayoutTable(double requiredTb, double diskTb,
                                            std::string_view separator) {
    const auto& layouts = GetOptionList(ListId::Array).texts;
    std::vector<LayoutRow> rows;
    rows.reserve(layouts.size());
    // Rows stop at the shorter of the layout list and kMayFail.
    for (std::size_t index = 0; index < layouts.size() && index < kMayFail.size(); ++index) {
        LayoutRow row{.layout = layouts[index],
                      .diskCount = std::string(kNoFigure),
                      .usableTb = std::string(kNoFigure),
                      .usableTib = std::string(kNoFigure),
                      .mayFail = std::string(kMayFail[index])};
        // Without a count, the three figures stay kNoFigure.
        if (const auto counts = CountDisks(int(index), requiredTb, diskTb)) {
            const double usable = UsableCapacity(int(index), counts->exact, diskTb);
            row.diskCount = PlainTextDouble(counts->exact, separator);
            row.usableTb = UpToThreeDecimals(usable, separator);
            row.usableTib = TibText(usable, separator);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<LayoutRow> CalculateLayoutTable(const EstimationState& state,
                                            std::string_view separator) {
    return CalculateLayoutTable(ShownDecimal(state.CapacityResult),
                                ShownDecimal(state.CapacityNums), separator);
}

std::string PlanDiskSizeText(double diskTb, std::string_view separator) {
    return diskTb > 0 ? PlainTextDouble(diskTb, separator) : std::string(kNoFigure);
}

std::string AcceptedDiskSizeText(const EstimationState& state, std::string_view separator) {
    // A disk size of zero means none has been accepted yet.
    if (state.CapacityNums == 0) {
        return std::string(kNoFigure);
    }
    return PlainText(state.CapacityNums, separator);
}

} // namespace sorvanta::model
