// The thread title: which names it takes from the headings, and how it is shortened to a
// forum's limit, counted in UTF-16 code units.

#include "convert/conversion.hpp"
#include "convert/thread_title.hpp"
#include "no_colours.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

namespace tarvolin::convert {
namespace {

using test::crlf;
using test::readFixture;
using test::utf8;

// A sixteen-against-sixteen report read through readFixture, which fails the test at once when the
// file is missing or empty.
const std::string sixteenAgainstSixteen = "acs_16v16_six_rounds_tabs_all_types.txt";

std::u32string fixtureReport(const std::string& name) {
    return crlf(readFixture(name));
}

// An empty name gives "Angreifer (1:2:3)" with one blank, the form of a heading without a player
// name.
std::string heading(const std::string& side, const std::string& name) {
    return side + " " + name + (name.empty() ? "" : " ") + "(1:2:3)\n";
}

// A report of the fleet headings of the names given, an empty name as in "Angreifer (1:2:3)",
// then both sides' loss sentences, each with the losses given, unless they are empty.
std::u32string headings(const std::vector<std::string>& attackers,
                        const std::vector<std::string>& defenders, const std::string& losses) {
    std::string report;
    for (const std::string& name : attackers) {
        report += heading("Angreifer", name);
    }
    for (const std::string& name : defenders) {
        report += heading("Verteidiger", name);
    }
    // Both sides lose the same figure, so the title's units are twice it: "1.000" gives "2.000
    // Units" and "5" gives "10 Units".
    if (!losses.empty()) {
        report += "Der Angreifer hat insgesamt " + losses + " Units verloren.\n";
        report += "Der Verteidiger hat insgesamt " + losses + " Units verloren.\n";
    }
    return crlf(report);
}

std::string repeated(const std::string& text, int times) {
    std::string result;
    for (int index = 0; index < times; ++index) {
        result += text;
    }
    return result;
}

struct TitleRow {
    const char* name;
    std::u32string report;
    int limit;
    std::string title;
};

// Makes gtest print a failing row by its name instead of the bytes of its report.
void PrintTo(const TitleRow& row, std::ostream* out) {
    *out << row.name;
}

class ThreadTitle : public testing::TestWithParam<TitleRow> {};

// The figures read from the report supply the units total that the title appends.
TEST_P(ThreadTitle, OfTheReport) {
    const TitleRow& row = GetParam();
    const std::string title =
        utf8(threadTitle(row.report, readBattleFigures(row.report), row.limit));
    EXPECT_EQ(title, row.title);
}

// Every attacker in heading order, joined by ", " as in the full title.
const std::string sixteenAttackers =
    "Nebelkrähe, Sturmflut, Eisenfaust, Kometenschweif, Nordstern, Schattenwolf, Donnervogel, "
    "Quasar, Raumkadett, Silberpfeil, Zwergstern, Gewitterziege, Lichtjahr, Morgenröte, "
    "Kapitän Blaubär, Sternschnuppe";
const std::string sixteenDefenders =
    "Bastion, Mauerblümchen, Wächter, Panzerfaust, Schildbürger, Trutzburg, Bergfried, "
    "Zitadelle, Nachtwache, Eisberg, Felsenfest, Burggraf, Schutzwall, Ankerplatz, Leuchtturm, "
    "Hafenmeister";

// 413 is the full title's length, so one less already drops to "first name +15" on each side.
// Below the smallest limit the units part goes first, and at 5 the names shrink to "…" alone, so
// "… +15 vs. … +15" comes out longer than the limit.
INSTANTIATE_TEST_SUITE_P(
    SixteenAgainstSixteen, ThreadTitle,
    testing::Values(
        TitleRow{"AllNamesWhenTheyFitExactly", fixtureReport(sixteenAgainstSixteen), 413,
                 sixteenAttackers + " vs. " + sixteenDefenders + " (1.185.467.000 Units)"},
        TitleRow{"FirstNamesAndHowManyMoreOneCharacterLess", fixtureReport(sixteenAgainstSixteen),
                 412, "Nebelkrähe +15 vs. Bastion +15 (1.185.467.000 Units)"},
        TitleRow{"FirstNamesAtTheDefaultLimit", fixtureReport(sixteenAgainstSixteen),
                 defaultTitleLimit, "Nebelkrähe +15 vs. Bastion +15 (1.185.467.000 Units)"},
        TitleRow{"BothNamesCutAtTheSmallestLimit", fixtureReport(sixteenAgainstSixteen),
                 minimumTitleLimit, "N… +15 vs. Ba… +15 (1.185.467.000 Units)"},
        TitleRow{"BelowTheSmallestLimitTheUnitsGoFirst", fixtureReport(sixteenAgainstSixteen), 20,
                 "Ne… +15 vs. Bas… +15"},
        TitleRow{"AsShortAsItGetsWhenNothingFits", fixtureReport(sixteenAgainstSixteen), 5,
                 "… +15 vs. … +15"}),
    [](const auto& info) { return std::string(info.param.name); });

// A player with several fleets is named and counted once; names are trimmed of blanks and tabs;
// "Unbekannt" appears only when a side has no named heading; a report without a fleet heading with
// coordinates gives an empty title.
INSTANTIATE_TEST_SUITE_P(
    Names, ThreadTitle,
    testing::Values(
        TitleRow{"APlayerWithTwoFleetsCountsOnce",
                 headings({"Kalle", "Emma", "Kalle"}, {"Bob", "Bob"}, "1.000"), defaultTitleLimit,
                 "Kalle, Emma vs. Bob (2.000 Units)"},
        TitleRow{"APlayerWithTwoFleetsCountsOnceInTheCount",
                 headings({"Kapitän Blaubär", "Hein Blöd", "Kapitän Blaubär"},
                          {"Käpt'n Iglo", "Käpt'n Iglo"}, "1.000"),
                 minimumTitleLimit, "Kapitän… +1 vs. Käpt'n Ig… (2.000 Units)"},
        TitleRow{"BlanksAroundANameDoNotCount", headings({"Kalle", "  Kalle \t"}, {"Bob"}, ""),
                 defaultTitleLimit, "Kalle vs. Bob"},
        TitleRow{"HeadingsWithoutANameGiveUnbekannt", headings({"", " \t "}, {"Bob"}, "5"),
                 defaultTitleLimit, "Unbekannt vs. Bob (10 Units)"},
        TitleRow{"NamelessHeadingsBesideNamedOnes", headings({"", "Kalle"}, {"", "Bob"}, ""),
                 defaultTitleLimit, "Kalle vs. Bob"},
        TitleRow{"NoDefendersHeadingGivesUnbekannt", headings({"Al"}, {}, ""), defaultTitleLimit,
                 "Al vs. Unbekannt"},
        TitleRow{"BothSidesNameless", headings({""}, {""}, ""), defaultTitleLimit,
                 "Unbekannt vs. Unbekannt"},
        TitleRow{"NoFleetHeadingNoTitle", crlf("Angreifer Ohne Koordinaten\nHallo Welt\n"),
                 defaultTitleLimit, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Worked cuts: a 120-character name keeps 80 before "…"; names of 70 and 60 end up at 46 and 47. A
// combining mark goes with its base letter, a character beyond the basic plane counts twice, so 30
// rockets keep 15, and a joined emoji sequence is kept whole.
INSTANTIATE_TEST_SUITE_P(
    Cuts, ThreadTitle,
    testing::Values(
        TitleRow{"ANameLongerThanTheLimit", headings({std::string(120, 'A')}, {"Bob"}, "5"),
                 defaultTitleLimit, std::string(80, 'A') + "… vs. Bob (10 Units)"},
        TitleRow{"TheLongerNameUntilBothAreEquallyLongThenInTurn",
                 headings({std::string(70, 'A')}, {std::string(60, 'B')}, ""), defaultTitleLimit,
                 std::string(46, 'A') + "… vs. " + std::string(47, 'B') + "…"},
        TitleRow{"WithoutTheUnitsTheNamesFitAgainWhole",
                 headings({"Alpha", "Anton"}, {"Bravo", "Berta"}, "999.999.999.999.999"),
                 minimumTitleLimit, "Alpha +1 vs. Bravo +1"},
        TitleRow{"ACharacterGoesWithItsCombiningMark",
                 headings({"Freiherr Kunibert von Hinterstu\u0308ckenbach"}, {"Bob"}, ""),
                 minimumTitleLimit, "Freiherr Kunibert von Hinterst… vs. Bob"},
        TitleRow{"NoBlankBeforeTheEllipsis",
                 headings({"Kapitän Blaubär von Hinterwald der Zweite"}, {"Bob"}, ""),
                 minimumTitleLimit, "Kapitän Blaubär von Hinterwald… vs. Bob"},
        TitleRow{"CharactersBeyondTheBasicPlaneCountTwice",
                 headings({repeated("🚀", 30)}, {"Bob"}, ""), minimumTitleLimit,
                 repeated("🚀", 15) + "… vs. Bob"},
        TitleRow{"AnEmojiSequenceIsNeverCutAfterItsJoiner",
                 headings({"Ufo" + repeated("👩‍🚀", 10)}, {"Bob"}, ""), minimumTitleLimit,
                 "Ufo" + repeated("👩‍🚀", 5) + "… vs. Bob"}),
    [](const auto& info) { return std::string(info.param.name); });

// The conversion takes the limit from its options.
TEST(ThreadTitleInTheConversion, UsesTheLimitOfTheOptions) {
    // A default Options carries the default limit, so the first title matches the one at
    // defaultTitleLimit above.
    const std::u32string report = fixtureReport(sixteenAgainstSixteen);
    Options options;
    EXPECT_EQ(utf8(convertReport(report, options, tarvolin::test::NoColours{}).threadTitle),
              "Nebelkrähe +15 vs. Bastion +15 (1.185.467.000 Units)");
    options.titleLimit = minimumTitleLimit;
    EXPECT_EQ(utf8(convertReport(report, options, tarvolin::test::NoColours{}).threadTitle),
              "N… +15 vs. Ba… +15 (1.185.467.000 Units)");
}

} // namespace
} // namespace tarvolin::convert
