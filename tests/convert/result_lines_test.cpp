/*
 * Tests rewriteResultLines on loss, debris and loot sentences. Colours are looked up in MapColours
 * under "Units Verlust", "TF Metall" and "TF Kristall". Numbers always gain thousands dots. Forum
 * formats with colour on and a mapped colour wrap them in bold colour tags, and every other case
 * stays plain. A step whose markers are absent or out of order leaves the text untouched.
 */
#include "convert/stages.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

namespace tarvolin::convert {
namespace {

using test::coloured;
using test::crlf;
using test::lf;
using test::MapColours;

// Two loss sentences; crlf makes them CRLF for the input, and lf turns the output back for
// comparison.
const std::string losses = "A insgesamt 12000 Units.\nB insgesamt 500 Units.";

// Bbcode uses color tags and Rapitforum uses font color tags; 12000 becomes 12.000 and 500 gets no
// dot.
TEST(ResultLines, LossesBoldInTheirColour) {
    const MapColours colours{{"Units Verlust", "#FF0000"}};
    EXPECT_EQ(lf(rewriteResultLines(crlf(losses), coloured(MarkupFormat::Bbcode), colours)),
              "A insgesamt [color=#FF0000][b]12.000[/b][/color] Units.\n"
              "B insgesamt [color=#FF0000][b]500[/b][/color] Units.");
    EXPECT_EQ(lf(rewriteResultLines(crlf(losses), coloured(MarkupFormat::Rapitforum), colours)),
              "A insgesamt [font color=#FF0000][b]12.000[/b][/font] Units.\n"
              "B insgesamt [font color=#FF0000][b]500[/b][/font] Units.");
}

// Messenger, default Options and an empty colour map each drop the tags but still add the
// thousands dot.
TEST(ResultLines, LossesPlainWithoutColour) {
    const MapColours red{{"Units Verlust", "#FF0000"}};
    const std::string plain = "A insgesamt 12.000 Units.\nB insgesamt 500 Units.";
    EXPECT_EQ(lf(rewriteResultLines(crlf(losses), coloured(MarkupFormat::Messenger), red)), plain);
    EXPECT_EQ(lf(rewriteResultLines(crlf(losses), Options{}, red)), plain);
    EXPECT_EQ(lf(rewriteResultLines(crlf(losses), coloured(MarkupFormat::Bbcode), MapColours{})),
              plain);
}

// Each debris amount takes its own colour key, and 1.500, already dotted, is not dotted again.
TEST(ResultLines, DebrisAmountsInTheirOwnColours) {
    const MapColours colours{{"TF Metall", "#AAAAAA"}, {"TF Kristall", "#00FFFF"}};
    EXPECT_EQ(lf(rewriteResultLines(U"X liegen nun 3000 Metall und 1.500 Kristall.",
                                    coloured(MarkupFormat::Bbcode), colours)),
              "X liegen nun [color=#AAAAAA][b]3.000[/b][/color] Metall und "
              "[color=#00FFFF][b]1.500[/b][/color] Kristall.");
}

// Semicolons become a comma and " und ", the final period is dropped and no colour is added
// although TF Metall is mapped. The blank line and Rest after it are kept.
TEST(ResultLines, LootIsRebuiltFromItsOwnLiteralsAndNeverColoured) {
    const MapColours colours{{"TF Metall", "#AAAAAA"}};
    EXPECT_EQ(lf(rewriteResultLines(crlf("Sieg! Er erbeutet\n325600 Metall; 201165 Kristall;und "
                                         "60225 Deuterium.\n\nRest"),
                                    coloured(MarkupFormat::Bbcode), colours)),
              "Sieg! Er erbeutet\n325.600 Metall, 201.165 Kristall und 60.225 Deuterium\n\nRest");
}

// A single loss sentence, a second one cut off before Units, words out of order, or debris without
// a Kristall amount all come back exactly as given, without dots.
TEST(ResultLines, EachStepNeedsItsMarkersInOrder) {
    const MapColours colours{{"Units Verlust", "#FF0000"}, {"TF Metall", "#AAAAAA"}};
    const auto options = coloured(MarkupFormat::Bbcode);
    for (const std::string text :
         {"A insgesamt 12000 Units.", "A insgesamt 12000 Units. B insgesamt 5",
          "Units A insgesamt 12000", "X liegen nun 3000 Metall und 5", "3000 Metall liegen nun"}) {
        EXPECT_EQ(lf(rewriteResultLines(test::u32(text), options, colours)), text);
    }
}

} // namespace
} // namespace tarvolin::convert
