#pragma once

#include "model/camera_group.h"
#include "model/option_lists.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace sorvanta::model {

enum class SubStreamFieldKind {
    Choice, // one of its list's texts, or a count in the list's least to most
    Amount, // a number from least to most, or none
};

// One field of a group's sub-stream, described once: its key in the sub-stream's object of a
// project file, its name in messages and sheets, and how it is read from and put into it.
struct SubStreamField {
    std::string_view key{};
    std::string_view name{};
    SubStreamFieldKind kind{};
    ListId list = ListId::Array; // Choice: checked as CheckChoice checks the list's texts
    double least = 0;            // Amount
    double most = 0;
    std::string (*text)(const SubStream& stream) = nullptr;
    // For a text CheckChoice(list, text) accepts.
    void (*putText)(SubStream& stream, std::string_view text) = nullptr;
    std::optional<double> (*number)(const SubStream& stream) = nullptr;
    void (*putNumber)(SubStream& stream, std::optional<double> value) = nullptr;
};

// The sub-stream's fields, in the order a project file writes them: resolution, frames, the
// measured bitrate and the days.
std::span<const SubStreamField> SubStreamFields();

} // namespace sorvanta::model
