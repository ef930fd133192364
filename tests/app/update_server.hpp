#pragma once

#include <QByteArray>
#include <QTcpServer>
#include <QUrl>

// A small HTTP server on 127.0.0.1 standing in for the update server: it answers every
// request with status 200 and a fixed body, with nothing at all, or refuses the connection.
class UpdateServer {
  public:
    explicit UpdateServer(QByteArray body);

    void answerWith(QByteArray body) { body_ = std::move(body), silent_ = false; }
    void neverAnswer() { silent_ = true; }
    // Stops listening: a connection is refused, as by a machine where no server runs.
    void refuse() { server_.close(); }

    QUrl updateUrl() const;
    int requestCount() const { return requests_; }

  private:
    void accept();

    QTcpServer server_;
    QByteArray body_;
    bool silent_ = false;
    int requests_ = 0;
};
