/*
 * Answers the HTTP requests of the update tests. The constructor listens on a free localhost port,
 * updateUrl points at that port, and each socket waits for a complete request header before
 * counting it. Unless it has been silenced, the server then replies with the current body and
 * closes the connection.
 */
#include "update_server.hpp"

#include <QTcpSocket>

UpdateServer::UpdateServer(QByteArray body) : body_(std::move(body)) {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] { accept(); });
}

QUrl UpdateServer::updateUrl() const {
    return QUrl(
        QStringLiteral("http://127.0.0.1:%1/updates/tarvolin.txt").arg(server_.serverPort()));
}

void UpdateServer::accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            // peek leaves a partial header in the buffer, so the next readyRead sees the whole
            // request once the blank line has arrived.
            if (!socket->peek(socket->bytesAvailable()).contains("\r\n\r\n")) {
                return;
            }
            socket->readAll();
            ++requests_;
            if (silent_) {
                return;
            }
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                          QByteArray::number(body_.size()) + "\r\nConnection: close\r\n\r\n" +
                          body_);
            socket->disconnectFromHost();
        });
    }
}
