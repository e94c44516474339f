#include "model/recording_rule.h"

#include <cmath>

namespace sorvanta::model {
namespace {

// A sheet writes the share of clips to three decimals: within half the last of them.
constexpr double kWrittenShareSlack = 0.0005 + 1e-9;

} // namespace

RecordingConflict CheckRecording(const CameraGroup& group, RecordingSource source,
                                 std::optional<double> writtenShare) {
    if (source == RecordingSource::ProjectFile) {
        return RecordingConflict::None;
    }
    const bool clips = group.eventsPerDay.has_value() || group.secondsPerEvent.has_value();
    if (clips && !group.eventRecording) {
        return RecordingConflict::ClipsOnContinuous;
    }
    if (CountsEvents(group) && writtenShare &&
        !(std::abs(*writtenShare - MainShare(group) * 100) <= kWrittenShareSlack)) {
        return RecordingConflict::ShareBesideClips;
    }
    return RecordingConflict::None;
}

} // namespace sorvanta::model
