#pragma once

#include "update/version_numbers.h"

#include <QUrl>

namespace sorvanta::update {

// The version this program was built as.
VersionNumbers ProgramVersion();

// The publisher's update folder chosen when the program was built (it ends in a slash).
// Only the build sets it, so nothing outside the program can redirect the check.
QUrl ConfiguredNoticeFolder();

} // namespace sorvanta::update
