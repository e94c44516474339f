#pragma once

#include "update/version_numbers.h"

#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

namespace sorvanta::update {

class ConfirmationPrompt;
class NoticeFetcher;
class UrlOpener;

// The start-up update check, in two stages so that start-up can go on while the notice is on
// its way: RequestNotice sends the request for "UpData.txt" in the publisher's update folder;
// once it has come (or the fetch has given up), OfferDownload compares the version it names with
// this program's and, when they differ in any way, offers the file it names; on OK the user's
// browser gets the download address. Every failure ends the check without a word to the user
// and with one line in the check's trace (update_log.h); nothing that the fetcher, the prompt,
// the browser or the callbacks throw leaves the check.
class UpdateCheck {
public:
    // folder: the update folder's address, ending in a slash; the notice and the download both
    // live there. fetcher, prompt and opener must outlive the check.
    UpdateCheck(QUrl folder, VersionNumbers localVersion, NoticeFetcher& fetcher,
                ConfirmationPrompt& prompt, UrlOpener& opener);
    UpdateCheck(const UpdateCheck&) = delete;
    UpdateCheck& operator=(const UpdateCheck&) = delete;

    // Sends the request and returns at once; `fetched` runs once when the fetcher has answered
    // or given up.
    void RequestNotice(std::function<void()> fetched);

    // Reads what came, compares, and asks where the versions differ; `over` runs once when the
    // check has ended: at once when there is nothing to offer, otherwise after the user's
    // answer (and, on OK, after the address went to the browser).
    void OfferDownload(std::function<void()> over);

private:
    void Answered(bool confirmed);
    void End();

    QUrl folder_;
    VersionNumbers localVersion_;
    NoticeFetcher& fetcher_;
    ConfirmationPrompt& prompt_;
    UrlOpener& opener_;
    std::optional<QString> notice_;
    QString fileName_;
    std::function<void()> over_;
};

} // namespace sorvanta::update
