// libFuzzer target: the bytes are a CSV of groups. Whatever the import accepts is groups the
// editors could have made, which the CSV export writes and the import reads back as the same
// groups; whatever it refuses has a message and no groups.
#include "exports/group_import.h"
#include "fuzz_check.h"
#include "model/field_text.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

using namespace sorvanta;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const exports::ImportResult read = exports::ImportGroupsCsv(bytes);
    // The != between two bools holds only when exactly one side is true: an empty table refused
    // with a message passes, groups together with a message fail, and no groups with no message
    // fail.
    fuzz::Check(read.groups.empty() != read.error.isEmpty(),
                "a file gives either groups or a message");
    if (read.groups.empty()) {
        return 0;
    }
    // Only accepted tables reach here; the cap is kMostImportGroups.
    fuzz::Check(read.groups.size() <= std::size_t(exports::kMostImportGroups),
                "an accepted table has at most 10,000 groups");
    for (const model::CameraGroup& group : read.groups) {
        fuzz::Check(model::CheckFieldText(group.name, model::kGroupNameMostCharacters) ==
                        model::FieldProblem::None,
                    "an accepted group's name is one line of at most forty characters");
        // Every parameter list's choice in the group must pass CheckChoice, not only the lists the
        // row wrote.
        for (const model::ListId list : model::ParameterLists()) {
            fuzz::Check(model::CheckChoice(list, model::ChoiceOf(group, list)) ==
                            model::ChoiceProblem::None,
                        "an accepted group's choices are all valid");
        }
        fuzz::Check(group.eventShare >= model::kEventShareLeast &&
                        group.eventShare <= model::kEventShareMost,
                    "an accepted event share is 1 to 100");
        // Counts of events per day and seconds per event may be present only when CountsEvents
        // holds for the group; a group with neither count passes whatever its mode.
        fuzz::Check((!group.eventsPerDay && !group.secondsPerEvent) || model::CountsEvents(group),
                    "an accepted group's clips count: a row's recording mode is the one written");
        // An absent measured bitrate passes; a present one must lie within the bitrate limits.
        fuzz::Check(!group.measuredBitrate || (*group.measuredBitrate >= model::kBitrateLeast &&
                                               *group.measuredBitrate <= model::kBitrateMost),
                    "an accepted measured bitrate is in the editor's range");
    }
    // Round trip: the import's groups are exported and imported again. The input bytes need not
    // match the export, but the groups must, and a second export must give the same bytes as the
    // first.
    const QByteArray written = exports::GroupsCsv(read.groups);
    const exports::ImportResult reread = exports::ImportGroupsCsv(written);
    fuzz::Check(reread.error.isEmpty(), "accepted groups, exported, are accepted");
    fuzz::Check(reread.groups == read.groups, "accepted groups, exported, read as the same groups");
    fuzz::Check(exports::GroupsCsv(reread.groups) == written,
                "accepted groups, exported and read, export the same bytes");
    return 0;
}
