#include "update/update_messages.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::chrono_literals;
using namespace tarvolin::update;

namespace {

struct TimeoutRow {
    std::string name;
    std::chrono::milliseconds timeout;
    QString reason;
};

TEST(TimeoutReason, NamesTheTimeTheServerHad) {
    const std::vector<TimeoutRow> rows = {
        {"default", 15s,
         "Zeitüberschreitung: Der Update-Server hat nicht innerhalb von 15 Sekunden geantwortet."},
        {"one second", 1s,
         "Zeitüberschreitung: Der Update-Server hat nicht innerhalb von einer Sekunde "
         "geantwortet."},
        {"fraction of a second", 500ms,
         "Zeitüberschreitung: Der Update-Server hat nicht innerhalb von 500 Millisekunden "
         "geantwortet."},
    };
    for (const TimeoutRow& row : rows) {
        EXPECT_EQ(timeoutReason(row.timeout), row.reason) << row.name;
    }
}

struct NotANumberRow {
    std::string name;
    QByteArray body;
    QString reason;
};

TEST(NotANumberReason, ShowsTheBodyWithInvisibleBytesSpelledOut) {
    const std::vector<NotANumberRow> rows = {
        {"trailing line feed", "23\n", "'23\\n' ist kein gültiger Integerwert"},
        {"windows line end", "23\r\n", "'23\\r\\n' ist kein gültiger Integerwert"},
        {"tab", "2\t3", "'2\\t3' ist kein gültiger Integerwert"},
        {"words", "Version 23", "'Version 23' ist kein gültiger Integerwert"},
        {"bytes outside ASCII", "\xC3\xA4\x01", "'\\xC3\\xA4\\x01' ist kein gültiger Integerwert"},
        {"long body cut after 32 bytes", QByteArray(40, 'a'),
         "'" + QString(32, u'a') + "…' ist kein gültiger Integerwert"},
    };
    for (const NotANumberRow& row : rows) {
        EXPECT_EQ(notANumberReason(row.body), row.reason) << row.name;
    }
}

} // namespace
