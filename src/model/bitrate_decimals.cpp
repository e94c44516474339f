/*
 * Finds how many decimals a group's bitrate needs so that a sheet recomputing from the shown
 * bitrate reproduces the plan's figures. SheetArithmetic repeats the workbook's rounded formulas,
 * and SheetInputsOf gathers a group's inputs for it. BitrateDecimals tries each count of decimals
 * from the least up, comparing against the plan's own figures rounded the same way.
 * SharedBitrateDecimals takes the most any group needs. ShownDecimals trims a single bitrate back
 * to fewer decimals where they read alike.
 */
#include "model/bitrate_decimals.h"

#include "model/number_text.h"

#include <algorithm>
#include <optional>

namespace sorvanta::model {
namespace {

// b Mbit/s for an hour is b x 0.45 GB.
constexpr double kGbPerMbitHour = 0.45;
constexpr double kGbPerTb = 1000;

bool SameRates(const SheetFigures& a, const SheetFigures& b) {
    // Compared exactly: both sides come out of ShownWithDecimals at the same decimals.
    return a.bandwidth == b.bandwidth && a.dayStorageGb == b.dayStorageGb;
}

bool SameFigures(const SheetFigures& a, const SheetFigures& b) {
    return SameRates(a, b) && a.requiredTb == b.requiredTb;
}

} // namespace

SheetFigures SheetArithmetic(const SheetInputs& in) {
    const double cameras = in.cameras;
    // 4 cameras at 2 Mbit/s for 24 hours with a main share of 1: 4 × 2 × 0.45 × 24 = 86.4 GB a
    // day.
    const double mainDay = cameras * in.bitrate * kGbPerMbitHour * in.hours * in.mainShare;
    const double subDay = cameras * in.subBitrate * kGbPerMbitHour * in.hours;
    return {
        .bandwidth = ShownWithDecimals(cameras * (in.bitrate + in.subBitrate), 2),
        .dayStorageGb = ShownWithDecimals(mainDay + subDay, 1),
        .requiredTb = ShownWithDecimals((mainDay * in.days + subDay * in.subDays) / kGbPerTb, 3),
    };
}

SheetInputs SheetInputsOf(const CameraGroup& group, const GroupFigures& figures,
                          bool streamQuotas) {
    return {.cameras = figures.cameras,
            .bitrate = figures.bitrate,
            .subBitrate = figures.subBitrate,
            .hours = group.hours,
            .mainShare = MainShare(group),
            .days = KeptDays(group, streamQuotas),
            .subDays = !group.subStream ? 0
                       : streamQuotas   ? std::max(group.subStream->days, 0)
                                        : KeptDays(group, false)};
}

int BitrateDecimals(const CameraGroup& group, const GroupFigures& figures, bool streamQuotas) {
    // The target: the plan's figures rounded as the sheet shows them.
    const SheetFigures shown{.bandwidth = ShownWithDecimals(figures.bandwidth, 2),
                             .dayStorageGb = ShownWithDecimals(figures.dayStorageGb, 1),
                             .requiredTb = ShownWithDecimals(figures.requiredTb, 3)};
    SheetInputs inputs = SheetInputsOf(group, figures, streamQuotas);
    // The unrounded bitrates are kept because each pass overwrites the inputs.
    const double bitrate = inputs.bitrate;
    const double subBitrate = inputs.subBitrate;
    std::optional<int> rates;
    for (int decimals = kLeastBitrateDecimals; decimals <= kMostBitrateDecimals; ++decimals) {
        inputs.bitrate = ShownWithDecimals(bitrate, decimals);
        inputs.subBitrate = ShownWithDecimals(subBitrate, decimals);
        const SheetFigures sheet = SheetArithmetic(inputs);
        // Decimals rise from the least, so the first full match is the fewest.
        if (SameFigures(sheet, shown)) {
            return decimals;
        }
        // Only the first, and so the fewest, decimals that match the bandwidth and storage a day
        // are remembered, as the fallback.
        if (!rates && SameRates(sheet, shown)) {
            rates = decimals;
        }
    }
    // A continuous estimate takes its required capacity from the main window's figure, worked
    // in single precision and, beside a sub-stream, rounded before the sub-stream's is added:
    // no bitrate may give it. The bandwidth and the storage a day still agree.
    return rates.value_or(kMostBitrateDecimals);
}

int SharedBitrateDecimals(std::span<const CameraGroup> groups,
                          std::span<const GroupFigures> figures, bool streamQuotas) {
    int decimals = kLeastBitrateDecimals;
    // Stops at the shorter span; with no groups the answer is the least, 2.
    for (std::size_t i = 0; i < std::min(groups.size(), figures.size()); ++i) {
        decimals = std::max(decimals, BitrateDecimals(groups[i], figures[i], streamQuotas));
    }
    return decimals;
}

int ShownDecimals(double bitrate, int decimals) {
    const double shown = ShownWithDecimals(bitrate, decimals);
    // 1.0 asked with four decimals reads 1.0000, which two decimals already give, so 2 is
    // returned.
    for (int fewer = kLeastBitrateDecimals; fewer < decimals; ++fewer) {
        if (ShownWithDecimals(bitrate, fewer) == shown) {
            return fewer;
        }
    }
    return decimals;
}

} // namespace sorvanta::model
