/*
 * Checks markDestruction, which marks the word "Vernichtet", and rewriteMoonSentence, which
 * replaces the moon sentence, in the coloured formats. The two boolean arguments of
 * markDestruction switch between first-round, single-round and last-round behaviour as the tests
 * show, and the red table supplies the colours of both.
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

// Vernichtet colours the destruction marks, Mond colours the moon sentence.
const MapColours red{{"Vernichtet", "#FF0000"}, {"Mond", "#FFFFFF"}};
const std::string bbMark = "[color=#FF0000][b]Vernichtet[/b][/color]";
const std::string moon = "Die enormen Mengen an freiem Metall und Kristall ziehen sich an und "
                         "formen einen Trabanten um den Planeten.";

// With the first flag set and the second clear every occurrence is marked, at a line start or
// inside a line.
TEST(Destruction, EveryMarkOfTheFirstRound) {
    const auto buffer = crlf("A\nVernichtet\nB Vernichtet");
    EXPECT_EQ(lf(markDestruction(buffer, true, false, coloured(MarkupFormat::Bbcode), red)),
              "A\n" + bbMark + "\nB " + bbMark);
    EXPECT_EQ(lf(markDestruction(buffer, true, false, coloured(MarkupFormat::Rapitforum), red)),
              "A\n[font color=#FF0000][b]Vernichtet[/b][/font]\nB [font "
              "color=#FF0000][b]Vernichtet[/b][/font]");
}

// Both flags set put "Sofort " before the word inside the bold; without a colour for Vernichtet
// nothing is marked.
TEST(Destruction, SingleRoundMarksTheFirstRoundAsImmediate) {
    const auto options = coloured(MarkupFormat::Bbcode);
    EXPECT_EQ(lf(markDestruction(U"Vernichtet", true, true, options, red)),
              "[color=#FF0000][b]Sofort Vernichtet[/b][/color]");
    EXPECT_EQ(lf(markDestruction(U"Vernichtet", false, true, options, red)), bbMark);
    EXPECT_EQ(lf(markDestruction(U"Vernichtet", true, true, options, MapColours{})), "Vernichtet");
}

// With both flags clear, marking goes on line by line only while a line begins with the mark, so
// "x Vernichtet y" stays plain.
TEST(Destruction, LastRoundGoesOnOnlyWhileAMarkStartsALine) {
    const auto options = coloured(MarkupFormat::Bbcode);
    EXPECT_EQ(lf(markDestruction(crlf("Vernichtet\nx Vernichtet y"), false, false, options, red)),
              bbMark + "\nx Vernichtet y");
    EXPECT_EQ(lf(markDestruction(crlf("Vernichtet\nVernichtet"), false, false, options, red)),
              bbMark + "\n" + bbMark);
}

TEST(Destruction, NothingWithoutColouringOrInMessenger) {
    const auto buffer = crlf("Vernichtet\n" + moon);
    EXPECT_EQ(markDestruction(buffer, true, true, Options{}, red), buffer);
    EXPECT_EQ(markDestruction(buffer, true, true, coloured(MarkupFormat::Messenger), red), buffer);
    EXPECT_EQ(rewriteMoonSentence(buffer, Options{}, red), buffer);
    EXPECT_EQ(rewriteMoonSentence(buffer, coloured(MarkupFormat::Messenger), red), buffer);
}

// Everything from "Die enormen Mengen" through the first "Planeten." gives way to the fixed
// sentence, bold inside the Mond colour; without that colour the sentence is written plain.
TEST(MoonSentence, ReplacedByTheFixedSentenceThroughTheFirstPlaneten) {
    const auto options = coloured(MarkupFormat::Bbcode);
    EXPECT_EQ(lf(rewriteMoonSentence(
                  test::u32("x Die enormen Mengen schweben um den Planeten. Ende"), options, red)),
              "x [color=#FFFFFF][b]" + moon + "[/b][/color] Ende");
    EXPECT_EQ(lf(rewriteMoonSentence(test::u32("Die enormen Mengen um den Planeten."), options,
                                     MapColours{})),
              moon);
}

// A text without the start, or with "Planeten." only before it, comes back unchanged.
TEST(MoonSentence, UnchangedWithoutItsEnd) {
    const auto options = coloured(MarkupFormat::Bbcode);
    for (const std::string text : {"no moon here", "Planeten. Die enormen Mengen ohne Ende"}) {
        EXPECT_EQ(lf(rewriteMoonSentence(test::u32(text), options, red)), text);
    }
}

} // namespace
} // namespace tarvolin::convert
