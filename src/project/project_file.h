#pragma once

#include "project/project_reader.h"
#include "project/save_target.h"

#include <QString>

namespace sorvanta::project {

// Writes the plan whole or not at all (WriteFileWhole), so that a crash or a full disk leaves
// the old file as it was. On failure returns false and, when error is given, the reason in
// the user's words.
bool SaveProjectFile(const QString& path, const model::SitePlan& plan, QString* error,
                     const SaveTargetMaker& makeTarget = MakeSystemSaveTarget);

// Reads a project file; refuses one that is missing, not a plain file, over the size limit
// (before reading it) or unreadable, and otherwise as ReadProject does.
ProjectReadResult OpenProjectFile(const QString& path);

} // namespace sorvanta::project
