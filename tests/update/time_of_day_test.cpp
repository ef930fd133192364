/*
 * Table tests of the two time-of-day helpers. withoutTimeZone must drop the zone field with its
 * separating blank or parentheses wherever it stands, leaving quoted text alone. timeOfDayText
 * must give hours, minutes and seconds in the locale's own pattern.
 */
#include "update/time_of_day.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tarvolin::update;

namespace {

struct FormatRow {
    std::string name;
    QString format;
    QString withoutZone;
};

TEST(WithoutTimeZone, RemovesOnlyTheZoneField) {
    const std::vector<FormatRow> rows = {
        {"zone after the time", "HH:mm:ss t", "HH:mm:ss"},
        {"zone after am/pm", "h:mm:ss AP t", "h:mm:ss AP"},
        {"zone in parentheses", "H:mm:ss (t)", "H:mm:ss"},
        {"zone first", "t HH:mm:ss", "HH:mm:ss"},
        {"no zone", "HH:mm:ss", "HH:mm:ss"},
        {"quoted t kept", "HH:mm:ss 'Zeit' t", "HH:mm:ss 'Zeit'"},
    };
    for (const FormatRow& row : rows) {
        EXPECT_EQ(withoutTimeZone(row.format), row.withoutZone) << row.name;
    }
}

struct LocaleRow {
    std::string name;
    QLocale locale;
    QString text;
};

TEST(TimeOfDayText, GivesHoursMinutesAndSecondsWithoutZone) {
    const QTime time(14, 5, 9);
    const std::vector<LocaleRow> rows = {
        {"German", QLocale(QLocale::German, QLocale::Germany), "14:05:09"},
        {"C", QLocale::c(), "14:05:09"},
        {"US English", QLocale(QLocale::English, QLocale::UnitedStates), "2:05:09 PM"},
    };
    for (const LocaleRow& row : rows) {
        // Each row's name is streamed into the failure message, so a mismatch names its locale.
        EXPECT_EQ(timeOfDayText(time, row.locale), row.text) << row.name;
    }
}

} // namespace
