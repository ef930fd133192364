/*
 * Table-driven checks of the German reason texts that the update code builds for three failures: a
 * server that answers too late, a body that is not a number, and a request that fails. Each test
 * keeps its cases as rows of a name, an input and the exact expected text. It loops over the rows
 * and streams the row's name into a failed expectation, so one broken case does not hide the
 * others.
 */
#include "update/update_messages.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::chrono_literals;
using namespace tarvolin::update;

namespace {

// One case for timeoutReason: the timeout passed in and the exact sentence expected back.
struct TimeoutRow {
    std::string name;
    std::chrono::milliseconds timeout;
    QString reason;
};

// The unit follows the value. Whole seconds above one are written as a number, exactly one second
// is spelled out as "einer Sekunde", and less than a second is given in milliseconds.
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

// Line ends, tabs and bytes outside ASCII appear as escapes such as \n, \r\n, \t and \xC3, so the
// refused body can be read. A 40-byte body shows its first 32 bytes followed by an ellipsis.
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

struct NetworkRow {
    std::string name;
    QNetworkReply::NetworkError error;
    int httpStatus;
    QString reason;
};

// Every row passes the host "update.example.org" and the system text "English text". The host
// appears only in the lookup, refusal, closing and timeout reasons. The system text appears only
// in the unreachable-network and fallback rows, and an HTTP failure names status 404 with its
// German meaning.
TEST(RequestFailedReason, GivesGermanReasonsAndSystemTextOnlyForUnknownCases) {
    // Every expected reason starts with this sentence, so the rows hold only the part after it.
    const QString prefix = "Der Update-Server konnte nicht abgefragt werden: ";
    const std::vector<NetworkRow> rows = {
        {"host not found", QNetworkReply::HostNotFoundError, 0,
         "Der Server update.example.org wurde nicht gefunden."},
        {"refused", QNetworkReply::ConnectionRefusedError, 0,
         "Der Server update.example.org hat die Verbindung abgelehnt."},
        {"closed", QNetworkReply::RemoteHostClosedError, 0,
         "Der Server update.example.org hat die Verbindung vorzeitig beendet."},
        {"no answer", QNetworkReply::TimeoutError, 0,
         "Der Server update.example.org hat nicht rechtzeitig geantwortet."},
        {"no network", QNetworkReply::TemporaryNetworkFailureError, 0, "Keine Netzwerkverbindung."},
        {"http status", QNetworkReply::ContentNotFoundError, 404,
         "Der Server antwortete mit dem HTTP-Status 404 (Datei nicht gefunden)."},
        {"network unreachable", QNetworkReply::UnknownNetworkError, 0,
         "Das Netzwerk ist nicht erreichbar (English text)."},
        {"anything else", QNetworkReply::ProtocolFailure, 0,
         "Unbekannter Netzwerkfehler (English text)."},
    };
    for (const NetworkRow& row : rows) {
        EXPECT_EQ(
            requestFailedReason(row.error, row.httpStatus, "update.example.org", "English text"),
            prefix + row.reason)
            << row.name;
    }
}

} // namespace
