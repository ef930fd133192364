/*
 * Checks the stages that strip technology lines ("Waffen: … Hülle: n%"), break lines after hull
 * values in pastes without tabs, and remove the armament, shields and hull rows of the fleet
 * tables in the first and last round. Inputs are built with crlf and read back with lf. Two
 * parameterised suites feed rows of paste fragments and of battle outcomes through the same
 * expectation.
 */
#include "convert/stages.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

namespace tarvolin::convert {
namespace {

using test::crlf;
using test::lf;

// Only the span from "Waffen:" through the "%" after "Hülle:" goes; the line ends around it stay,
// so an empty line is left where each technology line stood.
TEST(TechLines, GoFromWaffenThroughTheHullPercentage) {
    const auto buffer = crlf("A\nWaffen: 120% Schilde: 110% Hülle: 120%\nTyp x\nB\nWaffen: 1% "
                             "Schilde: 2% Hülle: 3%\nTyp y");
    EXPECT_EQ(lf(removeTechLines(buffer)), "A\n\nTyp x\nB\n\nTyp y");
}

// Pastes that hold a technology fragment or a chat line naming "Waffen:": only a whole
// technology lines go, each from its "Waffen:" through the hull percentage after it.
struct TechFragmentRow {
    // Becomes the instantiated test's name through the lambda at the end of the instantiation, so
    // it must be a valid test name.
    const char* name;
    const char* buffer;
    const char* expected;
};

class TechFragments : public testing::TestWithParam<TechFragmentRow> {};

// buffer goes through crlf and the result through lf, so expected is written with "\n" line ends.
TEST_P(TechFragments, GoOnlyFromWaffenThroughTheHullPercentageAfterIt) {
    EXPECT_EQ(lf(removeTechLines(crlf(GetParam().buffer))), GetParam().expected);
}

// Worked rows: a paste starting at "Hülle: 80%" keeps it, since no "Waffen:" stands before it; a
// chat "Waffen:" after the last hull percentage is kept, since no hull percentage follows it; a
// chat "Waffen:" before a technology line takes "A" and everything up to that line's hull
// percentage with it. The last three rows stay unchanged.
INSTANTIATE_TEST_SUITE_P(
    Pastes, TechFragments,
    testing::Values(
        TechFragmentRow{"PasteBeginsAtTheHullValue",
                        "Hülle: 80%\nTyp x\nVerteidiger B\nWaffen: 1% Schilde: 2% Hülle: 3%\nTyp y",
                        "Hülle: 80%\nTyp x\nVerteidiger B\n\nTyp y"},
        TechFragmentRow{"ChatLineAfterTheReport",
                        "A\nWaffen: 1% Schilde: 2% Hülle: 3%\nTyp x\nbeträgt 2 %\n"
                        "Waffen: alle auf 10!",
                        "A\n\nTyp x\nbeträgt 2 %\nWaffen: alle auf 10!"},
        // A "Waffen:" of a chat line in front of a technology line reaches through that line.
        TechFragmentRow{"ChatLineBeforeATechnologyLine",
                        "Waffen: alle auf 10!\nA\nWaffen: 1% Schilde: 2% Hülle: 3%\nTyp x",
                        "\nTyp x"},
        TechFragmentRow{"WaffenWithoutHull", "a Waffen: b", "a Waffen: b"},
        TechFragmentRow{"HullBeforeWaffen", "x Hülle: 1% y Waffen: z", "x Hülle: 1% y Waffen: z"},
        TechFragmentRow{"HullWithoutPercentAfterIt", "a 5% Waffen: 1% Hülle: 2",
                        "a 5% Waffen: 1% Hülle: 2"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each "Hülle: n%" is followed by a line break, and the blank that stood after the percentage
// starts the new line, as in " Typ L.Jäger".
TEST(HullLineBreak, FollowsEveryHullValueOfATablessBuffer) {
    const auto buffer =
        crlf("Waffen: 1% Schilde: 2% Hülle: 3% Typ L.Jäger\nWaffen: 1% Hülle: 4% Typ X");
    EXPECT_EQ(lf(breakAfterHullValues(buffer)),
              "Waffen: 1% Schilde: 2% Hülle: 3%\n Typ L.Jäger\nWaffen: 1% Hülle: 4%\n Typ X");
}

// A single tab anywhere in the buffer leaves it untouched; the comparison is made on the raw CRLF
// text, without lf.
TEST(HullLineBreak, LeavesABufferWithTabsAlone) {
    const auto buffer = crlf("Waffen: 1% Hülle: 3% Typ\tL.Jäger");
    EXPECT_EQ(breakAfterHullValues(buffer), buffer);
}

// A first round with two full tables, a destroyed fleet that has only "Vernichtet", and a
// technology line that is not part of a table.
const std::string firstRound =
    "Angreifer A ()\nWaffen: 1%\nTyp\tX\nAnz.\t1\nBewaff.\t1\nSchilde\t2\nHülle\t3\n\n"
    "Angreifer C ()\nVernichtet\n\n"
    "Verteidiger B ()\nTyp\tY\nAnz.\t2\nBewaff.\t1\nSchilde\t2\nHülle\t3\n";

// Each table keeps its heading, Typ and Anz. rows and ends with one empty line, including the last
// table, which had no empty line after it; the technology line and the destroyed fleet stay as
// they were.
TEST(StructureRows, FirstRoundKeepsHeadingsTypesAndCountsOnly) {
    EXPECT_EQ(lf(removeStructureRowsFirstRound(crlf(firstRound))),
              "Angreifer A ()\nWaffen: 1%\nTyp\tX\nAnz.\t1\n\n"
              "Angreifer C ()\nVernichtet\n\n"
              "Verteidiger B ()\nTyp\tY\nAnz.\t2\n\n");
}

// The last fleet of the last round is followed by the result lines, which name both sides.
struct LastRoundRow {
    const char* name;
    // Appended after the two tables and expected back unchanged, so the pass must stop removing
    // exactly where this text begins.
    const char* results;
};

class StructureRowsLastRound : public testing::TestWithParam<LastRoundRow> {};

// Both tables lose their Bewaff., Schilde and Hülle rows whichever outcome sentence opens the
// results: a win by either side or a draw.
TEST_P(StructureRowsLastRound, ResumeAtTheFirstResultSentence) {
    const std::string listing =
        "Angreifer A\nTyp\tX\nAnz.\t1\nBewaff.\t1\nSchilde\t2\nHülle\t3\n\n"
        "Verteidiger B\nTyp\tY\nAnz.\t2\nBewaff.\t1\nSchilde\t2\nHülle\t3\n\n";
    const std::string results = GetParam().results;
    EXPECT_EQ(lf(removeStructureRowsLastRound(crlf(listing + results))),
              "Angreifer A\nTyp\tX\nAnz.\t1\n\nVerteidiger B\nTyp\tY\nAnz.\t2\n\n" + results);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, StructureRowsLastRound,
    testing::Values(
        LastRoundRow{"AttackerWins",
                     "Der Angreifer hat die Schlacht gewonnen! Er erbeutet 1 Metall\n"
                     "Der Angreifer hat insgesamt 0 Units verloren.\n"
                     "Der Verteidiger hat insgesamt 5 Units verloren."},
        LastRoundRow{"DefenderWins", "Der Verteidiger hat die Schlacht gewonnen!\n"
                                     "Der Angreifer hat insgesamt 9 Units verloren.\n"
                                     "Der Verteidiger hat insgesamt 5 Units verloren."},
        LastRoundRow{"Draw", "Die Schlacht endet unentschieden, beide Flotten ziehen sich zurück.\n"
                             "Der Angreifer hat insgesamt 9 Units verloren.\n"
                             "Der Verteidiger hat insgesamt 5 Units verloren."}),
    [](const auto& info) { return std::string(info.param.name); });

// With no shields row and no result sentence to resume at, the pass stops at once; the expected
// output after lf is "x", an empty line and "ewaff y".
TEST(StructureRows, LastRoundWithoutShieldsOrAnywhereToResumeEndsThePass) {
    EXPECT_EQ(lf(removeStructureRowsLastRound(U"x\r\nBewaff y")), "x\n\newaff y");
}

// A destroyed fleet that kept its technology line: its "Schilde:" stands before the next
// table's armament row and must not count as that table's shields row.
TEST(StructureRows, LastRoundCutsTheTableAfterATechnologyLineWithoutTable) {
    // Both technology lines stay, and the defender's Bewaff., Schilde and Hülle rows give way to a
    // single empty line before the result sentence.
    const std::string destroyed = "Angreifer A\nWaffen: 1% Schilde: 2% Hülle: 3%\nVernichtet\n\n";
    const std::string defender =
        "Verteidiger B\nWaffen: 1% Schilde: 2% Hülle: 3%\nTyp\tY\nAnz.\t2\n";
    const std::string results = "Der Verteidiger hat die Schlacht gewonnen!\n";
    EXPECT_EQ(lf(removeStructureRowsLastRound(
                  crlf(destroyed + defender + "Bewaff.\t1\nSchilde\t2\nHülle\t3\n\n" + results))),
              destroyed + defender + "\n" + results);
}

} // namespace
} // namespace tarvolin::convert
