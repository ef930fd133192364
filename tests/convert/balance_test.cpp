// The balance and the thread title, read from reports as pasted: whole shared reports of every
// outcome, and small reports that show how the sentences and headings are matched.

#include "convert/balance.hpp"
#include "convert/conversion.hpp"
#include "convert/thread_title.hpp"
#include "no_colours.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

namespace tarvolin::convert {
namespace {

using tarvolin::test::NoColours;
using test::crlf;
using test::lf;
using test::MapColours;
using test::readFixture;
using test::utf8;

// The footer a converted post ends with, its @…@ names replaced by this build's values; its byte
// length is used below to find where the balance block goes in a post.
const std::string forumFooter =
    test::withBuildValues("[size=9]Bearbeitet mit Tarvolin @TARVOLIN_VERSION_TEXT@ - "
                          "[url]@TARVOLIN_MAKER_ADDRESS@[/url][/size]");

// Fixtures get CRLF line ends before they are read, as pasted text does, so every sentence and
// heading pattern is checked against "\r\n".
std::u32string fixtureReport(const std::string& name) {
    return crlf(readFixture(name + ".txt"));
}

// One report with the exact balance block and thread title it must produce; both the shared
// fixtures and the small hand-written reports use this row type.
struct ReportRow {
    // Becomes the gtest case name through the suites' name generator, so it must be unique within
    // a suite and use only letters, digits and underscores.
    const char* name;
    std::u32string report;
    std::string balance; // plain, "\n" line ends; empty: no balance
    // Expected title in UTF-8; it is empty when the report has no Angreifer or Verteidiger
    // heading, even if result sentences were read.
    std::string title;
};

// gtest prints a failing parameter through this overload; printing only the name keeps the long
// UTF-32 report out of the failure message.
void PrintTo(const ReportRow& row, std::ostream* out) {
    *out << row.name;
}

// The figures are read once and rendered with default Options and no colours; lf turns the line
// ends back to "\n" so the expected blocks can be written plainly.
std::string plainBalance(const std::u32string& report) {
    return lf(balanceBlock(readBattleFigures(report), Options{}, NoColours{}));
}

// Builds the title from the report's headings and the same figures, using defaultTitleLimit.
std::string titleOf(const std::u32string& report) {
    return utf8(threadTitle(report, readBattleFigures(report), defaultTitleLimit));
}

class BalanceOfReport : public testing::TestWithParam<ReportRow> {};

TEST_P(BalanceOfReport, BlockAndTitle) {
    const ReportRow& row = GetParam();
    // A balance appears once any result sentence is read, and missing figures count as zero:
    // OnlyTheDefendersLoss prints 0 for the Angreifer, and a zero balance reads "Gewinn". Blanks
    // may pile up next to the numbers, and a tab or line break can stand in for a blank. But a
    // doubled blank after "hat", a number glued to "insgesamt", a blank before the comma or a
    // lower-case "units" stops the match. Of repeated sentences the first well-formed one counts:
    // 7, not 9.
    EXPECT_EQ(plainBalance(row.report), row.balance);
    // The title lists the Angreifer names, "vs.", then the Verteidiger names. Each name appears
    // once, in order of first appearance, joined by ", ". A side with no heading shows
    // "Unbekannt". A heading line starts exactly with "Angreifer " or "Verteidiger ", then a name,
    // then a parenthesised coordinate. Only blanks or tabs may follow it. The name keeps its own
    // parentheses, brackets and umlauts. The "(… Units)" suffix follows from loss sentences being
    // read, not from their sum: it shows "(0 Units)" in a shared report, and OnlyDebris has no
    // suffix.
    EXPECT_EQ(titleOf(row.report), row.title);
}

INSTANTIATE_TEST_SUITE_P(
    SharedReports, BalanceOfReport,
    testing::Values(
        ReportRow{"AttackerWinsWithLoot", fixtureReport("multi_round_tabs_attacker_wins_defences"),
                  "Bilanz\n"
                  "Angreifer: 276.990 Units Gewinn, mit Trümmerfeld 423.390 Units Gewinn\n"
                  "Verteidiger: 1.914.990 Units Verlust, mit Trümmerfeld 1.768.590 Units Verlust",
                  "Raumpirat vs. Tante Emma (1.638.000 Units)"},
        ReportRow{"DefenderWinsNoLootSentence", fixtureReport("defender_wins_blanks_two_rounds"),
                  "Bilanz\n"
                  "Angreifer: 915.000 Units Verlust, mit Trümmerfeld 649.500 Units Verlust\n"
                  "Verteidiger: 70.000 Units Verlust, mit Trümmerfeld 195.500 Units Gewinn",
                  "Zorro vs. Festung (985.000 Units)"},
        ReportRow{"DrawWithGroupedNumbers", fixtureReport("six_rounds_draw_tabs_grouped"),
                  "Bilanz\n"
                  "Angreifer: 408.000 Units Verlust, mit Trümmerfeld 285.600 Units Verlust\n"
                  "Verteidiger: 120.000 Units Verlust, mit Trümmerfeld 2.400 Units Gewinn",
                  "Lord Helmchen vs. Schildwall (528.000 Units)"},
        ReportRow{"NoFiringRoundAllZeroIsAGain",
                  fixtureReport("no_round_blanks_attacker_wins_zero_loot"),
                  "Bilanz\n"
                  "Angreifer: 0 Units Gewinn, mit Trümmerfeld 0 Units Gewinn\n"
                  "Verteidiger: 0 Units Gewinn, mit Trümmerfeld 0 Units Gewinn",
                  "Staubsauger vs. Inaktiv Ingo (0 Units)"},
        ReportRow{"AllianceNamesEachAttackerOnce",
                  fixtureReport("acs_two_attackers_one_defender_tabs"),
                  "Bilanz\n"
                  "Angreifer: 149.000 Units Gewinn, mit Trümmerfeld 358.100 Units Gewinn\n"
                  "Verteidiger: 1.640.000 Units Verlust, mit Trümmerfeld 1.430.900 Units Verlust",
                  "Blauwal, Krabbe vs. Seeigel (1.491.000 Units)"},
        ReportRow{"MoonAndUmlautInAName", fixtureReport("moon_formed_tabs_grouped"),
                  "Bilanz\n"
                  "Angreifer: 725.000 Units Verlust, mit Trümmerfeld 4.886.500 Units Gewinn\n"
                  "Verteidiger: 18.370.000 Units Verlust, mit Trümmerfeld 12.758.500 Units "
                  "Verlust",
                  "Ares vs. Mondsüchtig (19.095.000 Units)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Hand-written reports, each isolating one matching rule. In OnlyDebris, 1.500 + 500 = 2.000 of
// debris is added to both zero balances. In BlanksTabs, "12345.678" is read as 12.345.678, and
// minus the 3.003 loot that gives 12.342.675. The refused groupings are "1.23", "1..000", "1.000."
// and ".100". For fifteen digits, the loot is 3 × 999.999.999.999.999 = 2.999.999.999.999.997, and
// the Verteidiger side adds its own loss to reach 3.999.999.999.999.996. Sixteen digits match
// nothing, not even "0001000000000000".
INSTANTIATE_TEST_SUITE_P(
    SmallReports, BalanceOfReport,
    testing::Values(
        ReportRow{"NothingToRead", crlf("Hallo Welt\n"), "", ""},
        ReportRow{"OnlyTheDefendersLoss",
                  crlf("Verteidiger Bob (1:2:3)\nDer Verteidiger hat insgesamt 5 Units verloren."),
                  "Bilanz\n"
                  "Angreifer: 0 Units Gewinn, mit Trümmerfeld 0 Units Gewinn\n"
                  "Verteidiger: 5 Units Verlust, mit Trümmerfeld 5 Units Verlust",
                  "Unbekannt vs. Bob (5 Units)"},
        ReportRow{"OnlyDebrisNoLossesNoParenthesis",
                  crlf("Angreifer Al (1:1:1)\nVerteidiger Bo (2:2:2)\n"
                       "Auf diesen Raumkoordinaten liegen nun 1.500 Metall und 500 Kristall."),
                  "Bilanz\n"
                  "Angreifer: 0 Units Gewinn, mit Trümmerfeld 2.000 Units Gewinn\n"
                  "Verteidiger: 0 Units Gewinn, mit Trümmerfeld 2.000 Units Gewinn",
                  "Al vs. Bo"},
        ReportRow{"BlanksTabsAndLineBreaksBetweenTheWords",
                  crlf("Er erbeutet\n\t1.000 Metall,  2000\tKristall\nund \n3 Deuterium.\n"
                       "Der Angreifer hat insgesamt\t12345.678 Units verloren."),
                  "Bilanz\n"
                  "Angreifer: 12.342.675 Units Verlust, mit Trümmerfeld 12.342.675 Units Verlust\n"
                  "Verteidiger: 3.003 Units Verlust, mit Trümmerfeld 3.003 Units Verlust",
                  ""},
        ReportRow{"BadlyGroupedNumbersDoNotMatchTheLaterSentenceDoes",
                  crlf("Der Angreifer hat insgesamt 1.23 Units verloren.\n"
                       "Der Angreifer hat insgesamt 1..000 Units verloren.\n"
                       "Der Angreifer hat insgesamt 1.000. Units verloren.\n"
                       "Der Angreifer hat insgesamt .100 Units verloren.\n"
                       "Der Angreifer hat insgesamt 7 Units verloren.\n"
                       "Der Angreifer hat insgesamt 9 Units verloren."),
                  "Bilanz\n"
                  "Angreifer: 7 Units Verlust, mit Trümmerfeld 7 Units Verlust\n"
                  "Verteidiger: 0 Units Gewinn, mit Trümmerfeld 0 Units Gewinn",
                  ""},
        ReportRow{"WordsMustBeExact",
                  crlf("Der Angreifer hat insgesamt 5 units verloren.\n"
                       "Der Angreifer hat  insgesamt 5 Units verloren.\n"
                       "Der Angreifer hat insgesamt5 Units verloren.\n"
                       "Er erbeutet 1 Metall , 2 Kristall und 3 Deuterium."),
                  "", ""},
        ReportRow{"FifteenDigitsAreSummedInSixtyFourBits",
                  crlf("Er erbeutet 999.999.999.999.999 Metall, 999999999999999 Kristall und "
                       "999.999.999.999.999 Deuterium.\n"
                       "Der Angreifer hat insgesamt 999.999.999.999.999 Units verloren.\n"
                       "Der Verteidiger hat insgesamt 999.999.999.999.999 Units verloren.\n"
                       "Angreifer A (1:1:1)\nVerteidiger B (1:1:2)"),
                  "Bilanz\n"
                  "Angreifer: 1.999.999.999.999.998 Units Gewinn, mit Trümmerfeld "
                  "1.999.999.999.999.998 Units Gewinn\n"
                  "Verteidiger: 3.999.999.999.999.996 Units Verlust, mit Trümmerfeld "
                  "3.999.999.999.999.996 Units Verlust",
                  "A vs. B (1.999.999.999.999.998 Units)"},
        ReportRow{"SixteenDigitsAreNoMatch",
                  crlf("Der Angreifer hat insgesamt 1.000.000.000.000.000 Units verloren.\n"
                       "Der Verteidiger hat insgesamt 0001000000000000 Units verloren.\n"
                       "Angreifer A (1:1:1)\nVerteidiger B (1:1:2)"),
                  "", "A vs. B"},
        ReportRow{"NamesKeepEveryCharacter",
                  crlf("Angreifer Kalle (der Große) (1:2:3) \t\n"
                       "Angreifer [ÖÄÜ] ß·x (4:5:6)\n"
                       "Angreifer Kalle (der Große) (7:8:9)\n"
                       "Verteidiger Kalle (der Große) (1:1:1)\n"
                       "Der Angreifer hat insgesamt 1 Units verloren."),
                  "Bilanz\n"
                  "Angreifer: 1 Units Verlust, mit Trümmerfeld 1 Units Verlust\n"
                  "Verteidiger: 0 Units Gewinn, mit Trümmerfeld 0 Units Gewinn",
                  "Kalle (der Große), [ÖÄÜ] ß·x vs. Kalle (der Große) (1 Units)"},
        ReportRow{"LinesThatAreNoHeadings",
                  crlf("Angreifer Ohne Koordinaten\n"
                       " Angreifer Eingerückt (1:1:1)\n"
                       "angreifer Klein (1:1:1)\n"
                       "Angreifer Offen (1:1:1\n"
                       "Verteidiger Dahinter (1:1:1) x\n"
                       "Verteidiger\tTab (1:1:1)\n"
                       "Der Angreifer Satz (1:1:1)"),
                  "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Colour tags around the digits only, the heading in the bold colour of "Vernichtet".
TEST(BalanceColours, DigitsInGainOrLossColourHeadingLikeVernichtet) {
    // The expected lines fit these values as loot, Angreifer loss, no Verteidiger loss and debris.
    // Angreifer: 10 − 1.000 = −990, shown as a 990 loss, and −990 + 2.000 = 1.010. Verteidiger: 0
    // − 10 = −10, and −10 + 2.000 = 1.990.
    const BattleFigures figures{10, 1'000, std::nullopt, 2'000};
    // Gains take the "TF Metall" colour, losses take "Units Verlust", and the heading takes
    // "Vernichtet".
    const MapColours colours{
        {"TF Metall", "#00FF00"}, {"Units Verlust", "#FF0000"}, {"Vernichtet", "#FFFF00"}};
    EXPECT_EQ(lf(balanceBlock(figures, test::coloured(MarkupFormat::Bbcode), colours)),
              "[color=#FFFF00][b]Bilanz[/b][/color]\n"
              "Angreifer: [color=#FF0000]990[/color] Units Verlust, mit Trümmerfeld "
              "[color=#00FF00]1.010[/color] Units Gewinn\n"
              "Verteidiger: [color=#FF0000]10[/color] Units Verlust, mit Trümmerfeld "
              "[color=#00FF00]1.990[/color] Units Gewinn");
    // Rapitforum writes the same colours as [font color=…][/font]; the rest of the block is
    // identical.
    EXPECT_EQ(lf(balanceBlock(figures, test::coloured(MarkupFormat::Rapitforum), colours)),
              "[font color=#FFFF00][b]Bilanz[/b][/font]\n"
              "Angreifer: [font color=#FF0000]990[/font] Units Verlust, mit Trümmerfeld "
              "[font color=#00FF00]1.010[/font] Units Gewinn\n"
              "Verteidiger: [font color=#FF0000]10[/font] Units Verlust, mit Trümmerfeld "
              "[font color=#00FF00]1.990[/font] Units Gewinn");
}

TEST(BalanceColours, PlainWhereNoColourApplies) {
    const BattleFigures figures{10, 1'000, std::nullopt, 2'000};
    const std::string plain = "Bilanz\n"
                              "Angreifer: 990 Units Verlust, mit Trümmerfeld 1.010 Units Gewinn\n"
                              "Verteidiger: 10 Units Verlust, mit Trümmerfeld 1.990 Units Gewinn";
    const MapColours colours{
        {"TF Metall", "#00FF00"}, {"Units Verlust", "#FF0000"}, {"Vernichtet", "#FFFF00"}};
    // Default Options leave colour off, so the map is ignored.
    Options uncoloured;
    EXPECT_EQ(lf(balanceBlock(figures, uncoloured, colours)), plain);
    // Messenger has no colour tags, so even coloured options give the plain block.
    EXPECT_EQ(lf(balanceBlock(figures, test::coloured(MarkupFormat::Messenger), colours)), plain);

    // Without a "Vernichtet" entry the heading stays plain, not even bold, while the digits keep
    // their colours.
    const MapColours noVernichtet{{"TF Metall", "#00FF00"}, {"Units Verlust", "#FF0000"}};
    EXPECT_TRUE(lf(balanceBlock(figures, test::coloured(MarkupFormat::Bbcode), noVernichtet))
                    .starts_with("Bilanz\nAngreifer: [color=#FF0000]990[/color] Units Verlust"));
}

// Default options plus the balance switch, so any difference from Options{} comes from the balance
// alone.
Options balanceOn() {
    Options options;
    options.balance = true;
    return options;
}

// The block stands between the report and the footer, one empty line on either side.
TEST(BalanceInThePost, FollowsTheReportBeforeTheFooter) {
    const std::u32string report = fixtureReport("multi_round_tabs_attacker_wins_defences");
    // The post without a balance is the reference; the post with a balance must equal it apart
    // from the inserted block.
    const ConversionResult off = convertReport(report, Options{}, NoColours{});
    const ConversionResult on = convertReport(report, balanceOn(), NoColours{});
    const std::string block =
        "\r\n\r\nBilanz\r\n"
        "Angreifer: 276.990 Units Gewinn, mit Trümmerfeld 423.390 Units Gewinn\r\n"
        "Verteidiger: 1.914.990 Units Verlust, mit Trümmerfeld 1.768.590 Units Verlust";
    std::string expected = utf8(off.post);
    // The 4 steps back over the "\r\n\r\n" before the footer. The block, which brings its own
    // leading empty line, then lands right after the report, and the old empty line now separates
    // block and footer. Both sizes are in UTF-8 bytes.
    expected.insert(expected.size() - forumFooter.size() - 4, block);
    EXPECT_EQ(utf8(on.post), expected);
    // A found balance adds no log line, and the title does not depend on the balance option.
    EXPECT_EQ(on.log, off.log);
    EXPECT_EQ(utf8(on.threadTitle), "Raumpirat vs. Tante Emma (1.638.000 Units)");
    EXPECT_EQ(on.threadTitle, off.threadTitle);
}

TEST(BalanceInThePost, NothingFoundIsLoggedAndLeavesThePost) {
    const std::u32string text = crlf("Angreifer Al (1:1:1)\nkein Kampf\n");
    const ConversionResult off = convertReport(text, Options{}, NoColours{});
    const ConversionResult on = convertReport(text, balanceOn(), NoColours{});
    EXPECT_EQ(on.post, off.post);
    // ASSERT stops here if the log has no extra line, so back() is never read on a log of the
    // wrong length.
    ASSERT_EQ(on.log.size(), off.log.size() + 1);
    EXPECT_EQ(utf8(on.log.back()), "Bilanz: kein Ergebnis im KB gefunden");
    // The title is still built; the missing Verteidiger heading gives "Unbekannt".
    EXPECT_EQ(utf8(on.threadTitle), "Al vs. Unbekannt");
}

// The result sentences are read from the report before the stages group their numbers and
// colour them; what the summary keeps of the report does not matter.
TEST(BalanceInThePost, ReadFromTheReportWhateverTheStagesDo) {
    const std::u32string report = fixtureReport("acs_two_attackers_one_defender_tabs");
    Options options = balanceOn();
    // Summary shortening and colour are switched on to show that neither changes the figures.
    options.shortening = Shortening::Summary;
    options.colour = true;
    // Only "Units Verlust" has a colour, so only the loss digits are wrapped, and the heading and
    // gains stay plain.
    const MapColours colours{{"Units Verlust", "#FF0000"}};
    const std::string post = utf8(convertReport(report, options, colours).post);
    // The block is searched as one substring, including the empty lines around it and the footer,
    // so its position is checked along with its text; a failure prints the whole post.
    EXPECT_NE(post.find("\r\n\r\nBilanz\r\nAngreifer: 149.000 Units Gewinn, mit Trümmerfeld "
                        "358.100 Units Gewinn\r\nVerteidiger: [color=#FF0000]1.640.000[/color] "
                        "Units Verlust, mit Trümmerfeld [color=#FF0000]1.430.900[/color] Units "
                        "Verlust\r\n\r\n" +
                        forumFooter),
              std::string::npos)
        << post;
}

} // namespace
} // namespace tarvolin::convert
