/*
 * Joins a group's count, resolution, codec, quality, frame rate, hours and days into one line,
 * each number followed by its Chinese unit.
 */
#include "model/group_choices_text.h"

namespace sorvanta::model {

std::string GroupChoicesText(const CameraGroup& group) {
    return std::to_string(group.cameras) + "路 " + group.resolution.Text() + " " +
           group.codec.Text() + " " + group.quality.Text() + " " + group.frames.Text() + "帧 " +
           std::to_string(group.hours) + "小时 " + std::to_string(group.days) + "天";
}

} // namespace sorvanta::model
