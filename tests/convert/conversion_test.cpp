/*
 * Runs whole reports through convertReport and checks the log, the singleRound flag, the
 * firstRound text and the finished post. Inputs are turned into CRLF text with crlf, and fixtures
 * come from readFixture. Every post checked here ends with the footer, whose placeholders
 * withBuildValues fills from the build.
 */
#include "convert/conversion.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

namespace tarvolin::convert {
namespace {

using test::crlf;
using test::lf;
using test::MapColours;
using test::utf8;

// Turns the UTF-32 log into UTF-8 so a mismatch prints readable lines.
std::vector<std::string> logOf(const ConversionResult& result) {
    std::vector<std::string> lines;
    for (const auto& line : result.log) {
        lines.push_back(utf8(line));
    }
    return lines;
}

const std::string footer =
    test::withBuildValues("[size=9]Bearbeitet mit Tarvolin @TARVOLIN_VERSION_TEXT@ - "
                          "[url]@TARVOLIN_MAKER_ADDRESS@[/url][/size]");

// With default Options an empty report still logs four steps, counts as a single round and yields
// two CRLF line breaks followed by the footer.
TEST(Conversion, EmptyInputStillEndsWithTheFooter) {
    const auto result = convertReport(U"", Options{}, MapColours{});
    EXPECT_EQ(logOf(result),
              (std::vector<std::string>{"Leerzeile am Anfang... gelöscht!",
                                        "Es gibt offensichtlich nur eine Runde...",
                                        "Koords entfernt", "Strukturdaten entfernt"}));
    EXPECT_TRUE(result.singleRound);
    EXPECT_EQ(utf8(result.post), "\r\n\r\n" + footer);
}

// Shortening::None keeps the text, so the post shows that of the two leading line breaks in
// "\n\nText" only one is removed.
TEST(Conversion, OnlyTheFirstOfTwoLeadingEmptyLinesGoes) {
    Options options;
    options.shortening = Shortening::None;
    const auto result = convertReport(crlf("\n\nText"), options, MapColours{});
    EXPECT_EQ(logOf(result).front(), "Leerzeile am Anfang... gelöscht!");
    EXPECT_EQ(lf(result.post), "\nText\n\n" + footer);
}

// Keeping coordinates drops the "Koords entfernt" entry, removeTechs adds one entry for the start
// and one for the end, and the line about the attacking fleet firing makes the report count as
// more than one round. With CoordinateDisplay::None no coordinate entry is logged either.
TEST(Conversion, LogFollowsTheOptions) {
    Options options;
    options.coordinates = CoordinateDisplay::Keep;
    options.removeTechs = true;
    const auto result =
        convertReport(crlf("x\nDie angreifende Flotte schießt"), options, MapColours{});
    EXPECT_EQ(logOf(result), (std::vector<std::string>{
                                 "1.Runde erkannt und extrahiert...",
                                 ">1 Runde: Ende erkannt + extrahiert", "Techs entfernt aus Anfang",
                                 "Techs entfernt aus Ende", "Strukturdaten entfernt"}));
    options.coordinates = CoordinateDisplay::None;
    options.removeTechs = false;
    EXPECT_EQ(logOf(convertReport(U"x", options, MapColours{})),
              (std::vector<std::string>{"Es gibt offensichtlich nur eine Runde...",
                                        "Strukturdaten entfernt"}));
}

// Two conversions of the same post must agree, so nothing from an earlier call carries into the
// next; firstRound differs because the second input is already a finished post.
TEST(Conversion, ConvertingAPostAgainStartsFromFreshBuffers) {
    const auto report = crlf(test::readFixture("one_round_tabs_attacker_wins_grouped.txt"));
    const auto once = convertReport(report, Options{}, MapColours{});
    const auto twice = convertReport(once.post, Options{}, MapColours{});
    const auto again = convertReport(once.post, Options{}, MapColours{});
    EXPECT_EQ(twice.post, again.post);
    EXPECT_NE(twice.firstRound, once.firstRound);
}

// The last fleet of the last round is followed by the result lines, which name both sides:
// the outcome sentence must survive whole, in both shortening modes that show it.
struct OutcomeRow {
    const char* fixture;
    Shortening shortening;
    const char* postStart; // empty: the post starts with the report's first line
    const char* outcome;
};

class Outcome : public testing::TestWithParam<OutcomeRow> {};

TEST_P(Outcome, SurvivesTheLastFleet) {
    const auto& row = GetParam();
    Options options;
    options.shortening = row.shortening;
    const std::string post =
        utf8(convertReport(crlf(test::readFixture(row.fixture)), options, MapColours{}).post);
    // rfind with position 0 can only match at the start, so this is a prefix test; an empty
    // postStart always passes.
    EXPECT_EQ(post.rfind(row.postStart, 0), 0u) << post;
    // The outcome must begin a line, hence the CRLF in front of it.
    const auto at = post.find(std::string("\r\n") + row.outcome);
    EXPECT_NE(at, std::string::npos) << post;
    // Searching from at + 3 skips the CRLF and the first character of the match just found, so any
    // further hit is a second copy; with at = 40 the search starts at 43.
    EXPECT_EQ(post.find(row.outcome, at + 3), std::string::npos) << "outcome twice: " << post;
}

// In the Summary rows the post starts with the result lines themselves, and the outcome looked for
// is a totals line that follows them.
INSTANTIATE_TEST_SUITE_P(
    Reports, Outcome,
    testing::Values(
        OutcomeRow{"one_round_tabs_attacker_wins_grouped.txt", Shortening::FirstTextLast,
                   "Folgende", "Der Angreifer hat die Schlacht gewonnen! Er erbeutet"},
        OutcomeRow{"defender_wins_blanks_two_rounds.txt", Shortening::FirstTextLast, "Folgende",
                   "Der Verteidiger hat die Schlacht gewonnen!"},
        OutcomeRow{"six_rounds_draw_tabs_grouped.txt", Shortening::FirstTextLast, "Folgende",
                   "Die Schlacht endet unentschieden"},
        OutcomeRow{"no_round_tabs_attacker_wins_empty_defender.txt", Shortening::FirstTextLast,
                   "Folgende", "Der Angreifer hat die Schlacht gewonnen! Er erbeutet"},
        OutcomeRow{"defender_wins_blanks_two_rounds.txt", Shortening::Summary,
                   "Der Verteidiger hat die Schlacht gewonnen!\r\nDer Angreifer hat insgesamt",
                   "Der Angreifer hat insgesamt"},
        OutcomeRow{"one_round_tabs_attacker_wins_grouped.txt", Shortening::Summary,
                   "Der Angreifer hat die Schlacht gewonnen! Er erbeutet\r\n",
                   "Der Verteidiger hat insgesamt"},
        OutcomeRow{"no_round_tabs_attacker_wins_empty_defender.txt", Shortening::Summary,
                   "Der Angreifer hat die Schlacht gewonnen! Er erbeutet\r\n",
                   "Der Verteidiger hat insgesamt"}),
    [](const auto& info) {
        // The test name is the fixture name up to its first dot plus _summary or _rounds, for
        // example defender_wins_blanks_two_rounds_summary.
        const std::string name = info.param.fixture;
        return name.substr(0, name.find('.')) +
               (info.param.shortening == Shortening::Summary ? "_summary" : "_rounds");
    });

} // namespace
} // namespace tarvolin::convert
