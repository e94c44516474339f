#pragma once

#include "update/notice_fetcher.h"
#include "update/version_numbers.h"

#include <QUrl>

namespace sorvanta::update {

class ConfirmationPrompt;
class UrlOpener;

// The start-up update check: reads "UpData.txt" in the publisher's update folder, and when the
// version it names differs in any way from this program's, offers the file it names; on OK the
// user's browser gets the download address. Every failure ends the check without a word.
class UpdateChecker {
public:
    // folder: the update folder's address, ending in a slash; the notice and the download both
    // live there. prompt and opener must outlive the checker.
    UpdateChecker(QUrl folder, VersionNumbers localVersion, ConfirmationPrompt& prompt,
                  UrlOpener& opener, std::chrono::milliseconds waitLimit = kNoticeWaitLimit);

    // Runs the whole check once and returns when it is over, whatever its outcome.
    void CheckForUpdate();

private:
    QUrl folder_;
    VersionNumbers localVersion_;
    ConfirmationPrompt& prompt_;
    UrlOpener& opener_;
    NoticeFetcher fetcher_;
};

} // namespace sorvanta::update
