#pragma once

#include "model/camera_group.h"

#include <string>

namespace sorvanta::model {

// A group's choices in one line, as an installer says them: "8路 1080p (1920x1080) H.265 中
// 12帧 24小时 15天" (count, resolution, codec, quality, frames, hours a day, days kept). The
// scene's activity is left out: it reads like the quality and shows in the bitrate.
std::string GroupChoicesText(const CameraGroup& group);

} // namespace sorvanta::model
