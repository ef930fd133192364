#include "convert/stages.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

namespace tarvolin::convert {
namespace {

using test::crlf;
using test::lf;

const std::string smiley = test::withBuildValues("[img]@TARVOLIN_SMILEY_BASE_URL@");

Options display(CoordinateDisplay mode) {
    Options options;
    options.coordinates = mode;
    return options;
}

struct CoordinatesRow {
    const char* name;
    Options options;
    std::string first;
    std::string last;
};

class Coordinates : public testing::TestWithParam<CoordinatesRow> {};

TEST_P(Coordinates, RewriteEveryParenthesis) {
    const auto& row = GetParam();
    const auto buffer = crlf("Angreifer Alpha (1:2:3)\nx\nVerteidiger Beta (4:5:6)\ny");
    EXPECT_EQ(lf(rewriteCoordinatesFirstRound(buffer, row.options)), row.first);
    EXPECT_EQ(lf(rewriteCoordinatesLastRound(buffer, row.options)), row.last);
}

Options labels(SideLabel attacker, SideLabel defender, MarkupFormat format = MarkupFormat::Bbcode) {
    auto options = display(CoordinateDisplay::Label);
    options.attacker = std::move(attacker);
    options.defender = std::move(defender);
    options.format = format;
    return options;
}

const std::string labelLast = "Angreifer Alpha \n\nx\nVerteidiger Beta \n\ny";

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

TEST(Coordinates, ParenthesisOfNeitherSideGetsNoLabel) {
    auto options = labels({SideMarker::Smiley, 3, {}}, {SideMarker::Smiley, 1, {}});
    const auto buffer =
        crlf("Flotten (06-12 13:45:12) gegenüber\nAngreifer A (1:2:3)\nVerteidiger B (4:5:6)");
    EXPECT_EQ(lf(rewriteCoordinatesFirstRound(buffer, options)),
              "Flotten () gegenüber\nAngreifer A (" + smiley + "3.gif[/img])\nVerteidiger B (" +
                  smiley + "1.gif[/img])");
}

TEST(Coordinates, OpenParenthesisWithoutCloseEndsThePass) {
    const auto options = display(CoordinateDisplay::Mask);
    EXPECT_EQ(lf(rewriteCoordinatesFirstRound(U"a (1:2:3) b ( c", options)),
              "a ( x:xxx:xx )\n b ( c");
    EXPECT_EQ(lf(rewriteCoordinatesLastRound(U"a ( c", options)), "a ( c");
}

TEST(Coordinates, KeepModePadsAnOpenParenthesisWithoutClose) {
    EXPECT_EQ(lf(rewriteCoordinatesFirstRound(U"a (b", display(CoordinateDisplay::Keep))),
              "a (   )\nb");
}

// A ")" in front of a heading's "(" (a smiley in a chat line, a player's name) is plain
// text: every round deletes through the first ")" after its own "(".
const std::string strayClosing =
    "Hallo :)\nAngreifer Kalle :) (1:2:3)\nx\nVerteidiger Beta (4:5:6)\ny :) (z";

class StrayClosingParenthesis : public testing::TestWithParam<CoordinatesRow> {};

TEST_P(StrayClosingParenthesis, IsPlainTextAndHidesNoCoordinates) {
    const auto& row = GetParam();
    const auto buffer = crlf(strayClosing);
    EXPECT_EQ(lf(rewriteCoordinatesFirstRound(buffer, row.options)), row.first);
    EXPECT_EQ(lf(rewriteCoordinatesLastRound(buffer, row.options)), row.last);
}

const std::string strayLabelLast =
    "Hallo :)\nAngreifer Kalle :) \n\nx\nVerteidiger Beta \n\ny :) (z";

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
                       "Verteidiger Beta ( 4:5:6  )\n\ny :) (   )\nz",
                       "Hallo :)\nAngreifer Kalle :) ( 1:2:3  )\n\nx\n"
                       "Verteidiger Beta ( 4:5:6  )\n\ny :) (   )\nz"},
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

TEST(Coordinates, OpenParenthesisWithOnlyAnEarlierCloseEndsThePass) {
    for (const auto mode :
         {CoordinateDisplay::Mask, CoordinateDisplay::Empty, CoordinateDisplay::Label}) {
        EXPECT_EQ(lf(rewriteCoordinatesFirstRound(U"x :) a ( c", display(mode))), "x :) a ( c");
        EXPECT_EQ(lf(rewriteCoordinatesLastRound(U"x :) a ( c", display(mode))), "x :) a ( c");
    }
}

} // namespace
} // namespace tarvolin::convert
