#pragma once

#include <QByteArray>
#include <QTcpServer>
#include <QUrl>

#include <map>
#include <optional>
#include <vector>

// A tiny HTTP/1.1 server on 127.0.0.1 for the update check's tests. It answers every request
// with one fixed response, or never, closes the connection after answering, and keeps the
// head of every request it received.
class LocalHttpServer {
  public:
    struct Response {
        int status = 200;
        QByteArray reason = "OK";
        QByteArray body;
        // Complete header lines, each ending in "\r\n".
        QByteArray extraHeaders;
    };

    static Response ok(QByteArray body, QByteArray extraHeaders = {}) {
        return {200, "OK", std::move(body), std::move(extraHeaders)};
    }
    static Response errorStatus(int status, QByteArray reason) {
        return {status, std::move(reason), "23", {}};
    }

    struct Request {
        QByteArray requestLine;
        // Header names in lower case.
        std::map<QByteArray, QByteArray> headers;
    };

    LocalHttpServer();

    void respondWith(Response response) { response_ = std::move(response); }
    void neverRespond() { response_.reset(); }

    // The update file's address on this server.
    QUrl updateUrl() const;
    const std::vector<Request>& requests() const { return requests_; }

  private:
    void acceptConnection();
    void answer(QTcpSocket& socket) const;

    QTcpServer server_;
    std::optional<Response> response_;
    std::vector<Request> requests_;
};

// A port on 127.0.0.1 where nothing listens, so connecting to it is refused.
quint16 closedPort();
