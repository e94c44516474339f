#include "update/network_notice_fetcher.h"

#include "update/answer_gate.h"
#include "update/notice_request.h"
#include "update/update_log.h"

#include <QDeadlineTimer>
#include <atomic>
#include <utility>

namespace sorvanta::update {

namespace {

// Request threads started and not yet ended. A plain static: a thread left behind may end
// while the program is being unloaded.
std::atomic<int> runningRequests{0};

} // namespace

bool NoticeRequestsRunning() {
    return runningRequests.load() > 0;
}

NetworkNoticeFetcher::NetworkNoticeFetcher(std::chrono::milliseconds waitLimit)
    : waitLimit_(waitLimit) {
    limit_.setSingleShot(true);
    // A coarse timer may fire up to 5% early; the limit is meant as stated.
    limit_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&limit_, &QTimer::timeout, &limit_, [this] { GiveUp(); });
}

NetworkNoticeFetcher::~NetworkNoticeFetcher() {
    EndRequest();
    // An ended request normally lets its thread go at once; one stuck where it cannot be
    // interrupted is left to end by itself.
    if (thread_ && thread_->wait(QDeadlineTimer(kRequestEndGrace))) {
        delete thread_.data();
    }
}

void NetworkNoticeFetcher::Fetch(const QUrl& address, Answer answered) {
    EndRequest();
    answered_ = std::move(answered);
    const quint64 fetch = fetch_;

    auto* thread = new QThread;
    thread->setObjectName(QStringLiteral("notice request"));
    auto* request = new NoticeRequest;
    request->moveToThread(thread);
    // The thread's own objects go with it, on it; the thread object itself goes on this
    // thread, if this thread's event loop still runs by then.
    QObject::connect(thread, &QThread::finished, request, &QObject::deleteLater);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    QObject::connect(
        thread, &QThread::finished, thread, [] { --runningRequests; }, Qt::DirectConnection);
    thread_ = thread;
    gate_ = std::make_shared<AnswerGate>(&limit_);

    // The limit counts from the request, whatever start-up does meanwhile.
    limit_.start(waitLimit_);
    ++runningRequests;
    thread->start();
    // Nothing but the thread deletes the request, and only once this thread has told it to
    // end, so the request is there to take the call.
    QMetaObject::invokeMethod(
        request,
        [request, address, fetch, gate = gate_, this] {
            request->Start(address, [fetch, gate, this](std::optional<QString> text) {
                // Back to the asking thread; dropped there if the fetch has ended by then.
                gate->Post([fetch, this, text = std::move(text)]() mutable {
                    Answered(fetch, std::move(text));
                });
            });
        },
        Qt::QueuedConnection);
}

void NetworkNoticeFetcher::Answered(quint64 fetch, std::optional<QString> text) {
    if (fetch != fetch_) {
        return;
    }
    EndRequest();
    Deliver(std::move(text));
}

void NetworkNoticeFetcher::GiveUp() {
    // Out of time: start-up goes on without the notice.
    qCWarning(UpdateLog) << "notice request: no answer within" << waitLimit_.count() << "ms";
    EndRequest();
    Deliver(std::nullopt);
}

void NetworkNoticeFetcher::EndRequest() {
    limit_.stop();
    // Whatever the request answers from now on belongs to no fetch.
    ++fetch_;
    if (gate_) {
        std::exchange(gate_, nullptr)->Close();
    }
    if (thread_) {
        // Its event loop ends, and with it the request, which aborts its reply when deleted.
        thread_->quit();
    }
}

void NetworkNoticeFetcher::Deliver(std::optional<QString> text) {
    const Answer answered = std::exchange(answered_, nullptr);
    if (answered) {
        answered(std::move(text));
    }
}

} // namespace sorvanta::update
