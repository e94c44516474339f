#include "update/update_check.h"

#include "update/confirmation_prompt.h"
#include "update/download_address.h"
#include "update/notice_fetcher.h"
#include "update/notice_reader.h"
#include "update/prompt_text.h"
#include "update/update_log.h"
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
        notice_ = std::move(text);
        if (fetched) {
            try {
                fetched();
            } catch (...) {
                qCWarning(UpdateLog) << "what follows the notice's arrival failed";
            }
        }
    };
    try {
        fetcher_.Fetch(folder_.resolved(QUrl(u"UpData.txt"_s)), answered);
    } catch (...) {
        // A request that cannot even be sent ends the check: nothing has come.
        qCWarning(UpdateLog) << "the notice request could not be sent";
        answered(std::nullopt);
    }
}

void UpdateCheck::OfferDownload(std::function<void()> over) {
    over_ = std::move(over);
    // A fetch that brought nothing has said why where it failed.
    if (!notice_) {
        End();
        return;
    }
    const std::optional<NoticeReading> reading = ReadNotice(*notice_);
    if (!reading) {
        qCWarning(UpdateLog, "the text fetched is no notice: it holds no \"版本号\"");
        End();
        return;
    }
    if (reading->remoteVersion == LocalVersionText(localVersion_)) {
        End();
        return;
    }
    fileName_ = reading->fileName;
    try {
        prompt_.Ask(UpdatePromptTitle(), UpdatePromptText(reading->remoteVersion),
                    [this](bool confirmed) noexcept { Answered(confirmed); });
    } catch (...) {
        qCWarning(UpdateLog) << "the offer of version" << reading->remoteVersion
                             << "could not be shown";
        End();
    }
}

void UpdateCheck::Answered(bool confirmed) {
    if (confirmed) {
        if (const std::optional<QUrl> address = DownloadAddress(folder_, fileName_)) {
            try {
                opener_.Open(*address);
            } catch (...) {
                // A browser that cannot be started ends the check like any failed step.
                qCWarning(UpdateLog) << "the download address could not be handed on" << *address;
            }
        } else {
            qCWarning(UpdateLog) << "the notice names no file to download:" << fileName_;
        }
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
            qCWarning(UpdateLog) << "what follows the check's end failed";
        }
    }
}

} // namespace sorvanta::update
