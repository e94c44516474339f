// libFuzzer target: the bytes are a project file. Whatever the reader accepts is a plan the
// editors could have made, and writes back to a file that reads as the same plan and writes
// the same bytes again; whatever it refuses has a message and no plan.
#include "fuzz_check.h"
#include "model/field_text.h"
#include "model/price_list.h"
#include "model/recorder_ranges.h"
#include "project/project_format.h"
#include "project/project_reader.h"
#include "project/project_writer.h"

#include <QByteArray>
#include <cmath>
#include <cstddef>
#include <cstdint>

using namespace sorvanta;

namespace {

// An unset value passes: only a value that is present must lie in the range. With least 1 and most
// 64, nullopt and 1 pass and 0 fails.
bool InRange(const std::optional<int>& value, int least, int most) {
    return !value || (*value >= least && *value <= most);
}

// A NaN fails both comparisons and so is rejected, unlike an absent value.
bool Within(const std::optional<double>& value, double least, double most) {
    return !value || (*value >= least && *value <= most);
}

// True only when the model's field-text check reports no problem at this length.
bool OneLine(const std::string& text, std::size_t most) {
    return model::CheckFieldText(text, most) == model::FieldProblem::None;
}

// An absent price passes; a present one goes through CheckPrice with its default limit.
bool PricedOrNot(const std::optional<double>& price) {
    return !price || model::CheckPrice(*price) == model::PriceProblem::None;
}

// Each of the three kinds of entry is capped separately.
void CheckPrices(const model::PriceList& prices) {
    fuzz::Check(prices.recorders.size() <= model::kMostPriceEntries &&
                    prices.disks.size() <= model::kMostPriceEntries &&
                    prices.lines.size() <= model::kMostPriceEntries,
                "an accepted price list holds at most its most entries of each kind");
    // One lambda, so every model, name and unit text is held to the same price-model length.
    const auto line = [](const std::string& text) {
        return OneLine(text, std::size_t(model::kPriceModelMostCharacters));
    };
    for (const model::RecorderPrice& kind : prices.recorders) {
        // Channels and bays are plain integers and must be in range; bandwidth is optional.
        fuzz::Check(line(kind.model) && PricedOrNot(kind.price) &&
                        kind.channels >= model::kChannelsLeast &&
                        kind.channels <= model::kChannelsMost && kind.bays >= model::kBaysLeast &&
                        kind.bays <= model::kBaysMost &&
                        Within(kind.bandwidth, model::kBandwidthLeast, model::kBandwidthMost),
                    "an accepted recorder kind is within the recorder limits' ranges");
    }
    for (const model::DiskPrice& disk : prices.disks) {
        fuzz::Check(line(disk.model) && PricedOrNot(disk.price) &&
                        Within(disk.tb, model::kDiskTbLeast, model::kDiskTbMost),
                    "an accepted disk kind is of a disk size in range");
    }
    for (const model::PriceLine& entry : prices.lines) {
        fuzz::Check(line(entry.name) && line(entry.unit) && PricedOrNot(entry.price) &&
                        entry.quantity >= 1 && entry.quantity <= model::kLineQuantityMost,
                    "an accepted line has one-line texts, a quantity and a price in range");
    }
    // CheckPriceList returns a problem or nothing; the check needs nothing, so rules that span
    // entries, such as duplicates, hold.
    fuzz::Check(!model::CheckPriceList(prices).has_value(),
                "an accepted price list has no blank name and no recorder model or disk size "
                "twice");
    // Unlike item prices, the tax uses CheckPrice with an explicit upper bound.
    fuzz::Check(model::CheckPrice(prices.taxPercent, model::kTaxPercentMost) ==
                    model::PriceProblem::None,
                "an accepted tax is 0 to 100 percent to two decimals");
}

void CheckPlan(const model::SitePlan& plan) {
    // Every group below must satisfy the same checks as a group made in the editor.
    fuzz::Check(plan.groups.size() <= std::size_t(project::kMostGroups),
                "an accepted plan has at most 10,000 groups");
    for (const model::CameraGroup& group : plan.groups) {
        fuzz::Check(OneLine(group.name, model::kGroupNameMostCharacters),
                    "an accepted group's name is one line of at most forty characters");
        // The choice of each parameter list in the group must pass CheckChoice.
        for (const model::ListId list : model::ParameterLists()) {
            fuzz::Check(model::CheckChoice(list, model::ChoiceOf(group, list)) ==
                            model::ChoiceProblem::None,
                        "an accepted group's choices are all valid");
        }
        fuzz::Check(group.eventShare >= model::kEventShareLeast &&
                        group.eventShare <= model::kEventShareMost,
                    "an accepted event share is 1 to 100");
        // An absent measured bitrate passes.
        fuzz::Check(Within(group.measuredBitrate, model::kBitrateLeast, model::kBitrateMost),
                    "an accepted measured bitrate is in the editor's range");
    }
    fuzz::Check(OneLine(plan.fields.planNumber, model::kPlanNumberMostCharacters),
                "an accepted plan number is one line of at most 40 characters");
    // Pointers let one loop check four fields without copying the strings.
    for (const std::string* text :
         {&plan.fields.customer, &plan.fields.site, &plan.fields.author, &plan.fields.company}) {
        fuzz::Check(OneLine(*text, model::kHandOverMostCharacters),
                    "accepted hand-over fields are one line of at most 100 characters");
    }
    // Zero means no disk size; any other value, negatives included, must lie in the disk range.
    fuzz::Check(plan.fields.diskTb == 0 ||
                    Within(plan.fields.diskTb, model::kDiskTbLeast, model::kDiskTbMost),
                "an accepted disk size is none or in its range");
    // The negative test comes first, so only a non-negative index is cast to size_t.
    fuzz::Check(plan.fields.layoutIndex >= 0 &&
                    std::size_t(plan.fields.layoutIndex) <
                        model::GetOptionList(model::ListId::Array).texts.size(),
                "an accepted layout is one of the list");
    // All four recorder limits are optional; each present one must be in its own range.
    fuzz::Check(
        InRange(plan.fields.recorder.channels, model::kChannelsLeast, model::kChannelsMost) &&
            InRange(plan.fields.recorder.bays, model::kBaysLeast, model::kBaysMost) &&
            InRange(plan.fields.recorder.hotSpares, model::kHotSparesLeast,
                    model::kHotSparesMost) &&
            Within(plan.fields.recorder.bandwidth, model::kBandwidthLeast, model::kBandwidthMost),
        "accepted recorder limits are in their ranges");
    // The reserve is not optional and must always lie in its range.
    fuzz::Check(plan.fields.reservePercent >= model::kReservePercentLeast &&
                    plan.fields.reservePercent <= model::kReservePercentMost,
                "an accepted reserve is 0 to 50 percent");
    fuzz::Check(InRange(plan.fields.disksPerRecorder, model::kDisksPerRecorderLeast,
                        model::kDisksPerRecorderMost) &&
                    InRange(plan.fields.recorderCount, model::kRecorderCountLeast,
                            model::kRecorderCountMost),
                "accepted disks per recorder and recorder count are none or in their ranges");
    fuzz::Check(OneLine(plan.fields.recorderModel, std::size_t(model::kPriceModelMostCharacters)),
                "an accepted recorder model is one line of at most 60 characters");
    // The price list is checked last and on its own, through CheckPrices.
    CheckPrices(plan.fields.prices);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const project::ProjectReadResult read = project::ReadProject(bytes);
    // Reading twice catches any state the reader keeps between calls.
    const project::ProjectReadResult again = project::ReadProject(bytes);
    fuzz::Check(read.plan == again.plan && read.message == again.message,
                "the same bytes read the same way twice");
    // Exactly one of plan and message: a plan with a message fails, and so do neither.
    fuzz::Check(read.plan.has_value() == read.message.isEmpty(),
                "a file gives either a plan or a message");
    if (!read.plan) {
        return 0;
    }
    CheckPlan(*read.plan);
    const QByteArray written = project::WriteProject(*read.plan);
    const project::ProjectReadResult reread = project::ReadProject(written);
    // Check aborts when it fails, so the dereference below runs only when the written file was
    // accepted.
    fuzz::Check(reread.plan.has_value(), "an accepted plan, written, is accepted");
    fuzz::Check(*reread.plan == *read.plan, "an accepted plan, written, reads as the same plan");
    // The writer must be stable: a plan written, read and written again gives the same bytes.
    fuzz::Check(project::WriteProject(*reread.plan) == written,
                "an accepted plan, written and read, writes the same bytes");
    return 0;
}
