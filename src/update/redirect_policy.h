#pragma once

#include <QUrl>

namespace sorvanta::update {

// Whether the notice request may follow a redirect from one address to another: only to the
// same host, only over http or https, and never from https down to http.
bool IsRedirectAllowed(const QUrl& from, const QUrl& to);

} // namespace sorvanta::update
