/*
 * Builds the time stamp for update lines by stripping unquoted 't' zone fields and empty
 * parentheses from the locale's long time format.
 */
#include "update/time_of_day.hpp"

namespace tarvolin::update {

QString withoutTimeZone(QStringView timeFormat) {
    QString format;
    bool quoted = false;
    for (const QChar c : timeFormat) {
        if (c == u'\'') {
            quoted = !quoted;
        }
        // Quote characters themselves are kept.
        if (!quoted && c == u't') {
            continue;
        }
        format += c;
    }
    // Some locales put the zone in parentheses.
    return format.remove(QStringLiteral("()")).trimmed();
}

QString timeOfDayText(QTime time, const QLocale& locale) {
    return locale.toString(time, withoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
}

} // namespace tarvolin::update
