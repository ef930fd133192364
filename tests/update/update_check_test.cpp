#include "local_http_server.hpp"

#include "update/time_of_day.hpp"
#include "update/update_check.hpp"

#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using tarvolin::update::UpdateCheck;

namespace {

// The fixed time every fixture check reads from its clock, so expected lines can be built before
// the check runs.
const QTime checkTime(14, 5, 9);

QString line(const QString& text) {
    // Built with timeOfDayText and the system locale, so the expected prefix follows whatever
    // locale the test machine has.
    return tarvolin::update::timeOfDayText(checkTime, QLocale::system()) + text;
}

const QString searching = line(": Suche Updateinformationen");
const QString requestFailed = "Der Update-Server konnte nicht abgefragt werden: ";

// One update check against the test's own server, with every signal it emitted recorded.
class UpdateCheckTest : public testing::Test {
  protected:
    UpdateCheckTest() : check(server.updateUrl(), "V2.2") {
        check.setClock([] { return checkTime; });
        QObject::connect(&check, &UpdateCheck::lineReady,
                         [this](const QString& text) { lines << text; });
        QObject::connect(&check, &UpdateCheck::finished,
                         [this](bool newerFound) { results.push_back(newerFound); });
        QObject::connect(&check, &UpdateCheck::failed,
                         [this](const QString& reason) { failures << reason; });
    }

    // Finished and failed signals both count, so a wait ends on either kind of outcome.
    int outcomes() const { return static_cast<int>(results.size()) + failures.size(); }

    // Runs the event loop until the check has ended `count` times in all; the bound only
    // keeps a broken check from hanging the test run.
    void waitForOutcomes(int count) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return outcomes() >= count; }, 10000))
            << "the update check never ended";
        EXPECT_FALSE(check.isRunning());
    }

    void runCheck() {
        // Counting from the outcomes already recorded lets the same fixture run one check after
        // another.
        const int before = outcomes();
        check.start();
        waitForOutcomes(before + 1);
    }

    // Must stay declared before check: members are built in declaration order, and the check's
    // constructor takes this server's address.
    LocalHttpServer server;
    UpdateCheck check;
    QStringList lines;
    std::vector<bool> results;
    QStringList failures;
};

struct AnswerRow {
    std::string name;
    LocalHttpServer::Response response;
    QStringList lines;
    std::optional<bool> newerFound;
    QString failure;
};

TEST_F(UpdateCheckTest, ReportsEachAnswerOfTheServer) {
    // 65 534 zeros followed by "23" make exactly 65 536 bytes; read as a number that is 23, above
    // the code 22 that the same-code row treats as current, so a newer version is found.
    const QByteArray codeFillingTheLimit = QByteArray(64 * 1024 - 2, '0') + "23";
    const std::vector<AnswerRow> rows = {
        {"newer code",
         LocalHttpServer::ok("23"),
         {searching, line(": Update verfügbar!")},
         true,
         {}},
        {"same code",
         LocalHttpServer::ok("22"),
         {searching, line(": Kein Update verfügbar! (Code: 22)")},
         false,
         {}},
        {"older code with fewer digits",
         LocalHttpServer::ok("5"),
         {searching, line(": Kein Update verfügbar! (Code: 5)")},
         false,
         {}},
        {"code shown as received",
         LocalHttpServer::ok("0022"),
         {searching, line(": Kein Update verfügbar! (Code: 0022)")},
         false,
         {}},
        {"empty body",
         LocalHttpServer::ok(""),
         {searching, line(": Keine Updatedaten gefunden - Interneteinstellungen prüfen!")},
         false,
         {}},
        {"body of exactly 64 KiB",
         LocalHttpServer::ok(codeFillingTheLimit),
         {searching, line(": Update verfügbar!")},
         true,
         {}},
        {"trailing line break",
         LocalHttpServer::ok("23\n"),
         {searching},
         std::nullopt,
         "'23\\n' ist kein gültiger Integerwert"},
        {"body over 64 KiB",
         LocalHttpServer::ok(QByteArray(64 * 1024 + 1, '1')),
         {searching},
         std::nullopt,
         "Die Antwort des Update-Servers ist größer als 64 KiB und wurde nicht gelesen."},
    };
    // Each row clears the recorded signals but reuses the same server and check, so only this
    // row's emissions are compared.
    for (const AnswerRow& row : rows) {
        SCOPED_TRACE(row.name);
        lines.clear();
        results.clear();
        failures.clear();
        server.respondWith(row.response);
        runCheck();
        EXPECT_EQ(lines, row.lines);
        // A row gives either a result or a failure; rows without newerFound expect the failed
        // signal and no finished one.
        if (row.newerFound) {
            EXPECT_EQ(results, std::vector<bool>{*row.newerFound});
            EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
        } else {
            EXPECT_TRUE(results.empty());
            EXPECT_EQ(failures, QStringList{row.failure});
        }
    }
}

struct FailedRequestRow {
    std::string name;
    LocalHttpServer::Response response;
    QString networkError;
};

TEST_F(UpdateCheckTest, HttpErrorStatusFailsWithAGermanReason) {
    // Each error response carries the body "23", which as a code would be a newer version, so only
    // a check that looks at the status first passes.
    const std::vector<FailedRequestRow> rows = {
        {"not found", LocalHttpServer::errorStatus(404, "Not Found"),
         "Der Server antwortete mit dem HTTP-Status 404 (Datei nicht gefunden)."},
        {"server error", LocalHttpServer::errorStatus(500, "Internal Server Error"),
         "Der Server antwortete mit dem HTTP-Status 500 (interner Serverfehler)."},
        {"status without a German name", LocalHttpServer::errorStatus(418, "I'm a teapot"),
         "Der Server antwortete mit dem HTTP-Status 418."},
    };
    for (const FailedRequestRow& row : rows) {
        SCOPED_TRACE(row.name);
        lines.clear();
        results.clear();
        failures.clear();
        server.respondWith(row.response);
        runCheck();
        EXPECT_EQ(lines, QStringList{searching});
        EXPECT_TRUE(results.empty());
        ASSERT_EQ(failures.size(), 1);
        EXPECT_EQ(failures[0], requestFailed + row.networkError);
    }
}

