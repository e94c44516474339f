#include "update/network_notice_fetcher.h"

#include "update/notice_decoding.h"
#include "update/redirect_policy.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <utility>

namespace sorvanta::update {

namespace {

constexpr int kMaxRedirects = 5;

QNetworkRequest NoticeRequest(const QUrl& address) {
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Caches on the way must not answer for the server either.
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Pragma", "no-cache");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    return request;
}

bool IsSuccess(const QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return reply.error() == QNetworkReply::NoError && status >= 200 && status < 300;
}

} // namespace

NetworkNoticeFetcher::NetworkNoticeFetcher(std::chrono::milliseconds waitLimit)
    : waitLimit_(waitLimit) {
    limit_.setSingleShot(true);
    // A coarse timer may fire up to 5% early; the limit is meant as stated.
    limit_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&limit_, &QTimer::timeout, &limit_, [this] { GiveUp(); });
}

NetworkNoticeFetcher::~NetworkNoticeFetcher() {
    Abandon();
}

void NetworkNoticeFetcher::Fetch(const QUrl& address, Answer answered) {
    Abandon();
    answered_ = std::move(answered);
    current_ = address;
    body_.clear();
    tooLarge_ = false;

    // The limit counts from the request, whatever start-up does meanwhile.
    limit_.start(waitLimit_);
    QNetworkReply* reply = manager_.get(NoticeRequest(address));
    reply_ = reply;
    QObject::connect(reply, &QNetworkReply::redirected, reply,
                     [this](const QUrl& to) { Redirected(to); });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [this, reply] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid()) {
            DropIfTooLarge(length.toLongLong());
        }
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [this] { ReadBody(); });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this] { Finished(); });
}

void NetworkNoticeFetcher::Redirected(const QUrl& to) {
    const QUrl next = current_.resolved(to);
    if (!IsRedirectAllowed(current_, next)) {
        reply_->abort();
        return;
    }
    current_ = next;
    Q_EMIT reply_->redirectAllowed();
}

void NetworkNoticeFetcher::ReadBody() {
    body_ += reply_->read(kMaxNoticeBytes + 1 - body_.size());
    DropIfTooLarge(body_.size() + (reply_->bytesAvailable() > 0 ? 1 : 0));
}

void NetworkNoticeFetcher::DropIfTooLarge(qint64 size) {
    if (size > kMaxNoticeBytes) {
        tooLarge_ = true;
        reply_->abort();
    }
}

void NetworkNoticeFetcher::Finished() {
    limit_.stop();
    QNetworkReply* reply = std::exchange(reply_, nullptr);
    reply->deleteLater();
    std::optional<QString> text;
    // Called from the event loop: a failure here is a failed fetch, nothing more.
    try {
        if (!tooLarge_ && IsSuccess(*reply)) {
            body_ += reply->read(kMaxNoticeBytes + 1 - body_.size());
            if (body_.size() <= kMaxNoticeBytes) {
                text = DecodeNotice(body_, reply->rawHeader("Content-Type"));
            }
        }
    } catch (...) {
        text.reset();
    }
    Deliver(std::move(text));
}

void NetworkNoticeFetcher::GiveUp() {
    // Out of time: start-up goes on without the notice.
    Abandon();
    Deliver(std::nullopt);
}

void NetworkNoticeFetcher::Abandon() {
    limit_.stop();
    if (QNetworkReply* reply = std::exchange(reply_, nullptr)) {
        // Disconnected first, so that the abort's own finished signal is not taken for an answer.
        QObject::disconnect(reply, nullptr, nullptr, nullptr);
        reply->abort();
        reply->deleteLater();
    }
}

void NetworkNoticeFetcher::Deliver(std::optional<QString> text) {
    const Answer answered = std::exchange(answered_, nullptr);
    if (answered) {
        answered(std::move(text));
    }
}

} // namespace sorvanta::update
