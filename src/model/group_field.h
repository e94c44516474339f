#pragma once

#include "model/camera_group.h"
#include "model/option_lists.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace sorvanta::model {

enum class GroupFieldKind {
    Line,   // one line of text, at most mostCharacters
    Choice, // one of the eight parameters, by its list
    Flag,   // yes or no
    Whole,  // a whole number from least to most
    Amount, // a number from least to most, or none
    // The group's sub-stream, an object of its own fields (SubStreamFields), or none.
    SubStream,
};

// One field of a camera group, described once: its key in project files, its name in their
// messages and in the window, its kind and range, the first file version that holds it, and
// how it is read from and put into a group. The project file's reader and writer, and the
// groups' text columns, read it here.
struct GroupField {
    std::string_view key{};
    std::string_view name{};
    GroupFieldKind kind{};
    // The first project file version that holds it; an older file holding it is refused, as
    // one holding any key its version does not know.
    int since = 1;
    // Written only when it holds something, and empty when a file leaves it out (a Whole or
    // Amount then none, a SubStream none).
    bool whenGiven = false;
    std::size_t mostCharacters = 0; // Line
    bool mayBeEmpty = true;         // Line
    ListId list = ListId::Array;    // Choice
    double least = 0;               // Whole, Amount
    double most = 0;
    std::string (*text)(const CameraGroup& group) = nullptr;
    void (*putText)(CameraGroup& group, std::string text) = nullptr;
    bool (*flag)(const CameraGroup& group) = nullptr;
    void (*putFlag)(CameraGroup& group, bool value) = nullptr;
    std::optional<double> (*number)(const CameraGroup& group) = nullptr;
    void (*putNumber)(CameraGroup& group, std::optional<double> value) = nullptr;
    std::optional<SubStream> (*stream)(const CameraGroup& group) = nullptr;
    void (*putStream)(CameraGroup& group, std::optional<SubStream> value) = nullptr;
};

// Every field of a group, in the order a project file writes them.
std::span<const GroupField> GroupFields();

// The field of that key; throws std::out_of_range for a key no field has.
const GroupField& GroupFieldNamed(std::string_view key);

} // namespace sorvanta::model
