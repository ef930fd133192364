#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

// The texts of the update check: the result memo lines after their time stamp, and the
// reasons given to the user when a check fails.
namespace tarvolin::update {

QString searchingLine(const QString& timeOfDay);
QString updateAvailableLine(const QString& timeOfDay);
QString noUpdateLine(const QString& timeOfDay, const QByteArray& serverCode);
QString noUpdateDataLine(const QString& timeOfDay);

QString requestFailedReason(const QString& networkError);
QString timeoutReason(std::chrono::milliseconds timeout);
QString bodyTooLargeReason();
// Line breaks and other bytes that would not show are written as escapes ("'23\n'"), and a
// long body is cut, so the user sees what the server sent without a wall of text.
QString notANumberReason(const QByteArray& body);

} // namespace tarvolin::update
