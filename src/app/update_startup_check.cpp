/*
 * Adapts the update check to the two start-up calls: Begin asks the check for the notice, and
 * Finish has it offer the download. MakeProgramUpdateCheck wires in the build-time folder and
 * version, a message box prompt and a desktop URL opener.
 */
#include "app/update_startup_check.h"

#include "update/build_settings.h"
#include "update/desktop_url_opener.h"
#include "update/message_box_prompt.h"

#include <utility>

namespace sorvanta::app {

// check_ is given references to fetcher_, *prompt_ and *opener_, so those members must stay
// declared before it; they are then built before it and destroyed after it.
UpdateStartupCheck::UpdateStartupCheck(QUrl folder, update::VersionNumbers localVersion,
                                       std::unique_ptr<update::ConfirmationPrompt> prompt,
                                       std::unique_ptr<update::UrlOpener> opener,
                                       std::chrono::milliseconds waitLimit)
    : prompt_(std::move(prompt)), opener_(std::move(opener)), fetcher_(waitLimit),
      check_(std::move(folder), localVersion, fetcher_, *prompt_, *opener_) {}

UpdateStartupCheck::~UpdateStartupCheck() = default;

void UpdateStartupCheck::Begin(std::function<void()> ready) {
    check_.RequestNotice(std::move(ready));
}

void UpdateStartupCheck::Finish(std::function<void()> over) {
    check_.OfferDownload(std::move(over));
}

std::unique_ptr<StartupCheck> MakeProgramUpdateCheck() {
    return std::make_unique<UpdateStartupCheck>(
        update::ConfiguredNoticeFolder(), update::ProgramVersion(),
        std::make_unique<update::MessageBoxPrompt>(), std::make_unique<update::DesktopUrlOpener>());
}

} // namespace sorvanta::app
