#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

namespace sorvanta::update {

// Fetches the notice text without blocking: Fetch returns at once and the answer comes later,
// from the event loop.
class NoticeFetcher {
public:
    // The decoded text, or nothing when the fetch failed or gave up.
    using Answer = std::function<void(std::optional<QString> text)>;

    virtual ~NoticeFetcher() = default;

    // Sends the request for `address`; `answered` runs once with the outcome, unless the
    // fetcher is destroyed first.
    virtual void Fetch(const QUrl& address, Answer answered) = 0;

protected:
    NoticeFetcher() = default;
    NoticeFetcher(const NoticeFetcher&) = default;
    NoticeFetcher& operator=(const NoticeFetcher&) = default;
};

} // namespace sorvanta::update
