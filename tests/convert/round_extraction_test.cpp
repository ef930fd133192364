/*
 * Checks how a pasted combat report is split into its first and last round (extractRounds) and how
 * the two are joined back into a post (joinRounds) under each shortening mode. Reports are written
 * with "\n" and turned into CRLF text by crlf, so every cut is counted in CRLF characters, and lf
 * turns results back for readable expectations. The Join fixture holds one Rounds value whose
 * parts and singleRound flag each test changes before calling joinRounds.
 */
#include "convert/stages.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

namespace tarvolin::convert {
namespace {

using test::crlf;
using test::lf;

// A report cut down to what round extraction looks at: header, two listings per round,
// two firing rounds and the result lines.
const std::string twoRounds =
    "Header\n\nAngreifer A (1:1:1)\nT1\n\nVerteidiger B (2:2:2)\nT2\n\n"
    "Die angreifende Flotte schießt. Die Schilde des Verteidigers absorbieren 1\n"
    "Die verteidigende Flotte schießt. Die Schilde des Angreifers absorbieren 2\n\n"
    "Angreifer A (1:1:1)\nR1\n\nVerteidiger B (2:2:2)\nR2\n\n"
    "Die angreifende Flotte schießt. Die Schilde des Verteidigers absorbieren 3\n"
    "Die verteidigende Flotte schießt. Die Schilde des Angreifers absorbieren 4\n\n"
    "Angreifer A (1:1:1)\nL1\n\nVerteidiger B (2:2:2)\nVernichtet\n\n"
    "Der Angreifer hat die Schlacht gewonnen!\n\nDer Angreifer hat insgesamt 5 Units verloren.\n"
    "Auf diesen Raumkoordinaten liegen nun 1 Metall und 2 Kristall.\nMond";

// In CRLF text "T2" is followed by "\r\n\r\nDie angreifende…"; cutting two characters before "Die"
// drops the empty line's "\r\n", so first keeps only T2's own line end.
TEST(RoundExtraction, FirstRoundEndsTwoCharactersBeforeTheFirstFiringLine) {
    const auto rounds = extractRounds(crlf(twoRounds));
    EXPECT_FALSE(rounds.singleRound);
    EXPECT_EQ(lf(rounds.first), "Header\n\nAngreifer A (1:1:1)\nT1\n\nVerteidiger B (2:2:2)\nT2\n");
}

// last runs from the attacker heading after the final firing pair to the end of the text, so the
// result lines and the trailing "Mond" stay in it.
TEST(RoundExtraction, LastRoundStartsAtTheAttackerAfterTheLastFiring) {
    const auto rounds = extractRounds(crlf(twoRounds));
    EXPECT_EQ(lf(rounds.last),
              "Angreifer A (1:1:1)\nL1\n\nVerteidiger B (2:2:2)\nVernichtet\n\n"
              "Der Angreifer hat die Schlacht gewonnen!\n\nDer Angreifer hat insgesamt 5 Units "
              "verloren.\nAuf diesen Raumkoordinaten liegen nun 1 Metall und 2 Kristall.\nMond");
}

// With no firing line singleRound is set, and first stops short of the "\r\n" of the empty line
// before the outcome sentence.
TEST(RoundExtraction, NoFiringRoundCutsBeforeTheOutcome) {
    const std::string report = "H\n\nAngreifer A (1:1:1)\nX\n\nDer Verteidiger hat die Schlacht "
                               "gewonnen!";
    const auto rounds = extractRounds(crlf(report));
    EXPECT_TRUE(rounds.singleRound);
    EXPECT_EQ(lf(rounds.first), "H\n\nAngreifer A (1:1:1)\nX\n");
}

// The text goes in as it stands, with no line ends and none of the markers; its 31 digits and one
// blank (32 characters) come before "Angreifer", and all of them are gone from last.
TEST(RoundExtraction, WithoutAnyMarkerTheFirstRoundIsEmptyAndTheLastLosesTwentyFive) {
    const std::u32string text = U"0123456789012345678901234567890 Angreifer x";
    const auto rounds = extractRounds(text);
    EXPECT_TRUE(rounds.singleRound);
    EXPECT_TRUE(rounds.first.empty());
    EXPECT_EQ(lf(rounds.last), "Angreifer x");
}

// Shared starting point: last holds an outcome sentence, a line ending in "Kristall." and text
// after it, so each shortening mode's cut shows in the output; options start at their defaults.
class Join : public testing::Test {
  protected:
    Rounds rounds{
        crlf("F"),
        crlf("L1\n\nDer Angreifer hat die Schlacht gewonnen!\n\nDer x Kristall. Mond\n\nEnde"),
        false};
    Options options;
};

// With the default shortening, first and last are joined around two separator rows of "=", and the
// shortening text sits on its own line between them; an empty text still leaves that line empty.
TEST_F(Join, FirstTextLastPutsTheShorteningTextBetweenSeparators) {
    options.shorteningText = U"";
    EXPECT_EQ(lf(joinRounds(rounds, U"R", options)),
              "F\n=================\n\n=================\n\nL1\n\nDer Angreifer hat die "
              "Schlacht gewonnen!\n\nDer x Kristall. Mond\n\nEnde");
}

// In CRLF, the four characters before the outcome are "\r\n\r\n" after "L1", so the output is "F",
// an empty line and the outcome onward. When last has no outcome sentence it is appended whole.
TEST_F(Join, SingleRoundContinuesFourCharactersBeforeTheOutcome) {
    rounds.singleRound = true;
    EXPECT_EQ(lf(joinRounds(rounds, U"R", options)),
              "F\n\nDer Angreifer hat die Schlacht gewonnen!\n\nDer x Kristall. Mond\n\nEnde");
    rounds.last = U"no outcome";
    EXPECT_EQ(lf(joinRounds(rounds, U"R", options)), "Fno outcome");
}

// The "\r\n\r\n" between the outcome and the next "Der" line becomes a single line end. A last
// text with neither marker comes out as its first eight characters, "abcdefgh".
TEST_F(Join, SummaryRunsFromTheFirstDerToKristallAndLosesItsFirstEmptyLine) {
    options.shortening = Shortening::Summary;
    EXPECT_EQ(lf(joinRounds(rounds, U"R", options)),
              "Der Angreifer hat die Schlacht gewonnen!\nDer x Kristall.");
    rounds.last = U"abcdefghijkl";
    EXPECT_EQ(lf(joinRounds(rounds, U"R", options)), "abcdefgh");
}

// A "Der" inside a player's name ("Derek", "DerBoss") does not start a line, so the summary
// still starts at the outcome; a text without a line that starts with "Der" takes its
// first "Der" anywhere.
TEST_F(Join, SummaryStartsAtTheFirstLineThatBeginsWithDer) {
    // The blank and tab before "Der" are not copied: the summary starts at "Der" itself. In the
    // second text no line starts with "Der", so the summary starts inside "Derek".
    options.shortening = Shortening::Summary;
    rounds.last = U"Angreifer Derek\r\nVerteidiger DerBoss\r\n\r\n \tDer Angreifer hat "
                  U"gewonnen!\r\n\r\nDer x Kristall. Mond";
    EXPECT_EQ(lf(joinRounds(rounds, U"R", options)),
              "Der Angreifer hat gewonnen!\nDer x Kristall.");
    rounds.last = U"Angreifer Derek hat 1 Kristall. verloren";
    EXPECT_EQ(lf(joinRounds(rounds, U"R", options)), "Derek hat 1 Kristall.");
}

// With no shortening the third argument is returned as it is and the rounds are not used.
TEST_F(Join, NoShorteningKeepsTheReport) {
    options.shortening = Shortening::None;
    EXPECT_EQ(lf(joinRounds(rounds, U"the report", options)), "the report");
}

} // namespace
} // namespace tarvolin::convert
