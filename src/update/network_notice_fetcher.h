#pragma once

#include "update/notice_fetcher.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QTimer>
#include <chrono>

class QNetworkReply;

namespace sorvanta::update {

// Longest the program waits for the notice, counted from the request, before start-up goes on
// without it.
inline constexpr std::chrono::milliseconds kNoticeWaitLimit{3000};

// Largest notice body read; a real notice is two short lines.
inline constexpr qsizetype kMaxNoticeBytes = 64 * 1024;

// Fetches the notice over HTTP(S) with one GET that bypasses every cache. One fetch at a time;
// destroying the fetcher abandons the fetch under way without an answer.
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
    void Redirected(const QUrl& to);
    void ReadBody();
    void DropIfTooLarge(qint64 size);
    void Finished();
    void GiveUp();
    void Abandon();
    void Deliver(std::optional<QString> text);

    std::chrono::milliseconds waitLimit_;
    QNetworkAccessManager manager_;
    QTimer limit_;
    QPointer<QNetworkReply> reply_;
    QUrl current_;
    QByteArray body_;
    bool tooLarge_ = false;
    Answer answered_;
};

} // namespace sorvanta::update
