// Players whose names hold a row marker ("Typhon", "DerTyp", "Der Typ", "Bewaffnung") or begin
// like a result sentence ("Derek", "DerBoss") get the post any other name gets: converting a
// stored report with its players renamed gives the post of the report as stored, with the
// names swapped in the same way. Every layout, techs kept and removed, both shortenings, with
// tabs and with blanks between the table cells.

#include "convert/conversion.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tarvolin::convert {
namespace {

using test::crlf;
using test::MapColours;
using test::readFixture;
using test::utf8;

using Names = std::vector<std::pair<std::string, std::string>>;

struct NamesRow {
    const char* name;
    const char* report;
    bool blanks;
    Names names; // stored name, new name
};

std::string renamed(std::string text, const Names& names) {
    for (const auto& [from, to] : names) {
        for (auto at = text.find(from); at != std::string::npos;
             at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
    }
    return text;
}

std::string post(const std::string& report, const Options& options) {
    return utf8(convertReport(crlf(report), options, MapColours{}).post);
}

class PlayerNames : public testing::TestWithParam<NamesRow> {};

TEST_P(PlayerNames, AreTextInEveryLayout) {
    const auto& row = GetParam();
    std::string report = readFixture(row.report);
    if (row.blanks) {
        report = tarvolin::test::blankSeparated(report);
    }
    const std::string withNames = renamed(report, row.names);
    ASSERT_NE(withNames, report);
    for (const auto layout :
         {FleetLayout::SideBySide, FleetLayout::List, FleetLayout::OldSchool, FleetLayout::None}) {
        for (const bool removeTechs : {false, true}) {
            for (const auto shortening : {Shortening::FirstTextLast, Shortening::Summary}) {
                Options options;
                options.layout = layout;
                options.removeTechs = removeTechs;
                options.shortening = shortening;
                SCOPED_TRACE(testing::Message()
                             << "layout " << static_cast<int>(layout) << ", techs removed "
                             << removeTechs << ", shortening " << static_cast<int>(shortening));
                EXPECT_EQ(post(withNames, options), renamed(post(report, options), row.names));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reports, PlayerNames,
    testing::Values(NamesRow{"TypInNamesTabs",
                             "acs_two_attackers_one_defender_tabs.txt",
                             false,
                             {{"Blauwal", "Typhon"}, {"Krabbe", "DerTyp"}, {"Seeigel", "Der Typ"}}},
                    NamesRow{
                        "BewaffAndDerInNamesBlanks",
                        "acs_two_attackers_one_defender_tabs.txt",
                        true,
                        {{"Blauwal", "Bewaffnung"}, {"Krabbe", "Derek"}, {"Seeigel", "DerBoss"}}},
                    NamesRow{"TypeRowsOnTheHullLineBlanks",
                             "multi_round_blanks_techs_on_typ_line.txt",
                             false,
                             {{"Feuervogel", "Typhon"}, {"Bauer Heinz", "Bewaffnung"}}},
                    NamesRow{"TypeRowsOnTheHullLineTabs",
                             "tabs_techs_on_typ_line.txt",
                             false,
                             {{"Eisbär", "Der Typ"}, {"Pinguin", "DerBoss"}}},
                    NamesRow{"SingleRound",
                             "no_round_tabs_attacker_wins_empty_defender.txt",
                             false,
                             {{"Kaiserwetter", "Derek"}, {"Ostwind", "DerTyp"}}},
                    NamesRow{"DefenderWinsBlanks",
                             "defender_wins_blanks_two_rounds.txt",
                             false,
                             {{"Zorro", "Typhon"}, {"Festung", "Derek"}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarvolin::convert
