#include "local_http_server.hpp"

#include <QHostAddress>
#include <QTcpSocket>

#include <memory>
#include <stdexcept>

namespace {

LocalHttpServer::Request parseHead(const QByteArray& head) {
    const QList<QByteArray> lines = head.split('\n');
    LocalHttpServer::Request request;
    // The head was split at '\n' only; trimmed() drops the '\r' of each "\r\n" line end.
    request.requestLine = lines.front().trimmed();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0) {
            // Lines without a colon, or starting with one, are skipped; a repeated header name
            // keeps its last value.
            request.headers[lines[i].left(colon).trimmed().toLower()] =
                lines[i].mid(colon + 1).trimmed();
        }
    }
    return request;
}

} // namespace

LocalHttpServer::LocalHttpServer() {
    if (!server_.listen(QHostAddress::LocalHost, 0)) {
        throw std::runtime_error("the test server cannot listen on 127.0.0.1");
    }
    QObject::connect(&server_, &QTcpServer::newConnection, &server_,
                     [this] { acceptConnection(); });
}

QUrl LocalHttpServer::updateUrl() const {
    return QUrl(
        QStringLiteral("http://127.0.0.1:%1/updates/tarvolin.txt").arg(server_.serverPort()));
}

void LocalHttpServer::acceptConnection() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        // Shared by all of this socket's readyRead calls, so a head that arrives in pieces is
        // joined before it is parsed.
        auto received = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
            *received += socket->readAll();
            const qsizetype headEnd = received->indexOf("\r\n\r\n");
            if (headEnd < 0) {
                return;
            }
            requests_.push_back(parseHead(received->left(headEnd)));
            // Any body bytes after the head stay in the buffer and are never read.
            received->remove(0, headEnd + 4);
            answer(*socket);
        });
    }
}

void LocalHttpServer::answer(QTcpSocket& socket) const {
    if (!response_) {
        return;
    }
    socket.write("HTTP/1.1 " + QByteArray::number(response_->status) + ' ' + response_->reason +
                 "\r\nContent-Type: text/plain\r\nContent-Length: " +
                 QByteArray::number(response_->body.size()) + "\r\nConnection: close\r\n" +
                 response_->extraHeaders + "\r\n" + response_->body);
    socket.disconnectFromHost();
}

quint16 closedPort() {
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0)) {
        throw std::runtime_error("no free port on 127.0.0.1");
    }
    const quint16 port = server.serverPort();
    server.close();
    return port;
}
