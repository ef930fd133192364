#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTime>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <functional>

class QNetworkReply;

namespace tarvolin::update {

// Asks the update server for the newest version code without blocking the event loop.
// Each check reports a time-stamped line when it starts; then either a second line and
// finished(), or failed() with the reason in words (no connection, an HTTP error status,
// no answer in time, a body over 64 KiB, a body that is no whole decimal number).
class UpdateCheck : public QObject {
    Q_OBJECT

  public:
    static constexpr std::chrono::milliseconds defaultTimeout{15000};
    static constexpr qsizetype maximumBodySize = 64 * 1024;

    UpdateCheck(QUrl updateUrl, QString versionText, QObject* parent = nullptr);
    ~UpdateCheck() override;

    // Applies to checks started afterwards.
    void setTimeout(std::chrono::milliseconds timeout);
    // Where the time stamps of the lines come from; the system clock unless replaced.
    void setClock(std::function<QTime()> clock);

    bool isRunning() const { return !reply_.isNull(); }
    // The time stamp a line written now begins with.
    QString timeOfDay() const;

    // Starts a check; does nothing while one is running.
    void start();

  signals:
    void lineReady(const QString& line);
    void finished(bool newerFound);
    void failed(const QString& reason);

  private:
    bool readAvailableBody();
    void onReplyFinished();
    void onTimeout();
    void reportBody();
    void fail(const QString& reason);
    void stopRequest();

    QUrl updateUrl_;
    int runningCode_;
    std::chrono::milliseconds timeout_ = defaultTimeout;
    std::function<QTime()> clock_;
    QNetworkAccessManager network_;
    QTimer timer_;
    QPointer<QNetworkReply> reply_;
    QByteArray body_;
};

} // namespace tarvolin::update
