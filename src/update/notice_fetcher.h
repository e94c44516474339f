#pragma once

#include <QString>
#include <QUrl>
#include <chrono>
#include <optional>

namespace sorvanta::update {

// Longest the program waits for the notice before start-up goes on without it.
inline constexpr std::chrono::milliseconds kNoticeWaitLimit{3000};

// Largest notice body read; a real notice is two short lines.
inline constexpr qsizetype kMaxNoticeBytes = 64 * 1024;

// Fetches the notice text with one GET that bypasses every cache. The wait runs the event
// loop, so the process sleeps until the answer, an error or the time limit.
class NoticeFetcher {
public:
    explicit NoticeFetcher(std::chrono::milliseconds waitLimit = kNoticeWaitLimit);

    // The decoded text of a successful (2xx) answer, or nothing for an error status, a failed
    // or refused connection, a redirect that leaves the host or drops https, a body over
    // kMaxNoticeBytes, or no complete answer within the time limit.
    std::optional<QString> fetch(const QUrl& address) const;

private:
    std::chrono::milliseconds waitLimit_;
};

} // namespace sorvanta::update
