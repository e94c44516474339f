#pragma once

#include "model/option_lists.h"
#include "model/plan_fields.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace sorvanta::model {

// The plan's fields beside its groups, in the order a project file is read and its problems
// are told.
enum class PlanFieldId {
    Customer,
    Site,
    Author,
    Company,
    PlanNumber,
    DiskTb,
    Layout,
    Channels,
    Bandwidth,
    Bays,
    HotSpares,
    ReservePercent,
    DisksPerRecorder,
    RecorderCount,
    SeparateDays,
    DiskWorkload,
    DiskUre,
    DiskRebuild,
    RecorderModel,
    ComparisonAppendix,
    StreamQuotas,
    SettingsAppendix,
};
inline constexpr std::size_t kPlanFieldCount = 22;
static_assert(static_cast<std::size_t>(PlanFieldId::SettingsAppendix) + 1 == kPlanFieldCount);

enum class PlanFieldKind {
    Line,   // a one-line text of at most mostCharacters
    Whole,  // a whole number from least to most
    Amount, // a number from least to most, to `decimals` places
    List,   // one text of an option list, held as its index
    Flag,   // yes or no
};

// The object of a project file that holds the field: the file's own, the recorders', or the
// disks' (which a file may leave out: its fields then hold their defaults).
enum class FieldPlace { File, Recorder, Disk };

// Since when project files hold the field.
enum class FieldPresence {
    Always,
    // Added after the first files: a file without it holds the default; always written.
    Later,
    // Written only when it holds a text, so that a plan without it keeps the bytes it had; a
    // file without it holds none.
    WhenGiven,
};

// One field of a plan, described once: the project files, their messages, the plan window's
// boxes, the history's step names and the report read it here.
struct PlanField {
    PlanFieldId id{};
    std::string_view key{};      // in project files, never shown
    std::string_view name{};     // as the plan window labels it and its edits are named ("客户")
    std::string_view fileName{}; // as a project file's problems name it ("客户名称")
    PlanFieldKind kind{};
    FieldPlace place = FieldPlace::File;
    FieldPresence presence = FieldPresence::Always;
    // The first project file version that holds it; an older file holding it is refused, as
    // one holding any key its version does not know.
    int since = 1;
    std::size_t mostCharacters = 0; // Line
    double least = 0;               // Whole, Amount
    double most = 0;
    // Whole, Amount: it may hold none (an empty box): no limit, nothing fixed, no disk yet.
    bool optional = false;
    // Amount: none is held as 0, in the plan and in its file, not as null.
    bool noneIsZero = false;
    int decimals = 0; // Amount
    // A measure ("TB", "%"), said after a range as well as beside the box.
    std::string_view unit{};
    // What a whole number counts ("台"): beside the box, never after a range.
    std::string_view countWord{};
    ListId list = ListId::Array; // List

    // Line: the text.
    const std::string& (*text)(const PlanFields& fields) = nullptr;
    void (*putText)(PlanFields& fields, std::string text) = nullptr;
    // Whole, Amount, List: the number, none for none.
    std::optional<double> (*number)(const PlanFields& fields) = nullptr;
    void (*putNumber)(PlanFields& fields, std::optional<double> value) = nullptr;
    // Flag: yes or no.
    bool (*flag)(const PlanFields& fields) = nullptr;
    void (*putFlag)(PlanFields& fields, bool value) = nullptr;
};

// Every field in the order of PlanFieldId.
std::span<const PlanField> PlanFieldList();

const PlanField& GetPlanField(PlanFieldId id);

// Whether the field reads the same in both.
bool SameValue(const PlanField& field, const PlanFields& one, const PlanFields& other);

} // namespace sorvanta::model
