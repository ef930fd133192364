/*
 * Tests for laying out fleet tables and for breaking "Typ" rows onto their own lines. Each
 * LayoutRow pairs an input buffer and a choice of layout, count removal and colour with the text
 * layOutFleetTables must return. The input goes through crlf before the call and the result
 * through lf after it, so every expected string is written with plain "\n" breaks. The colour map
 * names only "Kreuzer", so the coloured rows show which entries get a colour tag and which are
 * left alone.
 */
#include "convert/stages.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

namespace tarvolin::convert {
namespace {

using test::crlf;
using test::lf;
using test::MapColours;

struct LayoutRow {
    const char* name;
    FleetLayout layout;
    bool removeCounts;
    bool colour;
    std::string buffer;
    std::string expected;
};

class FleetTables : public testing::TestWithParam<LayoutRow> {};

TEST_P(FleetTables, LayOutEveryTable) {
    const auto& row = GetParam();
    Options options;
    options.layout = row.layout;
    options.removeCounts = row.removeCounts;
    options.colour = row.colour;
    // Only "Kreuzer" has a colour, so in the coloured rows "L.Jäger" stays without a tag.
    const MapColours colours{{"Kreuzer", "#00FF00"}};
    EXPECT_EQ(lf(layOutFleetTables(crlf(row.buffer), options, colours)), row.expected);
}

// A header line H, a tab-separated Typ row and Anz. row, a blank line, and a trailer T. Side by
// side this gives "10 L.Jäger, 5 Kreuzer".
const std::string tabs = "H\nTyp\tL.Jäger\tKreuzer\nAnz.\t10\t5\n\nT";
// The same kind of table separated by blanks, where the ship name "Sol. Sat" contains a blank. The
// expected output joins it into "Sol.Sat" so that the count 3 pairs with it.
const std::string blanks = "H\nTyp L.Jäger Sol. Sat\nAnz. 10 3\n\nT";

// Among the rows: in a buffer that contains a tab anywhere, a blank-separated table counts as one
// column, so "10 5" and "L.Jäger Kreuzer" become "105 L.JägerKreuzer". "Typ" inside a player name
// stays ordinary text, while "Typ" after "Hülle: 70% " starts a table. OldSchool joins only the
// first "Sol. Sat" of the buffer.
INSTANTIATE_TEST_SUITE_P(
    Layouts, FleetTables,
    testing::Values(
        LayoutRow{"SideBySide", FleetLayout::SideBySide, false, false, tabs,
                  "H\n10 L.Jäger, 5 Kreuzer\n\nT"},
        LayoutRow{"List", FleetLayout::List, false, false, tabs, "H\n10 L.Jäger\n5 Kreuzer\n\nT"},
        LayoutRow{"OldSchool", FleetLayout::OldSchool, false, false, tabs,
                  "H\nTyp\t L.Jäger Kreuzer\nAnz.\t 10 5\n\nT"},
        LayoutRow{"OldSchoolWithoutCounts", FleetLayout::OldSchool, true, false, tabs,
                  "H\nTyp\t L.Jäger Kreuzer\n\nT"},
        LayoutRow{"SideBySideWithoutCounts", FleetLayout::SideBySide, true, false, tabs,
                  "H\nL.Jäger, Kreuzer\n\nT"},
        LayoutRow{"SideBySideColoured", FleetLayout::SideBySide, false, true, tabs,
                  "H\n10 L.Jäger, [color=#00FF00]5 Kreuzer[/color]\n\nT"},
        LayoutRow{"OldSchoolColouredReusesTheOpeningTag", FleetLayout::OldSchool, false, true, tabs,
                  "H\nTyp\t L.Jäger [color=#00FF00]Kreuzer[/color]\nAnz.\t 10 "
                  "[color=#00FF00]5[/color]\n\nT"},
        LayoutRow{"BlanksJoinSolSat", FleetLayout::SideBySide, false, false, blanks,
                  "H\n10 L.Jäger, 3 Sol.Sat\n\nT"},
        LayoutRow{"OldSchoolBlanks", FleetLayout::OldSchool, false, false, blanks,
                  "H\nTyp  L.Jäger Sol.Sat\nAnz.  10 3\n\nT"},
        LayoutRow{"TypeRowEndingInABlankEndsTheTable", FleetLayout::SideBySide, false, false,
                  "H\nTyp L.Jäger Kreuzer \nAnz. 10 5\n\nT", "H\n10 L.Jäger, 5 Kreuzer\n\nT"},
        LayoutRow{"KolSchiffJoinedInEachTable", FleetLayout::List, false, false,
                  "Typ Kol. Schiff Recy.\nAnz. 1 2\n\nTyp Kol. Schiff\nAnz. 4\n\n",
                  "1 Kol.Schiff\n2 Recy.\n\n4 Kol.Schiff\n\n"},
        LayoutRow{"OldSchoolSplitsKolSchiffAndShiftsCounts", FleetLayout::OldSchool, false, false,
                  "Typ Kol. Schiff Recy.\nAnz. 1 2\n\n", "Typ  Kol. Schiff Recy.\nAnz.  1 2 \n\n"},
        LayoutRow{"OldSchoolJoinsOnlyTheFirstSolSat", FleetLayout::OldSchool, false, false,
                  "Typ Sol. Sat\nAnz. 1\n\nTyp Sol. Sat\nAnz. 2\n\n",
                  "Typ  Sol.Sat\nAnz.  1\n\nTyp  Sol. Sat\nAnz.  2 \n\n"},
        LayoutRow{"BlankTableInABufferWithTabsIsOneColumn", FleetLayout::SideBySide, false, false,
                  "x\ty\nTyp L.Jäger Kreuzer\nAnz. 10 5\n\n", "x\ty\n105 L.JägerKreuzer\n\n"},
        LayoutRow{"TypInsideANameIsText", FleetLayout::SideBySide, false, false,
                  "Angreifer Typhoon\nTyp\tX\nAnz.\t1\n\n", "Angreifer Typhoon\n1 X\n\n"},
        LayoutRow{
            "OldSchoolTypInsideANameIsText", FleetLayout::OldSchool, false, false,
            "Angreifer Typhon\nTyp X\nAnz. 1\n\nVerteidiger Der Typ\nTyp\tY\nAnz.\t2\n\n",
            "Angreifer Typhon\nTyp  X\nAnz.\t 1\n\nVerteidiger Der Typ\nTyp\t Y\nAnz.\t 2\n\n"},
        LayoutRow{"TypAfterAHullValueStartsATable", FleetLayout::List, false, false,
                  "Hülle: 70% Typ A B\nAnz. 1 2\n\nDerTyp Typ\n",
                  "Hülle: 70% 1 A\n2 B\n\nDerTyp Typ\n"},
        LayoutRow{"NoLayout", FleetLayout::None, false, false, tabs, tabs},
        LayoutRow{"NoTypeRow", FleetLayout::SideBySide, false, false, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TypeRowLineBreak, BreaksEveryPercentTypPair) {
    // A "%" followed by a blank and "Typ" gets a line break in place of the blank: "x 100% Typ"
    // becomes "x 100%" and "Typ" on the next line.
    EXPECT_EQ(lf(breakTypeRows(crlf("x 100% Typ\tL.Jäger\ny 5% Typ\tZ"))),
              "x 100%\nTyp\tL.Jäger\ny 5%\nTyp\tZ");
    // Without a blank between "%" and "Typ" the text stays as it is.
    EXPECT_EQ(lf(breakTypeRows(U"100%Typ")), "100%Typ");
}

} // namespace
} // namespace tarvolin::convert
