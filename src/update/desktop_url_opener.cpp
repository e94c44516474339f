#include "update/desktop_url_opener.h"

#include "update/update_log.h"

#include <QDesktopServices>

namespace sorvanta::update {

void DesktopUrlOpener::Open(const QUrl& address) {
    // A failure to start the browser ends the check without a word to the user, like any
    // failed step.
    if (!QDesktopServices::openUrl(address)) {
        qCWarning(UpdateLog) << "no browser took the download address" << address;
    }
}

} // namespace sorvanta::update
