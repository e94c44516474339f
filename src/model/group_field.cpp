/*
 * Builds the table of camera group field descriptors once and serves it whole or by key.
 * MakeFields pushes the fields in file order: name and location, one Choice field per parameter
 * list, the event settings, the measured bitrate, the note and the sub-stream. Each entry carries
 * plain function pointers, made from lambdas that capture nothing, which read or write one member
 * of CameraGroup. GroupFields keeps the result in a function-local static, and GroupFieldNamed
 * searches it.
 */
#include "model/group_field.h"

#include "model/field_text.h"

#include <stdexcept>
#include <vector>

namespace sorvanta::model {
namespace {

// Both key and name come from the option list itself, the name from its prompt, so a Choice field
// shows what its list shows.
GroupField ChoiceField(ListId list) {
    const OptionList& options = GetOptionList(list);
    return {
        .key = options.key, .name = options.prompt, .kind = GroupFieldKind::Choice, .list = list};
}

std::vector<GroupField> MakeFields() {
    std::vector<GroupField> fields;
    // Name is the only field that may not be empty.
    fields.push_back({.key = "name",
                      .name = "名称",
                      .kind = GroupFieldKind::Line,
                      .mostCharacters = kGroupNameMostCharacters,
                      .mayBeEmpty = false,
                      .text = [](const CameraGroup& g) { return g.name; },
                      .putText = [](CameraGroup& g, std::string t) { g.name = std::move(t); }});
    fields.push_back({.key = "location",
                      .name = "位置",
                      .kind = GroupFieldKind::Line,
                      .since = 4,
                      .whenGiven = true,
                      .mostCharacters = kGroupLocationMostCharacters,
                      .text = [](const CameraGroup& g) { return g.location; },
                      .putText = [](CameraGroup& g, std::string t) { g.location = std::move(t); }});
    // One Choice field per list, in the order ParameterLists gives them, and that becomes their
    // order in the file.
    for (const ListId list : ParameterLists()) {
        fields.push_back(ChoiceField(list));
    }
    fields.push_back({.key = "eventRecording",
                      .name = "录像方式",
                      .kind = GroupFieldKind::Flag,
                      .flag = [](const CameraGroup& g) { return g.eventRecording; },
                      .putFlag = [](CameraGroup& g, bool on) { g.eventRecording = on; }});
    // With no since and whenGiven left false, the share is held from version 1 on and is always
    // written.
    fields.push_back(
        {.key = "eventShare",
         .name = "事件录像比例",
         .kind = GroupFieldKind::Whole,
         .least = kEventShareLeast,
         .most = kEventShareMost,
         .number = [](const CameraGroup& g) -> std::optional<double> { return g.eventShare; },
         .putNumber =
             [](CameraGroup& g, std::optional<double> share) {
                 // A missing share falls back to the most, and int() drops any fraction toward
                 // zero.
                 g.eventShare = int(share.value_or(kEventShareMost));
             }});
    fields.push_back(
        {.key = "eventsPerDay",
         .name = "每天事件次数",
         .kind = GroupFieldKind::Whole,
         .since = 5,
         .whenGiven = true,
         .least = kEventsPerDayLeast,
         .most = kEventsPerDayMost,
         .number = [](const CameraGroup& g) -> std::optional<double> { return g.eventsPerDay; },
         .putNumber =
             [](CameraGroup& g, std::optional<double> events) {
                 // Unlike the share, a missing count stays none, which matches whenGiven: a file
                 // that leaves it out reads back empty.
                 g.eventsPerDay = events ? std::optional(int(*events)) : std::nullopt;
             }});
    fields.push_back(
        {.key = "secondsPerEvent",
         .name = "每次录像秒数",
         .kind = GroupFieldKind::Whole,
         .since = 5,
         .whenGiven = true,
         .least = kSecondsPerEventLeast,
         .most = kSecondsPerEventMost,
         .number = [](const CameraGroup& g) -> std::optional<double> { return g.secondsPerEvent; },
         .putNumber =
             [](CameraGroup& g, std::optional<double> seconds) {
                 g.secondsPerEvent = seconds ? std::optional(int(*seconds)) : std::nullopt;
             }});
    fields.push_back(
        {.key = "measuredBitrate",
         .name = "实测码流",
         .kind = GroupFieldKind::Amount,
         .least = kBitrateLeast,
         .most = kBitrateMost,
         .number = [](const CameraGroup& g) { return g.measuredBitrate; },
         .putNumber = [](CameraGroup& g,
                         std::optional<double> bitrate) { g.measuredBitrate = bitrate; }});
    fields.push_back({.key = "note",
                      .name = "备注",
                      .kind = GroupFieldKind::Line,
                      .since = 3,
                      .whenGiven = true,
                      .mostCharacters = kGroupNoteMostCharacters,
                      .text = [](const CameraGroup& g) { return g.note; },
                      .putText = [](CameraGroup& g, std::string t) { g.note = std::move(t); }});
    fields.push_back({.key = "subStream",
                      .name = "子码流",
                      .kind = GroupFieldKind::SubStream,
                      .since = 5,
                      .whenGiven = true,
                      .stream = [](const CameraGroup& g) { return g.subStream; },
                      .putStream = [](CameraGroup& g,
                                      std::optional<SubStream> s) { g.subStream = std::move(s); }});
    return fields;
}

} // namespace

std::span<const GroupField> GroupFields() {
    // Built on the first call only, and the language makes that first initialisation of a local
    // static thread-safe. The span stays valid for the rest of the program.
    static const std::vector<GroupField> fields = MakeFields();
    return fields;
}

// A linear search over the table; if two fields shared a key, the earlier one would be returned.
const GroupField& GroupFieldNamed(std::string_view key) {
    for (const GroupField& field : GroupFields()) {
        if (field.key == key) {
            return field;
        }
    }
    throw std::out_of_range("no group field of that key");
}

} // namespace sorvanta::model
