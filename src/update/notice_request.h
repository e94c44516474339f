#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace sorvanta::update {

// The one GET of the notice, on the thread this object lives on. Everything the network needs
// the first time (the TLS library, the system's certificates, the proxy settings) is loaded
// there, so the thread that asked goes on building the window meanwhile.
class NoticeRequest final : public QObject {
public:
    using Done = std::function<void(std::optional<QString> text)>;

    NoticeRequest();
    ~NoticeRequest() override;

    // Sends the request, dropping one under way; `done` runs once, on this object's thread,
    // with the decoded text of a successful answer or nothing, unless the request is
    // destroyed first. Each way of failing leaves one line in the update check's trace.
    void Start(const QUrl& address, Done done);

private:
    // Drops the request under way without an answer.
    void Abort();
    void Redirected(const QUrl& to);
    void ReadBody();
    void DropIfTooLarge(qint64 size);
    void Finished();
    // The text of a finished reply, or nothing when it failed.
    std::optional<QString> TextOf(QNetworkReply& reply);
    void Answer(std::optional<QString> text);

    // Made on first use, on this object's thread.
    std::unique_ptr<QNetworkAccessManager> manager_;
    QPointer<QNetworkReply> reply_;
    QUrl current_;
    QByteArray body_;
    // The request was dropped for a reason already written to the trace.
    bool explained_ = false;
    Done done_;
};

} // namespace sorvanta::update
