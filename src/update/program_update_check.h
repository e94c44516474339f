#pragma once

#include "update/desktop_url_opener.h"
#include "update/message_box_prompt.h"
#include "update/update_checker.h"

namespace sorvanta::update {

// The update check as the shipped program runs it: against the update folder and version set
// at build time, asking in a real message box and downloading through the user's browser.
class ProgramUpdateCheck {
public:
    ProgramUpdateCheck();
    ProgramUpdateCheck(const ProgramUpdateCheck&) = delete;
    ProgramUpdateCheck& operator=(const ProgramUpdateCheck&) = delete;

    void CheckForUpdate();

private:
    MessageBoxPrompt prompt_;
    DesktopUrlOpener opener_;
    UpdateChecker checker_;
};

} // namespace sorvanta::update
