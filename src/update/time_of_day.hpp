#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>
#include <QTime>

// The time stamp that opens every line of the update check's result memo: hours, minutes
// and seconds in the locale's long time format, without the time zone that format may add.
namespace tarvolin::update {

// The time format with its time-zone fields removed ("HH:mm:ss t" and "H:mm:ss (t)" give
// "HH:mm:ss" and "H:mm:ss");
// quoted literal text stays as it is.
QString withoutTimeZone(QStringView timeFormat);

QString timeOfDayText(QTime time, const QLocale& locale);

} // namespace tarvolin::update