TEST_F(UpdateCheckTest, RefusedConnectionFailsWithAGermanReason) {
    // A check of its own, aimed at a port with no listener; it has no fixed clock, so its line is
    // checked by its ending only.
    UpdateCheck refused(
        QUrl(QStringLiteral("http://127.0.0.1:%1/updates/tarvolin.txt").arg(closedPort())), "V2.2");
    QStringList refusedLines;
    QStringList refusedFailures;
    QObject::connect(&refused, &UpdateCheck::lineReady,
                     [&](const QString& text) { refusedLines << text; });
    QObject::connect(&refused, &UpdateCheck::failed,
                     [&](const QString& reason) { refusedFailures << reason; });
    refused.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !refusedFailures.isEmpty(); }, 10000));
    EXPECT_EQ(refusedLines.size(), 1);
    EXPECT_TRUE(refusedLines[0].endsWith(": Suche Updateinformationen"));
    EXPECT_EQ(refusedFailures[0],
              requestFailed + "Der Server 127.0.0.1 hat die Verbindung abgelehnt.");
}

TEST_F(UpdateCheckTest, SilentServerTimesOutAndALaterCheckStillWorks) {
    server.neverRespond();
    // Shortened so that the silent server makes the check fail well within the 10 s bound of
    // waitForOutcomes.
    check.setTimeout(500ms);
    check.start();
    EXPECT_TRUE(check.isRunning()) << "start() must return before the server answers";
    // The searching line is already there when start returns, before any network answer.
    EXPECT_EQ(lines, QStringList{searching});
    waitForOutcomes(1);
    EXPECT_EQ(lines, QStringList{searching});
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(failures, QStringList{"Zeitüberschreitung: Der Update-Server hat nicht innerhalb "
                                    "von 500 Millisekunden geantwortet."});

    server.respondWith(LocalHttpServer::ok("23"));
    // The timed-out check must leave the object ready: the next start sends a new request and
    // reports the newer code.
    runCheck();
    EXPECT_EQ(lines, (QStringList{searching, searching, line(": Update verfügbar!")}));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(failures.size(), 1);
}

TEST_F(UpdateCheckTest, SecondStartWhileRunningIsIgnored) {
    server.respondWith(LocalHttpServer::ok("22"));
    check.start();
    check.start();
    waitForOutcomes(1);
    // Gives a second request time to arrive if the second start had not been ignored.
    QTest::qWait(200);
    EXPECT_EQ(lines, (QStringList{searching, line(": Kein Update verfügbar! (Code: 22)")}));
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(server.requests().size(), 1U);
}

TEST_F(UpdateCheckTest, TwoChecksInSequenceGiveFourLinesInOrder) {
    server.respondWith(LocalHttpServer::ok("22"));
    runCheck();
    server.respondWith(LocalHttpServer::ok("23"));
    runCheck();
    EXPECT_EQ(lines, (QStringList{searching, line(": Kein Update verfügbar! (Code: 22)"), searching,
                                  line(": Update verfügbar!")}));
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
}

TEST_F(UpdateCheckTest, CheckStartedFromTheFinishedSignalRuns) {
    server.respondWith(LocalHttpServer::ok("22"));
    // Connected after the fixture's own finished handler, so results already holds the first
    // result when this runs; the size check restarts the check once only.
    QObject::connect(&check, &UpdateCheck::finished, &check, [this] {
        if (results.size() == 1) {
            check.start();
        }
    });
    check.start();
    waitForOutcomes(2);
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    // Two checks, each giving the searching line and its result line.
    EXPECT_EQ(lines.size(), 4);
}

TEST_F(UpdateCheckTest, SendsTheRequestTheUpdateServerExpects) {
    server.respondWith(LocalHttpServer::ok("22"));
    runCheck();
    ASSERT_EQ(server.requests().size(), 1U);
    const LocalHttpServer::Request& request = server.requests().front();
    EXPECT_EQ(request.requestLine, "GET /updates/tarvolin.txt HTTP/1.1");
    // Header names are given in lower case, as the server stores them.
    const std::map<QByteArray, QByteArray> expected = {
        {"accept", "text/html, */*"},
        {"user-agent", "Mozilla/3.0 (compatible; Indy Library)"},
        {"content-type", "text/html"},
    };
    for (const auto& [name, value] : expected) {
        ASSERT_TRUE(request.headers.contains(name)) << name.toStdString();
        EXPECT_EQ(request.headers.at(name), value) << name.toStdString();
    }
    EXPECT_FALSE(request.headers.contains("authorization"));
}

TEST_F(UpdateCheckTest, KeepsCookiesTheServerSets) {
    server.respondWith(LocalHttpServer::ok("22", "Set-Cookie: visitor=4711; Path=/\r\n"));
    runCheck();
    runCheck();
    ASSERT_EQ(server.requests().size(), 2U);
    // The first request goes out without a cookie; the second carries only the name and value,
    // without the Path attribute, so the check keeps the server's cookies between runs.
    EXPECT_FALSE(server.requests()[0].headers.contains("cookie"));
    ASSERT_TRUE(server.requests()[1].headers.contains("cookie"));
    EXPECT_EQ(server.requests()[1].headers.at("cookie"), "visitor=4711");
}

} // namespace
