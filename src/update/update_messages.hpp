#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QString>

#include <chrono>

// The texts of the update check: the result memo lines after their time stamp, and the
// reasons given to the user when a check fails.
namespace tarvolin::update {

QString searchingLine(const QString& timeOfDay);
QString updateAvailableLine(const QString& timeOfDay);
QString noUpdateLine(const QString& timeOfDay, const QByteArray& serverCode);
QString noUpdateDataLine(const QString& timeOfDay);
// A failed check in the result memo, for the check at start-up, which shows no error box.
QString failedLine(const QString& timeOfDay, const QString& reason);

// Why a request failed, in German: the cases a player meets get a reason of their own (server
// not found, connection refused or closed, no answer, no network, an HTTP status); any other
// error gets a general German reason followed by Qt's own text.
QString requestFailedReason(QNetworkReply::NetworkError error, int httpStatus, const QString& host,
                            const QString& systemText);
QString timeoutReason(std::chrono::milliseconds timeout);
QString bodyTooLargeReason();
// Line breaks and other bytes that would not show are written as escapes ("'23\n'"), and a
// long body is cut, so the user sees what the server sent without a wall of text.
QString notANumberReason(const QByteArray& body);

} // namespace tarvolin::update
