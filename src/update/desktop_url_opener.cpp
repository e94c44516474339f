#include "update/desktop_url_opener.h"

#include <QDesktopServices>

namespace sorvanta::update {

void DesktopUrlOpener::Open(const QUrl& address) {
    // A failure to start the browser ends the check without a word, like any failed step.
    (void)QDesktopServices::openUrl(address);
}

} // namespace sorvanta::update
