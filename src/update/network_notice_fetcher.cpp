#include "update/network_notice_fetcher.h"

#include "update/notice_request.h"

#include <utility>

namespace sorvanta::update {

NetworkNoticeFetcher::NetworkNoticeFetcher(std::chrono::milliseconds waitLimit)
    : waitLimit_(waitLimit), request_(new NoticeRequest) {
    limit_.setSingleShot(true);
    // A coarse timer may fire up to 5% early; the limit is meant as stated.
    limit_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&limit_, &QTimer::timeout, &limit_, [this] { GiveUp(); });

    network_.setObjectName(QStringLiteral("notice request"));
    request_->moveToThread(&network_);
    QObject::connect(&network_, &QThread::finished, request_, &QObject::deleteLater);
    network_.start();
}

NetworkNoticeFetcher::~NetworkNoticeFetcher() {
    Abandon();
    // The request goes with its thread: after this nothing can post an answer to limit_.
    network_.quit();
    network_.wait();
}

void NetworkNoticeFetcher::Fetch(const QUrl& address, Answer answered) {
    Abandon();
    answered_ = std::move(answered);
    const quint64 fetch = fetch_;

    // The limit counts from the request, whatever start-up does meanwhile.
    limit_.start(waitLimit_);
    QMetaObject::invokeMethod(
        request_,
        [request = request_, address, fetch, receiver = &limit_, this] {
            request->Start(address, [fetch, receiver, this](std::optional<QString> text) {
                // Back to the asking thread; dropped there if the fetcher is gone by then.
                QMetaObject::invokeMethod(
                    receiver,
                    [fetch, this, text = std::move(text)]() mutable {
                        Answered(fetch, std::move(text));
                    },
                    Qt::QueuedConnection);
            });
        },
        Qt::QueuedConnection);
}

void NetworkNoticeFetcher::Answered(quint64 fetch, std::optional<QString> text) {
    if (fetch != fetch_) {
        return;
    }
    limit_.stop();
    ++fetch_;
    Deliver(std::move(text));
}

void NetworkNoticeFetcher::GiveUp() {
    // Out of time: start-up goes on without the notice.
    Abandon();
    Deliver(std::nullopt);
}

void NetworkNoticeFetcher::Abandon() {
    limit_.stop();
    // Whatever the request answers from now on belongs to no fetch.
    ++fetch_;
    QMetaObject::invokeMethod(
        request_, [request = request_] { request->Abort(); }, Qt::QueuedConnection);
}

void NetworkNoticeFetcher::Deliver(std::optional<QString> text) {
    const Answer answered = std::exchange(answered_, nullptr);
    if (answered) {
        answered(std::move(text));
    }
}

} // namespace sorvanta::update
