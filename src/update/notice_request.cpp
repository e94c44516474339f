/*
 * Fetches the notice with one GET through a QNetworkAccessManager made on first use, wiring the
 * reply's signals to private steps. Each redirect is checked against the last address, and a
 * Content-Length or a growing body over kMaxNoticeBytes aborts the reply. On finished, the reply
 * becomes text or nothing for the stored callback. explained_ marks an abort that is already
 * logged, so Finished answers nothing without a second line. Abort disconnects before aborting and
 * clears done_, so a dropped request never answers.
 */
#include "update/notice_request.h"

#include "update/network_notice_fetcher.h"
#include "update/notice_decoding.h"
#include "update/redirect_policy.h"
#include "update/update_log.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <utility>

namespace sorvanta::update {

namespace {

constexpr int kMaxRedirects = 5;

// Skips Qt's own cache for both loading and saving, and hands each redirect to Redirected, for at
// most kMaxRedirects hops.
QNetworkRequest NoticeGet(const QUrl& address) {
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

} // namespace

NoticeRequest::NoticeRequest() = default;

NoticeRequest::~NoticeRequest() {
    Abort();
}

void NoticeRequest::Start(const QUrl& address, Done done) {
    // A request already under way is dropped together with its callback, which then never runs.
    Abort();
    done_ = std::move(done);
    current_ = address;
    body_.clear();
    explained_ = false;
    if (!manager_) {
        manager_ = std::make_unique<QNetworkAccessManager>();
    }
    QNetworkReply* reply = manager_->get(NoticeGet(address));
    reply_ = reply;
    QObject::connect(reply, &QNetworkReply::redirected, this,
                     [this](const QUrl& to) { Redirected(to); });
    // An announced length over the limit aborts the reply before any of the body arrives.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid()) {
            DropIfTooLarge(length.toLongLong());
        }
    });
    QObject::connect(reply, &QNetworkReply::readyRead, this, [this] { ReadBody(); });
    QObject::connect(reply, &QNetworkReply::finished, this, [this] { Finished(); });
}

void NoticeRequest::Abort() {
    if (QNetworkReply* reply = std::exchange(reply_, nullptr)) {
        // Disconnected first, so that the abort's own finished signal is not taken for an answer.
        QObject::disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
    done_ = nullptr;
}

void NoticeRequest::Redirected(const QUrl& to) {
    // A relative Location is resolved against the last address, and current_ moves on with each
    // allowed hop, so every hop is checked against the one before it.
    const QUrl next = current_.resolved(to);
    if (!IsRedirectAllowed(current_, next)) {
        qCWarning(UpdateLog) << "notice request: redirect from" << current_ << "to" << next
                             << "refused";
        explained_ = true;
        // The abort still ends in Finished, which answers nothing because explained_ is set.
        reply_->abort();
        return;
    }
    current_ = next;
    // Under the user-verified policy the reply waits until this signal is emitted.
    Q_EMIT reply_->redirectAllowed();
}

void NoticeRequest::ReadBody() {
    // Reads at most one byte past the limit: with limit N and N-1 bytes held, up to 2 more are
    // read, and N+1 trips the check.
    body_ += reply_->read(kMaxNoticeBytes + 1 - body_.size());
    // Bytes still waiting count as one more, so a body of exactly N with more pending is dropped
    // too.
    DropIfTooLarge(body_.size() + (reply_->bytesAvailable() > 0 ? 1 : 0));
}

void NoticeRequest::DropIfTooLarge(qint64 size) {
    if (size > kMaxNoticeBytes && !explained_) {
        qCWarning(UpdateLog) << "notice request: answer over" << kMaxNoticeBytes << "bytes dropped";
        explained_ = true;
        reply_->abort();
    }
}

void NoticeRequest::Finished() {
    QNetworkReply* reply = std::exchange(reply_, nullptr);
    reply->deleteLater();
    Answer(TextOf(*reply));
}

std::optional<QString> NoticeRequest::TextOf(QNetworkReply& reply) {
    if (explained_) {
        return std::nullopt;
    }
    // No status at all when no server answered.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply.error() != QNetworkReply::NoError || status < 200 || status >= 300) {
        qCWarning(UpdateLog).nospace()
            << "notice request failed, status " << status << ": " << reply.errorString();
        return std::nullopt;
    }
    // Whatever readyRead left unread is taken here, under the same cap.
    body_ += reply.read(kMaxNoticeBytes + 1 - body_.size());
    if (body_.size() > kMaxNoticeBytes) {
        qCWarning(UpdateLog) << "notice request: answer over" << kMaxNoticeBytes << "bytes dropped";
        return std::nullopt;
    }
    return DecodeNotice(body_, reply.rawHeader("Content-Type"));
}

void NoticeRequest::Answer(std::optional<QString> text) {
    // It is taken out first, so done runs at most once.
    if (const Done done = std::exchange(done_, nullptr)) {
        done(std::move(text));
    }
}

} // namespace sorvanta::update
