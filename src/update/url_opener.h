#pragma once

#include <QUrl>

namespace sorvanta::update {

// Hands an address to the user's own web browser, which takes over the download.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    virtual void Open(const QUrl& address) = 0;

protected:
    UrlOpener() = default;
    UrlOpener(const UrlOpener&) = default;
    UrlOpener& operator=(const UrlOpener&) = default;
};

} // namespace sorvanta::update
