#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

namespace sorvanta::update::testing {

// One canned answer of the test server.
struct CannedResponse {
    int status = 200;
    QByteArray reason = "OK";
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // Without a length the body runs until the server closes the connection.
    bool sendContentLength = true;
    // Accept the request and never answer it.
    bool hang = false;
    // Answer this long after the request came, as a server far away does.
    int delayMs = 0;

    static CannedResponse text(const QByteArray& body,
                               const QByteArray& contentType = "text/plain; charset=utf-8");
    static CannedResponse redirect(const QByteArray& location);
    static CannedResponse hanging();
};

struct ReceivedRequest {
    QByteArray method;
    QByteArray target;
    QHash<QByteArray, QByteArray> headers; // names in lower case
};

// A minimal HTTP/1.1 server on 127.0.0.1 at a free port, answering each path with its canned
// response (404 for any other) and closing the connection after every answer.
class NoticeServer final : public QObject {
    Q_OBJECT
public:
    explicit NoticeServer(QObject* parent = nullptr);

    bool listen();
    quint16 port() const;
    QUrl url(const QByteArray& path) const;
    // The update folder on this server, as the program is configured with it.
    QUrl folderUrl() const;

    void serve(const QByteArray& path, const CannedResponse& response);
    // Serves the notice of the update folder.
    void serveNotice(const CannedResponse& response);

    const QList<ReceivedRequest>& requests() const { return requests_; }
    // Connections accepted and not yet closed.
    int openConnections() const { return int(open_.size()); }
    // Answers written so far; a request the client gave up first gets none.
    int answersWritten() const { return answersWritten_; }

    static QByteArray folderPath();

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const CannedResponse& response);

    QTcpServer server_;
    QHash<QByteArray, CannedResponse> routes_;
    QHash<QTcpSocket*, QByteArray> pending_;
    QSet<QTcpSocket*> open_; // accepted, not yet closed
    int answersWritten_ = 0;
    QList<ReceivedRequest> requests_;
};

// A port of 127.0.0.1 held by a socket that is bound but does not listen, so that every
// connection to it is refused at once for as long as this object lives; no other server can
// take the port meanwhile.
class RefusingPort final {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    // The update folder at that port.
    QUrl folderUrl() const;

private:
    int socket_ = -1;
    quint16 port_ = 0;
};

} // namespace sorvanta::update::testing
