#pragma once

#include "project/save_target.h"

#include <QByteArray>
#include <QString>

namespace sorvanta::project {

// Writes the bytes whole or not at all, for every file the program writes (projects and
// exports): beside the target under another name, every write checked, synced to the disk,
// then renamed over the target. Only a plain file is written or replaced: a path that is
// empty or names a folder, a device, a pipe or a socket is refused before anything is
// opened. On failure the old file is left byte for byte, nothing else
// is left behind, and `error` (when given) says why and what to do, in the user's words.
bool WriteFileWhole(const QString& path, const QByteArray& bytes, QString* error,
                    const SaveTargetMaker& makeTarget = MakeSystemSaveTarget);

// Why nothing may be written at the path before trying: no path at all, or something there
// that is not a plain file (a folder, a device, a pipe, a socket), which is left as it is.
// Empty when the path is missing or a plain file.
QString UnwritablePathText(const QString& path);

// Why a file could not be written at the path: what the path shows (a name too long for the
// file system, a folder of that name, a plain file where a folder should be, a missing or
// read-only folder, a read-only file) or, failing that, the system's error number (a full disk,
// a path too long). Chinese throughout.
QString WriteProblemText(const QString& path, int systemError);

} // namespace sorvanta::project
