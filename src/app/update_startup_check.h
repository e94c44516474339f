#pragma once

#include "app/startup_check.h"
#include "update/network_notice_fetcher.h"
#include "update/update_check.h"

#include <chrono>
#include <memory>

namespace sorvanta::update {
class ConfirmationPrompt;
class UrlOpener;
} // namespace sorvanta::update

namespace sorvanta::app {

// The update check as start-up runs it: the notice is fetched over the network while the main
// window is built, and the offer, if any, is made before the window is shown.
class UpdateStartupCheck final : public StartupCheck {
public:
    UpdateStartupCheck(QUrl folder, update::VersionNumbers localVersion,
                       std::unique_ptr<update::ConfirmationPrompt> prompt,
                       std::unique_ptr<update::UrlOpener> opener,
                       std::chrono::milliseconds waitLimit = update::kNoticeWaitLimit);
    ~UpdateStartupCheck() override;

    void Begin(std::function<void()> ready) override;
    void Finish(std::function<void()> over) override;

private:
    std::unique_ptr<update::ConfirmationPrompt> prompt_;
    std::unique_ptr<update::UrlOpener> opener_;
    update::NetworkNoticeFetcher fetcher_;
    update::UpdateCheck check_;
};

// The check of the shipped program: the update folder and the version set at build time, a
// real message box and the user's browser.
std::unique_ptr<StartupCheck> MakeProgramUpdateCheck();

} // namespace sorvanta::app
