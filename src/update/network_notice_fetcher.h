#pragma once

#include "update/notice_fetcher.h"

#include <QPointer>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <memory>

namespace sorvanta::update {

class AnswerGate;

// Longest the program waits for the notice, counted from the request, before start-up goes on
// without it.
inline constexpr std::chrono::milliseconds kNoticeWaitLimit{3000};

// Largest notice body read; a real notice is two short lines.
inline constexpr qsizetype kMaxNoticeBytes = 64 * 1024;

// Longest the fetcher's destruction waits for the thread of a request it ended: enough for an
// abort and the network's clean-up, far less than anyone notices at exit.
inline constexpr std::chrono::milliseconds kRequestEndGrace{250};

// Fetches the notice over HTTP(S) with one GET that bypasses every cache. Each request runs on
// a thread of its own, so that loading the network's libraries and certificates, and the
// system's proxy lookup, do not hold up the thread that asked; the answer and the time limit
// come back to the asking thread, from its event loop. The thread ends with its fetch: after
// the answer, at the time limit, on a new fetch, or when the fetcher goes. One fetch at a time;
// destroying the fetcher abandons the fetch under way without an answer.
//
// A request's thread owns everything it uses, so a thread that cannot end (a proxy lookup that
// never returns holds it) is left behind safely: when the lookup returns at last, it reaches
// nothing of the fetcher's, only its own objects, which it then deletes.
class NetworkNoticeFetcher final : public NoticeFetcher {
public:
    explicit NetworkNoticeFetcher(std::chrono::milliseconds waitLimit = kNoticeWaitLimit);
    // Ends the fetch under way and waits at most kRequestEndGrace for its thread.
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
    // Drops the request under way: no answer of it comes back, and its thread ends as soon
    // as it can.
    void EndRequest();
    void Deliver(std::optional<QString> text);

    std::chrono::milliseconds waitLimit_;
    // Lives on the asking thread: the time limit, and the receiver of the request's answer.
    QTimer limit_;
    // The thread of the last request, until it has ended and been deleted.
    QPointer<QThread> thread_;
    // The way back from that request; closed when it ends.
    std::shared_ptr<AnswerGate> gate_;
    // The number of the fetch under way; an answer to an earlier one is dropped.
    quint64 fetch_ = 0;
    Answer answered_;
};

// Whether the thread of a request is still running, one left behind included. Any thread.
bool NoticeRequestsRunning();

} // namespace sorvanta::update
