/*
 * Runs the whole check in one call. fetcher_, built with the wait limit, fetches UpData.txt beside
 * folder_. The notice is read, its version is compared as text with the local one in two-digit
 * form, the user is asked, and on OK the download address is opened. A step that yields nothing
 * ends the check silently.
 */
#include "update/update_checker.h"

#include "update/confirmation_prompt.h"
#include "update/download_address.h"
#include "update/notice_reader.h"
#include "update/prompt_text.h"
#include "update/url_opener.h"

#include <utility>

namespace sorvanta::update {

using namespace Qt::StringLiterals;

UpdateChecker::UpdateChecker(QUrl folder, VersionNumbers localVersion, ConfirmationPrompt& prompt,
                             UrlOpener& opener, std::chrono::milliseconds waitLimit)
    : folder_(std::move(folder)), localVersion_(localVersion), prompt_(prompt), opener_(opener),
      fetcher_(waitLimit) {}

void UpdateChecker::CheckForUpdate() {
    const std::optional<QString> notice = fetcher_.fetch(folder_.resolved(QUrl(u"UpData.txt"_s)));
    if (!notice) {
        return;
    }
    const std::optional<NoticeReading> reading = readNotice(*notice);
    // Any difference counts, an older remote version included: a notice saying "01.02.03" against
    // local 1.2.4, which gives "01.02.04", is still offered.
    if (!reading || reading->remoteVersion == localVersionText(localVersion_)) {
        return;
    }
    if (!prompt_.confirm(updatePromptTitle(), updatePromptText(reading->remoteVersion))) {
        return;
    }
    if (const std::optional<QUrl> address = downloadAddress(folder_, reading->fileName)) {
        opener_.open(*address);
    }
}

} // namespace sorvanta::update
