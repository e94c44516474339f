/*
 * Describes each of the plan's 22 fields beside its groups once, in a constexpr table. Each entry
 * holds the field's names, kind, place, range and presence, and the accessors that read and write
 * its value in PlanFields. A compile-time check keeps the entries in PlanFieldId order, so
 * GetPlanField finds an entry by indexing with the id. SameValue compares one field across two
 * plans through whichever accessor its kind uses.
 */
#include "model/plan_field.h"

#include "model/field_text.h"
#include "model/recorder_ranges.h"

#include <array>
#include <utility>

namespace sorvanta::model {
namespace {

// Lets optional whole-number members answer the number accessor: a held int becomes a double, and
// none stays none.
template <typename T> std::optional<double> NumberOf(const std::optional<T>& value) {
    return value ? std::optional<double>(double(*value)) : std::nullopt;
}

// The reverse of NumberOf for the put accessors: a converted double to int truncates toward zero
// (3.7 becomes 3), and none stays none, so an empty box clears the limit.
template <typename T> std::optional<T> ValueOf(std::optional<double> number) {
    return number ? std::optional<T>(T(*number)) : std::nullopt;
}

// A text field of the hand-over row.
constexpr PlanField Line(PlanFieldId id, std::string_view key, std::string_view name,
                         std::string_view fileName, std::size_t most,
                         const std::string& (*text)(const PlanFields&),
                         void (*putText)(PlanFields&, std::string),
                         FieldPresence presence = FieldPresence::Always) {
    // Fields not named here keep PlanField's defaults: place File, since 1, no range, no unit, and
    // null number and flag accessors, which a Line field never calls.
    return {.id = id,
            .key = key,
            .name = name,
            .fileName = fileName,
            .kind = PlanFieldKind::Line,
            .presence = presence,
            .mostCharacters = most,
            .text = text,
            .putText = putText};
}

// Entry i must describe PlanFieldId i (InIdOrder checks this); each entry sets only the accessors
// its kind uses. DiskTb reads 0 as none and stores none as 0, matching noneIsZero. Layout always
// reads a number and stores none as index 0. The optional recorder limits and counts round-trip
// none through NumberOf and ValueOf, while HotSpares and ReservePercent store none as 0.
constexpr std::array<PlanField, kPlanFieldCount> kFields = {{
    Line(
        PlanFieldId::Customer, "customer", "客户", "客户名称", kHandOverMostCharacters,
        [](const PlanFields& f) -> const std::string& { return f.customer; },
        [](PlanFields& f, std::string t) { f.customer = std::move(t); }),
    Line(
        PlanFieldId::Site, "site", "项目", "现场名称", kHandOverMostCharacters,
        [](const PlanFields& f) -> const std::string& { return f.site; },
        [](PlanFields& f, std::string t) { f.site = std::move(t); }),
    Line(
        PlanFieldId::Author, "author", "编制人", "编制人", kHandOverMostCharacters,
        [](const PlanFields& f) -> const std::string& { return f.author; },
        [](PlanFields& f, std::string t) { f.author = std::move(t); }),
    Line(
        PlanFieldId::Company, "company", "公司", "公司", kHandOverMostCharacters,
        [](const PlanFields& f) -> const std::string& { return f.company; },
        [](PlanFields& f, std::string t) { f.company = std::move(t); }, FieldPresence::WhenGiven),
    Line(
        PlanFieldId::PlanNumber, "planNumber", "方案编号", "方案编号", kPlanNumberMostCharacters,
        [](const PlanFields& f) -> const std::string& { return f.planNumber; },
        [](PlanFields& f, std::string t) { f.planNumber = std::move(t); },
        FieldPresence::WhenGiven),
    {.id = PlanFieldId::DiskTb,
     .key = "diskTb",
     .name = "单盘容量",
     .fileName = "单盘容量",
     .kind = PlanFieldKind::Amount,
     .least = kDiskTbLeast,
     .most = kDiskTbMost,
     .optional = true,
     .noneIsZero = true,
     .decimals = 3,
     .unit = "TB",
     .number =
         [](const PlanFields& f) { return f.diskTb != 0 ? std::optional(f.diskTb) : std::nullopt; },
     .putNumber = [](PlanFields& f, std::optional<double> v) { f.diskTb = v.value_or(0); }},
    {.id = PlanFieldId::Layout,
     .key = "layout",
     .name = "阵列方式",
     .fileName = "阵列布局",
     .kind = PlanFieldKind::List,
     .list = ListId::Array,
     .number = [](const PlanFields& f) { return std::optional<double>(f.layoutIndex); },
     .putNumber = [](PlanFields& f,
                     std::optional<double> v) { f.layoutIndex = int(v.value_or(0)); }},
    {.id = PlanFieldId::Channels,
     .key = "channels",
     .name = "路数",
     .fileName = "录像机路数",
     .kind = PlanFieldKind::Whole,
     .place = FieldPlace::Recorder,
     .least = kChannelsLeast,
     .most = kChannelsMost,
     .optional = true,
     .countWord = "路",
     .number = [](const PlanFields& f) { return NumberOf(f.recorder.channels); },
     .putNumber = [](PlanFields& f,
                     std::optional<double> v) { f.recorder.channels = ValueOf<int>(v); }},
    {.id = PlanFieldId::Bandwidth,
     .key = "bandwidth",
     .name = "接入带宽",
     .fileName = "录像机接入带宽",
     .kind = PlanFieldKind::Amount,
     .place = FieldPlace::Recorder,
     .least = kBandwidthLeast,
     .most = kBandwidthMost,
     .optional = true,
     .decimals = 2,
     .unit = "Mbit/s",
     .number = [](const PlanFields& f) { return f.recorder.bandwidth; },
     .putNumber = [](PlanFields& f, std::optional<double> v) { f.recorder.bandwidth = v; }},
    {.id = PlanFieldId::Bays,
     .key = "bays",
     .name = "盘位",
     .fileName = "录像机盘位",
     .kind = PlanFieldKind::Whole,
     .place = FieldPlace::Recorder,
     .least = kBaysLeast,
     .most = kBaysMost,
     .optional = true,
     .countWord = "个",
     .number = [](const PlanFields& f) { return NumberOf(f.recorder.bays); },
     .putNumber = [](PlanFields& f,
                     std::optional<double> v) { f.recorder.bays = ValueOf<int>(v); }},
    {.id = PlanFieldId::HotSpares,
     .key = "hotSpares",
     .name = "热备盘",
     .fileName = "热备盘数",
     .kind = PlanFieldKind::Whole,
     .place = FieldPlace::Recorder,
     .least = kHotSparesLeast,
     .most = kHotSparesMost,
     .countWord = "块/台",
     .number = [](const PlanFields& f) { return std::optional<double>(f.recorder.hotSpares); },
     .putNumber = [](PlanFields& f,
                     std::optional<double> v) { f.recorder.hotSpares = int(v.value_or(0)); }},
    {.id = PlanFieldId::ReservePercent,
     .key = "reservePercent",
     .name = "预留空间",
     .fileName = "预留空间",
     .kind = PlanFieldKind::Whole,
     .place = FieldPlace::Recorder,
     .presence = FieldPresence::Later,
     .least = kReservePercentLeast,
     .most = kReservePercentMost,
     .unit = "%",
     .number = [](const PlanFields& f) { return std::optional<double>(f.reservePercent); },
     .putNumber = [](PlanFields& f,
                     std::optional<double> v) { f.reservePercent = int(v.value_or(0)); }},
    {.id = PlanFieldId::DisksPerRecorder,
     .key = "disksPerRecorder",
     .name = "每台硬盘数",
     .fileName = "每台硬盘数",
     .kind = PlanFieldKind::Whole,
     .place = FieldPlace::Recorder,
     .presence = FieldPresence::Later,
     .least = kDisksPerRecorderLeast,
     .most = kDisksPerRecorderMost,
     .optional = true,
     .countWord = "块",
     .number = [](const PlanFields& f) { return NumberOf(f.disksPerRecorder); },
     .putNumber = [](PlanFields& f,
                     std::optional<double> v) { f.disksPerRecorder = ValueOf<int>(v); }},
    {.id = PlanFieldId::RecorderCount,
     .key = "recorderCount",
     .name = "录像机台数",
     .fileName = "录像机台数",
     .kind = PlanFieldKind::Whole,
     .place = FieldPlace::Recorder,
     .presence = FieldPresence::Later,
     .least = kRecorderCountLeast,
     .most = kRecorderCountMost,
     .optional = true,
     .countWord = "台",
     .number = [](const PlanFields& f) { return NumberOf(f.recorderCount); },
     .putNumber = [](PlanFields& f,
                     std::optional<double> v) { f.recorderCount = ValueOf<int>(v); }},
    {.id = PlanFieldId::SeparateDays,
     .key = "separateDays",
     .name = "按存储天数分开",
     .fileName = "按存储天数分开",
     .kind = PlanFieldKind::Flag,
     .place = FieldPlace::Recorder,
     .presence = FieldPresence::Later,
     .since = 4,
     .flag = [](const PlanFields& f) { return f.separateDays; },
     .putFlag = [](PlanFields& f, bool on) { f.separateDays = on; }},
    {.id = PlanFieldId::DiskWorkload,
     .key = "workloadTbYear",
     .name = "年写入负载",
     .fileName = "硬盘年写入负载",
     .kind = PlanFieldKind::Amount,
     .place = FieldPlace::Disk,
     .presence = FieldPresence::Later,
     .since = 6,
     .least = kWorkloadTbYearLeast,
     .most = kWorkloadTbYearMost,
     .decimals = 1,
     .unit = "TB/年",
     .number = [](const PlanFields& f) -> std::optional<double> { return f.disk.workloadTbYear; },
     .putNumber =
         [](PlanFields& f, std::optional<double> v) {
             // A file without the disk object leaves the put call with none; the field then takes
             // a fresh DiskClass's workload, not zero.
             f.disk.workloadTbYear = v.value_or(DiskClass{}.workloadTbYear);
         }},
    {.id = PlanFieldId::DiskUre,
     .key = "ureExponent",
     .name = "不可恢复读错误",
     .fileName = "硬盘不可恢复读错误",
     .kind = PlanFieldKind::Whole,
     .place = FieldPlace::Disk,
     .presence = FieldPresence::Later,
     .since = 6,
     .least = kUreExponentLeast,
     .most = kUreExponentMost,
     .number = [](const PlanFields& f) -> std::optional<double> { return f.disk.ureExponent; },
     .putNumber =
         [](PlanFields& f, std::optional<double> v) {
             // As with the workload, none falls back to the DiskClass default; a number is
             // truncated to a whole exponent.
             f.disk.ureExponent = v ? int(*v) : DiskClass{}.ureExponent;
         }},
    {.id = PlanFieldId::DiskRebuild,
     .key = "rebuildMBs",
     .name = "重建速度",
     .fileName = "硬盘重建速度",
     .kind = PlanFieldKind::Amount,
     .place = FieldPlace::Disk,
     .presence = FieldPresence::Later,
     .since = 6,
     .least = kRebuildMBsLeast,
     .most = kRebuildMBsMost,
     .decimals = 1,
     .unit = "MB/s",
     .number = [](const PlanFields& f) -> std::optional<double> { return f.disk.rebuildMBs; },
     .putNumber =
         [](PlanFields& f, std::optional<double> v) {
             // None takes the rebuild speed of a default DiskClass, so a plan read from a file
             // without disk fields matches one made new.
             f.disk.rebuildMBs = v.value_or(DiskClass{}.rebuildMBs);
         }},
    {.id = PlanFieldId::RecorderModel,
     .key = "recorderModel",
     .name = "录像机型号",
     .fileName = "录像机型号",
     .kind = PlanFieldKind::Line,
     .presence = FieldPresence::WhenGiven,
     .since = 7,
     .mostCharacters = std::size_t(kPriceModelMostCharacters),
     .text = [](const PlanFields& f) -> const std::string& { return f.recorderModel; },
     .putText = [](PlanFields& f, std::string text) { f.recorderModel = std::move(text); }},
    {.id = PlanFieldId::ComparisonAppendix,
     .key = "comparisonAppendix",
     .name = "附：阵列比较",
     .fileName = "附：阵列比较",
     .kind = PlanFieldKind::Flag,
     .presence = FieldPresence::Later,
     .since = 7,
     .flag = [](const PlanFields& f) { return f.comparisonAppendix; },
     .putFlag = [](PlanFields& f, bool on) { f.comparisonAppendix = on; }},
    {.id = PlanFieldId::StreamQuotas,
     .key = "streamQuotas",
     .name = "按码流分别设置配额",
     .fileName = "按码流分别设置配额",
     .kind = PlanFieldKind::Flag,
     .presence = FieldPresence::Later,
     .since = 8,
     .flag = [](const PlanFields& f) { return f.streamQuotas; },
     .putFlag = [](PlanFields& f, bool on) { f.streamQuotas = on; }},
    {.id = PlanFieldId::SettingsAppendix,
     .key = "settingsAppendix",
     .name = "附：录像机设置表",
     .fileName = "附：录像机设置表",
     .kind = PlanFieldKind::Flag,
     .presence = FieldPresence::Later,
     .since = 8,
     .flag = [](const PlanFields& f) { return f.settingsAppendix; },
     .putFlag = [](PlanFields& f, bool on) { f.settingsAppendix = on; }},
}};

// Walks the table at compile time and fails on the first entry whose id differs from its position;
// this is what lets GetPlanField index directly.
constexpr bool InIdOrder() {
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        if (std::size_t(kFields[i].id) != i) {
            return false;
        }
    }
    return true;
}
// Reordering or inserting an entry without matching the enum stops the build here, not at run
// time.
static_assert(InIdOrder());

} // namespace

