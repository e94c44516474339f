#include "update/update_check.h"

#include "update/confirmation_prompt.h"
#include "update/download_address.h"
#include "update/notice_fetcher.h"
#include "update/notice_reader.h"
#include "update/prompt_text.h"
#include "update/url_opener.h"

#include <utility>

namespace sorvanta::update {

using namespace Qt::StringLiterals;

UpdateCheck::UpdateCheck(QUrl folder, VersionNumbers localVersion, NoticeFetcher& fetcher,
                         ConfirmationPrompt& prompt, UrlOpener& opener)
    : folder_(std::move(folder)), localVersion_(localVersion), fetcher_(fetcher), prompt_(prompt),
      opener_(opener) {}

void UpdateCheck::RequestNotice(std::function<void()> fetched) {
    notice_.reset();
    // The answer arrives from the event loop: nothing thrown here may reach it.
    auto answered = [this, fetched = std::move(fetched)](std::optional<QString> text) noexcept {
        try {
            notice_ = std::move(text);
        } catch (...) {
            notice_.reset();
        }
        if (fetched) {
            try {
                fetched();
            } catch (...) {
            }
        }
    };
    try {
        fetcher_.Fetch(folder_.resolved(QUrl(u"UpData.txt"_s)), answered);
    } catch (...) {
        // A request that cannot even be sent ends the check: nothing has come.
        answered(std::nullopt);
    }
}

void UpdateCheck::OfferDownload(std::function<void()> over) {
    over_ = std::move(over);
    try {
        if (!notice_) {
            End();
            return;
        }
        const std::optional<NoticeReading> reading = ReadNotice(*notice_);
        if (!reading || reading->remoteVersion == LocalVersionText(localVersion_)) {
            End();
            return;
        }
        fileName_ = reading->fileName;
        prompt_.Ask(UpdatePromptTitle(), UpdatePromptText(reading->remoteVersion),
                    [this](bool confirmed) noexcept { Answered(confirmed); });
    } catch (...) {
        End();
    }
}

void UpdateCheck::Answered(bool confirmed) {
    try {
        if (confirmed) {
            if (const std::optional<QUrl> address = DownloadAddress(folder_, fileName_)) {
                opener_.Open(*address);
            }
        }
    } catch (...) {
        // A browser that cannot be started ends the check like any failed step.
    }
    End();
}

void UpdateCheck::End() {
    // Taken out first: `over` may start what destroys this check.
    const std::function<void()> over = std::exchange(over_, nullptr);
    if (over) {
        try {
            over();
        } catch (...) {
        }
    }
}

} // namespace sorvanta::update
