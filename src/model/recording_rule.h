#pragma once

#include "model/camera_group.h"

#include <optional>

namespace sorvanta::model {

// Where a group's recording was stated.
enum class RecordingSource {
    // A project file keeps what a group holds: a group switched from clips to continuous in
    // its dialog keeps the clips for switching back, and the file writes them.
    ProjectFile,
    // A sheet writes clips only where they count, and in the share's column the share they
    // give, to three decimals.
    Sheet,
};

enum class RecordingConflict {
    None,
    ClipsOnContinuous, // clips given where 录像方式 is continuous
    ShareBesideClips,  // a share written beside counting clips that is not theirs
};

// 录像方式 decides: a continuous group records all of its hours, and clips count only for an
// event group (CountsEvents). A project file's clips on a continuous group are what the
// program itself wrote, kept and counting for nothing; in a sheet they can only have been
// typed to count, as can a share beside counting clips that is not the share they give
// (`writtenShare`, in percent, none where the cell is empty). A conflict is refused.
RecordingConflict CheckRecording(const CameraGroup& group, RecordingSource source,
                                 std::optional<double> writtenShare = std::nullopt);

} // namespace sorvanta::model
