#include "convert/conversion.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

namespace tarvolin::convert {
namespace {

using test::crlf;
using test::lf;
using test::MapColours;
using test::utf8;

std::vector<std::string> logOf(const ConversionResult& result) {
    std::vector<std::string> lines;
    for (const auto& line : result.log) {
        lines.push_back(utf8(line));
    }
    return lines;
}

const std::string footer =
    "[size=9]Bearbeitet mit Tarvolin V2.2 - [url]tarvolin.example.org[/url][/size]";

TEST(Conversion, EmptyInputStillEndsWithTheFooter) {
    const auto result = convertReport(U"", Options{}, MapColours{});
    EXPECT_EQ(logOf(result),
              (std::vector<std::string>{"Leerzeile am Anfang... gelöscht!",
                                        "Es gibt offensichtlich nur eine Runde...",
                                        "Koords entfernt", "Strukturdaten entfernt"}));
    EXPECT_TRUE(result.singleRound);
    EXPECT_EQ(utf8(result.post), "\r\n\r\n" + footer);
}

TEST(Conversion, OnlyTheFirstOfTwoLeadingEmptyLinesGoes) {
    Options options;
    options.shortening = Shortening::None;
    const auto result = convertReport(crlf("\n\nText"), options, MapColours{});
    EXPECT_EQ(logOf(result).front(), "Leerzeile am Anfang... gelöscht!");
    EXPECT_EQ(lf(result.post), "\nText\n\n" + footer);
}

TEST(Conversion, LogFollowsTheOptions) {
    Options options;
    options.coordinates = CoordinateDisplay::Keep;
    options.removeTechs = true;
    const auto result =
        convertReport(crlf("x\nDie angreifende Flotte schießt"), options, MapColours{});
    EXPECT_EQ(logOf(result),
              (std::vector<std::string>{"1.Runde erkannt und extrahiert...",
                                        ">1 Runde: Ende erkannt + extrahiert",
                                        "Techs entfernt aus Anfang", "Techs entfernt aus Ende",
                                        "Strukturdaten entfernt"}));
    options.coordinates = CoordinateDisplay::None;
    options.removeTechs = false;
    EXPECT_EQ(logOf(convertReport(U"x", options, MapColours{})),
              (std::vector<std::string>{"Es gibt offensichtlich nur eine Runde...",
                                        "Strukturdaten entfernt"}));
}

TEST(Conversion, ConvertingAPostAgainStartsFromFreshBuffers) {
    const auto report = crlf(test::readFixture("one_round_tabs_attacker_wins_grouped.txt"));
    const auto once = convertReport(report, Options{}, MapColours{});
    const auto twice = convertReport(once.post, Options{}, MapColours{});
    const auto again = convertReport(once.post, Options{}, MapColours{});
    EXPECT_EQ(twice.post, again.post);
    EXPECT_NE(twice.firstRound, once.firstRound);
}

} // namespace
} // namespace tarvolin::convert
