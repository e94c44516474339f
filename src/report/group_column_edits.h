#pragma once

#include "model/camera_group.h"
#include "model/group_field.h"
#include "model/option_lists.h"
#include "report/sheet_row.h"

#include <QString>
#include <QVariant>
#include <cstddef>
#include <functional>
#include <optional>

namespace sorvanta::report {

// Which editor edits a column of the groups in the window.
enum class GroupEditor {
    None,      // a figure: not edited
    Line,      // one line of text, at most `mostCharacters`
    Count,     // digits, a whole number in its list's range
    List,      // one of its list's texts
    Recording, // continuous, or events for a share of the hours
    Bitrate,   // the estimate, or a measured figure typed in its place
};

// How a column of the groups is edited in the window and read back from a sheet: each checks
// the value by the model's rules and says why it refuses one, so that the window and the
// import hold a group to the same rules.
struct ColumnEdits {
    GroupEditor editor = GroupEditor::None;
    std::size_t mostCharacters = 0; // a Line's
    // The value an editor starts from: a text, a choice's text, the share (0 for continuous),
    // the measured bitrate (0 for the estimate).
    std::function<QVariant(const model::CameraGroup& group)> value;
    // Puts an edited value into the group; why not, where the group cannot hold it.
    std::function<std::optional<QString>(const QVariant& value, model::CameraGroup& group)> edit;
    // Reads the column's cells of a sheet's row into the group; false, with why, where it
    // cannot.
    std::function<bool(const SheetRow& row, model::CameraGroup& group, QString* error)> read;
};

// A line of text: its name, its limit, whether it may be empty, from its description.
ColumnEdits TextEdits(const model::GroupField& field);
ColumnEdits ChoiceEdits(model::ListId list, const QString& heading);
ColumnEdits RecordingEdits();
ColumnEdits BitrateEdits(const QString& heading);
// Not edited in the window; read back from a sheet: the sub-stream (the event clips are read
// with 录像方式, which decides whether they count).
ColumnEdits SubStreamEdits();

} // namespace sorvanta::report
