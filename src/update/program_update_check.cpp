/*
 * Builds an UpdateChecker from the build-time folder and version and from this object's prompt and
 * opener, which are declared, and so constructed, before it.
 */
#include "update/program_update_check.h"

#include "update/build_settings.h"

namespace sorvanta::update {

ProgramUpdateCheck::ProgramUpdateCheck()
    : checker_(configuredNoticeFolder(), programVersion(), prompt_, opener_) {}

void ProgramUpdateCheck::CheckForUpdate() {
    checker_.CheckForUpdate();
}

} // namespace sorvanta::update
