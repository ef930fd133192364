/*
 * Runs one GET request to the update URL, collects its body up to maximumBodySize and bounds it
 * with a single-shot timer. Every start emits a searching line stamped with the time of day. A
 * request ends either in lineReady followed by finished(newer), or in failed(reason). Every ending
 * path goes through stopRequest, which stops the timer, clears the body and detaches the reply, so
 * a late signal from the reply cannot report twice.
 */
#include "update/update_check.hpp"

#include "update/time_of_day.hpp"
#include "update/update_messages.hpp"
#include "update/version_code.hpp"

#include <QLocale>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <utility>

namespace tarvolin::update {

namespace {

// The request as the update server has always received it.
QNetworkRequest updateRequest(const QUrl& url) {
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "text/html, */*");
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QByteArrayLiteral("Mozilla/3.0 (compatible; Indy Library)"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/html"));
    return request;
}

} // namespace

UpdateCheck::UpdateCheck(QUrl updateUrl, QString versionText, QObject* parent)
    : QObject(parent), updateUrl_(std::move(updateUrl)),
      runningCode_(runningVersionCode(versionText)), clock_(&QTime::currentTime) {
    network_.setProxy(QNetworkProxy::NoProxy);
    network_.setCookieJar(new QNetworkCookieJar(&network_));
    // Fires once per start, so a slow reply leads to one timeout failure.
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &UpdateCheck::onTimeout);
}

UpdateCheck::~UpdateCheck() {
    stopRequest();
}

void UpdateCheck::setTimeout(std::chrono::milliseconds timeout) {
    timeout_ = timeout;
}

void UpdateCheck::setClock(std::function<QTime()> clock) {
    clock_ = std::move(clock);
}

void UpdateCheck::start() {
    // A start while a request runs is ignored and does not restart the timer.
    if (isRunning()) {
        return;
    }
    reply_ = network_.get(updateRequest(updateUrl_));
    // Reading as data arrives lets an oversized body fail before the reply finishes.
    connect(reply_, &QNetworkReply::readyRead, this, [this] {
        if (!readAvailableBody()) {
            fail(bodyTooLargeReason());
        }
    });
    connect(reply_, &QNetworkReply::finished, this, &UpdateCheck::onReplyFinished);
    timer_.start(timeout_);
    emit lineReady(searchingLine(timeOfDay()));
}

QString UpdateCheck::timeOfDay() const {
    return timeOfDayText(clock_(), QLocale::system());
}

// Reads no more than one byte past the limit, so an endless body never fills the memory.
bool UpdateCheck::readAvailableBody() {
    // Example: with 10 bytes stored, at most maximumBodySize - 9 more are read, so the total is at
    // most maximumBodySize + 1, and that fails the check below.
    body_ += reply_->read(maximumBodySize + 1 - body_.size());
    return body_.size() <= maximumBodySize;
}

void UpdateCheck::onReplyFinished() {
    if (reply_->error() != QNetworkReply::NoError) {
        // toInt gives 0 when the reply has no HTTP status, for example when the connection failed.
        const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        fail(
            requestFailedReason(reply_->error(), status, updateUrl_.host(), reply_->errorString()));
    } else if (!readAvailableBody()) {
        fail(bodyTooLargeReason());
    } else {
        reportBody();
    }
}

void UpdateCheck::onTimeout() {
    fail(timeoutReason(timeout_));
}

void UpdateCheck::reportBody() {
    // Copied because stopRequest clears body_.
    const QByteArray body = body_;
    stopRequest();
    if (body.isEmpty()) {
        emit lineReady(noUpdateDataLine(timeOfDay()));
        emit finished(false);
        return;
    }
    const std::optional<int> serverCode = parseServerCode(body);
    // A body that is no version code emits only failed, with no finished.
    if (!serverCode) {
        emit failed(notANumberReason(body));
        return;
    }
    const bool newer = isNewer(*serverCode, runningCode_);
    emit lineReady(newer ? updateAvailableLine(timeOfDay()) : noUpdateLine(timeOfDay(), body));
    emit finished(newer);
}

void UpdateCheck::fail(const QString& reason) {
    stopRequest();
    emit failed(reason);
}

// Ends the running request without letting its reply report anything more.
void UpdateCheck::stopRequest() {
    timer_.stop();
    body_.clear();
    if (reply_.isNull()) {
        return;
    }
    QNetworkReply* reply = reply_;
    reply_.clear();
    // Disconnecting first keeps the finished signal raised by abort from reaching onReplyFinished.
    // deleteLater is used because this may run inside one of the reply's own signal handlers.
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

} // namespace tarvolin::update
