/*
 * Checks the two coordinate passes, rewriteCoordinatesFirstRound and rewriteCoordinatesLastRound,
 * for every CoordinateDisplay mode on CRLF buffers whose results are compared after lf. Keep pads
 * the coordinates with blanks, Mask writes a fixed placeholder, Empty leaves bare parentheses and
 * None changes nothing; those three rewriting modes also double the line break after the heading.
 * In Label mode the first pass writes each side's smiley image or text and the last pass drops the
 * parentheses. Further cases pin down which parentheses count as coordinates and where a pass
 * stops.
 */
#include "convert/stages.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

namespace tarvolin::convert {
namespace {

using test::crlf;
using test::lf;

// Image tag start for smileys from the build's default folder; each expected text adds the smiley
// number, ".gif" and the closing tag.
const std::string smiley = test::withBuildValues("[img]@TARVOLIN_SMILEY_BASE_URL@");

Options display(CoordinateDisplay mode) {
    Options options;
    options.coordinates = mode;
    return options;
}

// first and last hold the expected output of the first-round and the last-round pass, with line
// breaks as LF.
struct CoordinatesRow {
    const char* name;
    Options options;
    std::string first;
    std::string last;
};

class Coordinates : public testing::TestWithParam<CoordinatesRow> {};

TEST_P(Coordinates, RewriteEveryParenthesis) {
    const auto& row = GetParam();
    // Both passes get the same buffer, so one row shows how each treats an attacker and a defender
    // heading.
    const auto buffer = crlf("Angreifer Alpha (1:2:3)\nx\nVerteidiger Beta (4:5:6)\ny");
    EXPECT_EQ(lf(rewriteCoordinatesFirstRound(buffer, row.options)), row.first);
    EXPECT_EQ(lf(rewriteCoordinatesLastRound(buffer, row.options)), row.last);
}

// A SideLabel here is built as {marker, number, text}; the number picks the smiley image for
// SideMarker::Smiley and the text is written for SideMarker::Text.
Options labels(SideLabel attacker, SideLabel defender, MarkupFormat format = MarkupFormat::Bbcode) {
    auto options = display(CoordinateDisplay::Label);
    options.attacker = std::move(attacker);
    options.defender = std::move(defender);
    options.format = format;
    return options;
}

// The last pass in Label mode removes each pair of coordinates, leaving the blank after the name
// and an empty line, whatever the markers or the format.
const std::string labelLast = "Angreifer Alpha \n\nx\nVerteidiger Beta \n\ny";

// Keep writes "( 1:2:3  )" with one blank before and two after the numbers; a side with
// SideMarker::None or the Messenger format gets "()" in the first pass, and Label mode adds no
// line there.
INSTANTIATE_TEST_SUITE_P(
    Modes, Coordinates,
    testing::Values(
        CoordinatesRow{"Keep", display(CoordinateDisplay::Keep),
                       "Angreifer Alpha ( 1:2:3  )\n\nx\nVerteidiger Beta ( 4:5:6  )\n\ny",
                       "Angreifer Alpha ( 1:2:3  )\n\nx\nVerteidiger Beta ( 4:5:6  )\n\ny"},
        CoordinatesRow{"Mask", display(CoordinateDisplay::Mask),
                       "Angreifer Alpha ( x:xxx:xx )\n\nx\nVerteidiger Beta ( x:xxx:xx )\n\ny",
                       "Angreifer Alpha ( x:xxx:xx )\n\nx\nVerteidiger Beta ( x:xxx:xx )\n\ny"},
        CoordinatesRow{"Empty", display(CoordinateDisplay::Empty),
                       "Angreifer Alpha ()\n\nx\nVerteidiger Beta ()\n\ny",
                       "Angreifer Alpha ()\n\nx\nVerteidiger Beta ()\n\ny"},
        CoordinatesRow{"None", display(CoordinateDisplay::None),
                       "Angreifer Alpha (1:2:3)\nx\nVerteidiger Beta (4:5:6)\ny",
                       "Angreifer Alpha (1:2:3)\nx\nVerteidiger Beta (4:5:6)\ny"},
        CoordinatesRow{
            "SmileyAndText", labels({SideMarker::Smiley, 3, {}}, {SideMarker::Text, 1, U"Rot"}),
            ("Angreifer Alpha (" + smiley + "3.gif[/img])\nx\nVerteidiger Beta (Rot)\ny"),
            labelLast},
        CoordinatesRow{"SideWithoutChoiceShowsEmptyParentheses",
                       labels({SideMarker::None, 3, {}}, {SideMarker::Smiley, 15, {}}),
                       ("Angreifer Alpha ()\nx\nVerteidiger Beta (" + smiley + "15.gif[/img])\ny"),
                       labelLast},
        CoordinatesRow{"MessengerWritesNoLabels",
                       labels({SideMarker::Smiley, 3, {}}, {SideMarker::Text, 1, U"Rot"},
                              MarkupFormat::Messenger),
                       "Angreifer Alpha ()\nx\nVerteidiger Beta ()\ny", labelLast}),
    [](const auto& info) { return std::string(info.param.name); });

// Only "(" digits ":" digits ":" digits ")" are coordinates. The date of the heading, a name
// in parentheses, a smiley and anything that only looks like coordinates stay as they are,
// and a label's side is decided by the "(" of the coordinates, not by an earlier "(".
const std::string otherParentheses =
    "Folgende Flotten stehen sich um (06-30 21:00:01) gegenüber:\n\n"
    "Angreifer Bob (der Große) (1:55:8)\nx :-) (a:b:c) (1:2) (1:2:3:4) ( 1:2:3)\n"
    "Verteidiger (Kalle) (4:5:6)\ny (z";

// Builds the expected text around otherParentheses: everything but the two coordinates is copied
// unchanged, and each argument holds what replaces one side's coordinates together with the line
// breaks after them.
std::string withOtherParentheses(const std::string& attacker, const std::string& defender) {
    return "Folgende Flotten stehen sich um (06-30 21:00:01) gegenüber:\n\n"
           "Angreifer Bob (der Große) " +
           attacker + "x :-) (a:b:c) (1:2) (1:2:3:4) ( 1:2:3)\nVerteidiger (Kalle) " + defender +
           "y (z";
}

class OtherParentheses : public testing::TestWithParam<CoordinatesRow> {};

TEST_P(OtherParentheses, StayAsTheyAre) {
    const auto& row = GetParam();
    const auto buffer = crlf(otherParentheses);
    EXPECT_EQ(lf(rewriteCoordinatesFirstRound(buffer, row.options)), row.first);
    EXPECT_EQ(lf(rewriteCoordinatesLastRound(buffer, row.options)), row.last);
}

// The labels land on the right sides although "(der Große)" and "(Kalle)" come first, and the last
// pass leaves only the line breaks where the coordinates were.
INSTANTIATE_TEST_SUITE_P(
    Modes, OtherParentheses,
    testing::Values(
        CoordinatesRow{"Keep", display(CoordinateDisplay::Keep),
                       withOtherParentheses("( 1:55:8  )\n\n", "( 4:5:6  )\n\n"),
                       withOtherParentheses("( 1:55:8  )\n\n", "( 4:5:6  )\n\n")},
        CoordinatesRow{"Mask", display(CoordinateDisplay::Mask),
                       withOtherParentheses("( x:xxx:xx )\n\n", "( x:xxx:xx )\n\n"),
                       withOtherParentheses("( x:xxx:xx )\n\n", "( x:xxx:xx )\n\n")},
        CoordinatesRow{"Empty", display(CoordinateDisplay::Empty),
                       withOtherParentheses("()\n\n", "()\n\n"),
                       withOtherParentheses("()\n\n", "()\n\n")},
        CoordinatesRow{"None", display(CoordinateDisplay::None),
                       withOtherParentheses("(1:55:8)\n", "(4:5:6)\n"),
                       withOtherParentheses("(1:55:8)\n", "(4:5:6)\n")},
        CoordinatesRow{"SmileyAndText",
                       labels({SideMarker::Smiley, 3, {}}, {SideMarker::Text, 1, U"Rot"}),
                       withOtherParentheses("(" + smiley + "3.gif[/img])\n", "(Rot)\n"),
                       withOtherParentheses("\n\n", "\n\n")},
        CoordinatesRow{"TextAndSmiley",
                       labels({SideMarker::Text, 1, U"Blau"}, {SideMarker::Smiley, 15, {}}),
                       withOtherParentheses("(Blau)\n", "(" + smiley + "15.gif[/img])\n"),
                       withOtherParentheses("\n\n", "\n\n")},
        CoordinatesRow{"Messenger",
                       labels({SideMarker::Smiley, 3, {}}, {SideMarker::Text, 1, U"Rot"},
                              MarkupFormat::Messenger),
                       withOtherParentheses("()\n", "()\n"), withOtherParentheses("\n\n", "\n\n")}),
    [](const auto& info) { return std::string(info.param.name); });

// The smiley address is trimmed of surrounding whitespace and gets a trailing slash when it lacks
// one; an empty or blank-only address falls back to the build's default folder.
TEST(Coordinates, SmileysComeFromTheChosenFolder) {
    auto options = labels({SideMarker::Smiley, 3, {}}, {SideMarker::Smiley, 12, {}});
    const auto buffer = crlf("Angreifer A (1:2:3)\nVerteidiger B (4:5:6)");
    const std::pair<std::u32string, std::string> rows[] = {
        {U"https://clan.example.net/kb", "https://clan.example.net/kb/"},
        {U"https://clan.example.net/kb/", "https://clan.example.net/kb/"},
        {U" https://clan.example.net/kb ", "https://clan.example.net/kb/"},
        {U"", test::withBuildValues("@TARVOLIN_SMILEY_BASE_URL@")},
        {U" \t", test::withBuildValues("@TARVOLIN_SMILEY_BASE_URL@")},
    };
    for (const auto& [address, folder] : rows) {
        options.smileyAddress = address;
        EXPECT_EQ(lf(rewriteCoordinatesFirstRound(buffer, options)),
                  "Angreifer A ([img]" + folder + "3.gif[/img])\nVerteidiger B ([img]" + folder +
                      "12.gif[/img])")
            << test::utf8(address);
    }
}

// Mask rewrites the first coordinates, then meets a "(" without any ")" after it and leaves the
// rest alone; on its own such a "(" changes nothing in the last pass either.
TEST(Coordinates, OpenParenthesisWithoutCloseEndsThePass) {
    const auto options = display(CoordinateDisplay::Mask);
    EXPECT_EQ(lf(rewriteCoordinatesFirstRound(U"a (1:2:3) b ( c", options)),
              "a ( x:xxx:xx )\n b ( c");
    EXPECT_EQ(lf(rewriteCoordinatesLastRound(U"a ( c", options)), "a ( c");
}

// No padding or line break is added where no coordinates follow the "(".
TEST(Coordinates, KeepModeLeavesAnOpenParenthesisAlone) {
    EXPECT_EQ(lf(rewriteCoordinatesFirstRound(U"a (b", display(CoordinateDisplay::Keep))), "a (b");
}

// A ")" in front of a heading's coordinates (a smiley in a chat line, a player's name) is
// plain text.
const std::string strayClosing =
    "Hallo :)\nAngreifer Kalle :) (1:2:3)\nx\nVerteidiger Beta (4:5:6)\ny :) (z";

class StrayClosingParenthesis : public testing::TestWithParam<CoordinatesRow> {};

TEST_P(StrayClosingParenthesis, IsPlainTextAndHidesNoCoordinates) {
    const auto& row = GetParam();
    const auto buffer = crlf(strayClosing);
    EXPECT_EQ(lf(rewriteCoordinatesFirstRound(buffer, row.options)), row.first);
    EXPECT_EQ(lf(rewriteCoordinatesLastRound(buffer, row.options)), row.last);
}

// The chat line's ":)" and the trailing "(z" survive the last pass; only the headings' coordinates
// are removed.
const std::string strayLabelLast =
    "Hallo :)\nAngreifer Kalle :) \n\nx\nVerteidiger Beta \n\ny :) (z";

// A label text may hold its own ")", as "Rot :)" is written whole into the parentheses.
INSTANTIATE_TEST_SUITE_P(
    Modes, StrayClosingParenthesis,
    testing::Values(
        CoordinatesRow{"Mask", display(CoordinateDisplay::Mask),
                       "Hallo :)\nAngreifer Kalle :) ( x:xxx:xx )\n\nx\n"
                       "Verteidiger Beta ( x:xxx:xx )\n\ny :) (z",
                       "Hallo :)\nAngreifer Kalle :) ( x:xxx:xx )\n\nx\n"
                       "Verteidiger Beta ( x:xxx:xx )\n\ny :) (z"},
        CoordinatesRow{"Empty", display(CoordinateDisplay::Empty),
                       "Hallo :)\nAngreifer Kalle :) ()\n\nx\nVerteidiger Beta ()\n\ny :) (z",
                       "Hallo :)\nAngreifer Kalle :) ()\n\nx\nVerteidiger Beta ()\n\ny :) (z"},
        CoordinatesRow{"Keep", display(CoordinateDisplay::Keep),
                       "Hallo :)\nAngreifer Kalle :) ( 1:2:3  )\n\nx\n"
                       "Verteidiger Beta ( 4:5:6  )\n\ny :) (z",
                       "Hallo :)\nAngreifer Kalle :) ( 1:2:3  )\n\nx\n"
                       "Verteidiger Beta ( 4:5:6  )\n\ny :) (z"},
        CoordinatesRow{"SmileyAndText",
                       labels({SideMarker::Smiley, 3, {}}, {SideMarker::Text, 1, U"Rot :)"}),
                       "Hallo :)\nAngreifer Kalle :) (" + smiley +
                           "3.gif[/img])\nx\nVerteidiger Beta (Rot :))\ny :) (z",
                       strayLabelLast},
        CoordinatesRow{"TextAndSmiley",
                       labels({SideMarker::Text, 1, U"Blau"}, {SideMarker::Smiley, 15, {}}),
                       "Hallo :)\nAngreifer Kalle :) (Blau)\nx\nVerteidiger Beta (" + smiley +
                           "15.gif[/img])\ny :) (z",
                       strayLabelLast},
        CoordinatesRow{"Messenger",
                       labels({SideMarker::Smiley, 3, {}}, {SideMarker::Text, 1, U"Rot"},
                              MarkupFormat::Messenger),
                       "Hallo :)\nAngreifer Kalle :) ()\nx\nVerteidiger Beta ()\ny :) (z",
                       strayLabelLast}),
    [](const auto& info) { return std::string(info.param.name); });

// Label mode with default side labels behaves like Mask and Empty here: a "(" whose only ")" lies
// before it ends both passes with the text untouched.
TEST(Coordinates, OpenParenthesisWithOnlyAnEarlierCloseEndsThePass) {
    for (const auto mode :
         {CoordinateDisplay::Mask, CoordinateDisplay::Empty, CoordinateDisplay::Label}) {
        EXPECT_EQ(lf(rewriteCoordinatesFirstRound(U"x :) a ( c", display(mode))), "x :) a ( c");
        EXPECT_EQ(lf(rewriteCoordinatesLastRound(U"x :) a ( c", display(mode))), "x :) a ( c");
    }
}

} // namespace
} // namespace tarvolin::convert
