#pragma once

#include "update/notice_fetcher.h"

#include <QThread>
#include <QTimer>
#include <chrono>

namespace sorvanta::update {

class NoticeRequest;

// Longest the program waits for the notice, counted from the request, before start-up goes on
// without it.
inline constexpr std::chrono::milliseconds kNoticeWaitLimit{3000};

// Largest notice body read; a real notice is two short lines.
inline constexpr qsizetype kMaxNoticeBytes = 64 * 1024;

// Fetches the notice over HTTP(S) with one GET that bypasses every cache. The request runs on
// a thread of its own, so that loading the network's libraries and certificates does not hold
// up the thread that asked; the answer and the time limit come back to the asking thread, from
// its event loop. One fetch at a time; destroying the fetcher abandons the fetch under way
// without an answer.
class NetworkNoticeFetcher final : public NoticeFetcher {
public:
    explicit NetworkNoticeFetcher(std::chrono::milliseconds waitLimit = kNoticeWaitLimit);
    ~NetworkNoticeFetcher() override;
    NetworkNoticeFetcher(const NetworkNoticeFetcher&) = delete;
    NetworkNoticeFetcher& operator=(const NetworkNoticeFetcher&) = delete;

    // Answers with the decoded text of a successful (2xx) answer, or nothing for an error
    // status, a failed or refused connection, a redirect that leaves the host or drops https,
    // a body over kMaxNoticeBytes, or no complete answer within the time limit.
    void Fetch(const QUrl& address, Answer answered) override;

private:
    void Answered(quint64 fetch, std::optional<QString> text);
    void GiveUp();
    void Abandon();
    void Deliver(std::optional<QString> text);

    std::chrono::milliseconds waitLimit_;
    // Lives on the asking thread: the time limit, and the receiver of the request's answer.
    QTimer limit_;
    QThread network_;
    // Lives on network_, which deletes it when it ends.
    NoticeRequest* request_;
    // The number of the fetch under way; an answer to an earlier one is dropped.
    quint64 fetch_ = 0;
    Answer answered_;
};

} // namespace sorvanta::update
