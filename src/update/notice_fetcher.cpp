/*
 * Fetches the notice synchronously by running a local event loop until the reply finishes or the
 * wait limit fires. The request bypasses the local cache and asks caches on the way not to answer.
 * Each redirect is judged against the last accepted address before it is followed. The body is
 * capped at kMaxNoticeBytes, both by its declared length and by the bytes read, and only an
 * error-free 2xx reply is decoded with its Content-Type.
 */
#include "update/notice_fetcher.h"

#include "update/notice_decoding.h"
#include "update/redirect_policy.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace sorvanta::update {

namespace {

constexpr int kMaxRedirects = 5;

QNetworkRequest noticeRequest(const QUrl& address) {
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Caches on the way must not answer for the server either.
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Pragma", "no-cache");
    // With this policy Qt waits for redirectAllowed before following a redirect; the handler below
    // emits it only for approved targets.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    return request;
}

bool isSuccess(const QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return reply.error() == QNetworkReply::NoError && status >= 200 && status < 300;
}

} // namespace

NoticeFetcher::NoticeFetcher(std::chrono::milliseconds waitLimit) : waitLimit_(waitLimit) {}

std::optional<QString> NoticeFetcher::fetch(const QUrl& address) const {
    // Declared before the manager and the loop so that they outlive every connection below.
    QByteArray body;
    bool tooLarge = false;
    QUrl current = address;

    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.get(noticeRequest(address));

    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    // A coarse timer may fire up to 5% early; the limit is meant as stated.
    limit.setTimerType(Qt::PreciseTimer);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::redirected, &loop, [reply, &current](const QUrl& to) {
        // A relative target resolves against the address reached so far, so each hop of a chain is
        // judged from its own origin.
        const QUrl next = current.resolved(to);
        if (!isRedirectAllowed(current, next)) {
            reply->abort();
            return;
        }
        current = next;
        emit reply->redirectAllowed();
    });
    const auto dropIfTooLarge = [reply, &tooLarge](qint64 size) {
        if (size > kMaxNoticeBytes) {
            tooLarge = true;
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [reply, dropIfTooLarge] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid()) {
            dropIfTooLarge(length.toLongLong());
        }
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [reply, &body, dropIfTooLarge] {
        // Reads at most one byte past the cap; with 65536 bytes already held, this reads 1.
        body += reply->read(kMaxNoticeBytes + 1 - body.size());
        // The extra 1 for pending bytes counts a body of exactly the cap, with more still waiting,
        // as too large.
        dropIfTooLarge(body.size() + (reply->bytesAvailable() > 0 ? 1 : 0));
    });

    // A reply that has already finished, for example on an immediate error, skips the loop.
    if (!reply->isFinished()) {
        limit.start(waitLimit_);
        loop.exec();
    }
    if (!reply->isFinished()) {
        // Out of time: start-up goes on without the notice.
        QObject::disconnect(reply, nullptr, &loop, nullptr);
        reply->abort();
        return std::nullopt;
    }
    if (tooLarge || !isSuccess(*reply)) {
        return std::nullopt;
    }
    // Picks up whatever arrived after the last readyRead, again at most one byte past the cap.
    body += reply->read(kMaxNoticeBytes + 1 - body.size());
    if (body.size() > kMaxNoticeBytes) {
        return std::nullopt;
    }
    return decodeNotice(body, reply->rawHeader("Content-Type"));
}

} // namespace sorvanta::update
