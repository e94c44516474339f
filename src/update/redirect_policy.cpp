/*
 * Accepts a redirect only when both URLs are valid, the target has a host, its scheme is http or
 * https, no step goes from https down to http, and the hosts match regardless of case.
 */
#include "update/redirect_policy.h"

namespace sorvanta::update {

using namespace Qt::StringLiterals;

bool IsRedirectAllowed(const QUrl& from, const QUrl& to) {
    if (!from.isValid() || !to.isValid() || to.host().isEmpty()) {
        return false;
    }
    // Lowered so that "HTTPS" counts as https.
    const QString fromScheme = from.scheme().toLower();
    const QString toScheme = to.scheme().toLower();
    if (toScheme != u"https"_s && toScheme != u"http"_s) {
        return false;
    }
    if (fromScheme == u"https"_s && toScheme != u"https"_s) {
        return false;
    }
    return from.host().compare(to.host(), Qt::CaseInsensitive) == 0;
}

} // namespace sorvanta::update
