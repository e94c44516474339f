/*
 * A small HTTP/1.1 server for the fetch tests, running on this thread's event loop. Paths are
 * mapped to canned responses with serve. Each accepted socket collects its request head in
 * pending_ until the blank line arrives. The head is then parsed into a ReceivedRequest, recorded,
 * and answered with the route's response or a 404, after which the connection is closed.
 * RefusingPort holds a bound but non-listening socket so that connections to its port are refused.
 */
#include "notice_server.h"

#include <QHostAddress>
#include <QString>
#include <QTcpSocket>
#include <QTimer>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sorvanta::update::testing {

using namespace Qt::StringLiterals;

CannedResponse CannedResponse::text(const QByteArray& body, const QByteArray& contentType) {
    CannedResponse response;
    response.headers.append({"Content-Type", contentType});
    response.body = body;
    return response;
}

CannedResponse CannedResponse::redirect(const QByteArray& location) {
    CannedResponse response;
    response.status = 302;
    response.reason = "Found";
    response.headers.append({"Location", location});
    return response;
}

CannedResponse CannedResponse::hanging() {
    CannedResponse response;
    response.hang = true;
    return response;
}

NoticeServer::NoticeServer(QObject* parent) : QObject(parent) {
    connect(&server_, &QTcpServer::newConnection, this, &NoticeServer::onNewConnection);
}

bool NoticeServer::listen() {
    // Port 0 lets the system pick a free port; port() reads it back after listen succeeds.
    return server_.listen(QHostAddress::LocalHost, 0);
}

quint16 NoticeServer::port() const {
    return server_.serverPort();
}

QUrl NoticeServer::url(const QByteArray& path) const {
    // The path must already be encoded and start with a slash, since it is joined to the authority
    // as raw bytes.
    return QUrl::fromEncoded("http://127.0.0.1:" + QByteArray::number(port()) + path,
                             QUrl::StrictMode);
}

QUrl NoticeServer::folderUrl() const {
    return url(folderPath());
}

QByteArray NoticeServer::folderPath() {
    return "/u/UpData/Dravelin/";
}

void NoticeServer::serve(const QByteArray& path, const CannedResponse& response) {
    // A second serve for the same path replaces the earlier response.
    routes_.insert(path, response);
}

void NoticeServer::serveNotice(const CannedResponse& response) {
    serve(folderPath() + "UpData.txt", response);
}

void NoticeServer::onNewConnection() {
    // One newConnection signal may stand for several waiting sockets, so the loop drains them all.
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        // Parenting to the server makes the sockets go with it, even those never disconnected.
        socket->setParent(this);
        pending_.insert(socket, {});
        open_.insert(socket);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            pending_.remove(socket);
            open_.remove(socket);
            // deleteLater because the socket is still emitting the signal whose slot this is.
            socket->deleteLater();
        });
    }
}

void NoticeServer::onReadyRead(QTcpSocket* socket) {
    // Once a head has been answered the socket leaves pending_, so a body or a second request on
    // the same connection is read and discarded.
    if (!pending_.contains(socket)) {
        socket->readAll();
        return;
    }
    QByteArray& head = pending_[socket];
    head += socket->readAll();
    // The head is complete only at the blank line; until then, later readyRead calls keep
    // appending.
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (end < 0) {
        return;
    }
    // Splitting on LF leaves the CR at each line's end, which the trimmed() calls below remove.
    const QList<QByteArray> lines = head.left(end).split('\n');
    pending_.remove(socket);

    ReceivedRequest request;
    // A request line such as "GET /u/UpData.txt HTTP/1.1" gives method GET and target
    // /u/UpData.txt. value() yields empty bytes when a part is missing.
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        // colon > 0 skips lines with no colon or with nothing before it. Names are stored in lower
        // case, so lookups use lower case.
        if (colon > 0) {
            request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                   lines[i].mid(colon + 1).trimmed());
        }
    }
    requests_.append(request);

    CannedResponse notFound = CannedResponse::text("404 Not Found");
    notFound.status = 404;
    notFound.reason = "Not Found";
    // Routes are matched against the raw target, so a query string or a different spelling of the
    // path gets the 404.
    answer(socket, routes_.value(request.target, notFound));
}

void NoticeServer::answer(QTcpSocket* socket, const CannedResponse& response) {
    // A hanging response leaves the socket open until the client closes it or the server is
    // destroyed.
    if (response.hang) {
        return;
    }
    if (response.delayMs > 0) {
        CannedResponse now = response;
        now.delayMs = 0;
        // The copy has no delay, so the second call writes. With the socket as context, the timer
        // is dropped if the socket is deleted first, and no answer is written or counted.
        QTimer::singleShot(response.delayMs, socket, [this, socket, now] { answer(socket, now); });
        return;
    }
    // Every answer says Connection: close. Without Content-Length, the client can only find the
    // body's end when the connection closes.
    QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + response.reason +
                     "\r\nConnection: close\r\n";
    if (response.sendContentLength) {
        out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    }
    for (const auto& [name, value] : response.headers) {
        out += name + ": " + value + "\r\n";
    }
    out += "\r\n" + response.body;
    ++answersWritten_;
    socket->write(out);
    // disconnectFromHost lets the pending write finish before the connection closes.
    socket->disconnectFromHost();
}

RefusingPort::RefusingPort() {
    // The socket is bound and never made to listen, so the system refuses each connection to the
    // port while the port stays taken.
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    // Port 0 asks the system for a free port; getsockname then reads back which one was bound.
    socklen_t length = sizeof address;
    if (socket_ < 0 ||
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // Without a held port, the refused-connection tests could not run, so the whole test run
        // stops here.
        qFatal("cannot hold a port of 127.0.0.1 for refused connections");
    }
    // The port comes back in network byte order and is turned into host order.
    port_ = ntohs(address.sin_port);
}

RefusingPort::~RefusingPort() {
    ::close(socket_);
}

QUrl RefusingPort::folderUrl() const {
    return QUrl::fromEncoded("http://127.0.0.1:" + QByteArray::number(port_) +
                                 NoticeServer::folderPath(),
                             QUrl::StrictMode);
}

} // namespace sorvanta::update::testing