// The span views the static table, so it stays valid for the whole run and lists fields in
// PlanFieldId order.
std::span<const PlanField> PlanFieldList() {
    return kFields;
}

// Expects one of the enum's values; its underlying number is the entry's position, as InIdOrder
// proves.
const PlanField& GetPlanField(PlanFieldId id) {
    return kFields[std::size_t(id)];
}

// Picks the accessor by kind: text for Line, flag for Flag, and number for the three numeric
// kinds.
bool SameValue(const PlanField& field, const PlanFields& one, const PlanFields& other) {
    switch (field.kind) {
    case PlanFieldKind::Line:
        // Plain string equality: texts differing only in case or surrounding spaces count as
        // different.
        return field.text(one) == field.text(other);
    case PlanFieldKind::Flag:
        return field.flag(one) == field.flag(other);
    case PlanFieldKind::Whole:
    case PlanFieldKind::Amount:
    case PlanFieldKind::List:
        // Whole, Amount and List all read through the number accessor, so they leave the switch
        // and share the comparison below.
        break;
    }
    // Optional comparison: two nones are equal, and none differs from any number. For example,
    // Channels none and Channels 0 differ, while DiskTb 0 reads as none on both sides and so
    // matches.
    return field.number(one) == field.number(other);
}

} // namespace sorvanta::model
