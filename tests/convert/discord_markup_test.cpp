// The Discord row of the markup table: escaping, ANSI colours, emoji, the post's frame and
// the preview's reading of Discord Markdown.

#include "convert/colouring.hpp"
#include "convert/conversion.hpp"
#include "convert/discord_html.hpp"
#include "convert/discord_markdown.hpp"
#include "convert/stages.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

#include <set>

namespace tarvolin::convert {
namespace {

using test::u32;
using test::utf8;

// text is the input, coloured says whether colouring is on, and safe is the result of both
// escaping passes.
struct EscapeCase {
    const char* text;
    bool coloured;
    const char* safe;
};

class DiscordEscaping : public testing::TestWithParam<EscapeCase> {};

// What the report brings along is escaped before the stages and its line starts after them.
TEST_P(DiscordEscaping, KeepsTheTextFromBecomingMarkupOrAPing) {
    const auto& row = GetParam();
    // safeReport runs on the raw report and safeBody on the text after the stages; the test chains
    // them directly.
    const auto safe =
        discord::safeBody(discord::safeReport(u32(row.text), row.coloured), row.coloured);
    EXPECT_EQ(utf8(safe), row.safe);
}

// Uncoloured text escapes every Markdown character with a backslash, and a "#", ">" or "-" only at
// a line start or after leading blanks; mentions get a zero-width space after "@". With colouring
// the asterisks stay, the backticks are split by zero-width spaces so no fence can close the ANSI
// block, and the escape character is dropped.
INSTANTIATE_TEST_SUITE_P(
    Texts, DiscordEscaping,
    testing::Values(
        EscapeCase{"a*b_c~d`e|f[g]h\\i", false, "a\\*b\\_c\\~d\\`e\\|f\\[g\\]h\\\\i"},
        EscapeCase{"# x\r\n> y\r\n - z\r\nk-#>", false, "\\# x\r\n\\> y\r\n \\- z\r\nk-#>"},
        EscapeCase{"@everyone @here <@12>", false, "@\u200Beveryone @\u200Bhere <@\u200B12>"},
        EscapeCase{"**x** ``` # y\x1b[31m", true, "**x** `\u200B`\u200B` # y[31m"},
        EscapeCase{"@everyone", true, "@\u200Beveryone"}));

struct ColourCase {
    const char* value;
    int code; // 0: no colour
};

class AnsiColours : public testing::TestWithParam<ColourCase> {};

// The result is empty or holds the ANSI code of the nearest colour; "#3AA" shows that three-digit
// hex is read, names match without regard to case, and a five-digit value, an empty string or an
// unknown name give no colour.
TEST_P(AnsiColours, NearestByRgbOrByName) {
    const auto& row = GetParam();
    const auto colour = discord::ansiColourOf(u32(row.value));
    EXPECT_EQ(colour ? colour->code : 0, row.code) << row.value;
}

INSTANTIATE_TEST_SUITE_P(Values, AnsiColours,
                         testing::Values(ColourCase{"#FF0000", 31}, ColourCase{"#ffffff", 37},
                                         ColourCase{"#000000", 30}, ColourCase{"#FFBF00", 33},
                                         ColourCase{"#0040FF", 34}, ColourCase{"#3AA", 36},
                                         ColourCase{"green", 32}, ColourCase{"Grey", 30},
                                         ColourCase{"magenta", 35}, ColourCase{"orange", 33},
                                         ColourCase{"skyblue", 34}, ColourCase{"", 0},
                                         ColourCase{"#12345", 0}, ColourCase{"rosarot", 0}));

// A coloured Discord entry is wrapped in an SGR colour sequence and a reset, and emphasis adds the
// bold attribute 1 to the same code. With colouring off emphasis falls back to Markdown bold while
// the entry stays plain.
TEST(DiscordRow, ColoursItemsInAnsiAndEmphasisInAnsiBold) {
    const test::MapColours colours{{"Kreuzer", "#FF0000"}, {"Units Verlust", "red"}};
    const Options options = test::coloured(MarkupFormat::Discord);
    EXPECT_EQ(utf8(colorize(U"Kreuzer", U"3", options, colours)), "\x1b[31m3 Kreuzer\x1b[0m");
    EXPECT_EQ(utf8(emphasise(U"12", U"Units Verlust", options, colours)), "\x1b[1;31m12\x1b[0m");
    EXPECT_EQ(utf8(emphasise(U"12", U"TF Metall", options, colours)), "12");
    Options plain = options;
    plain.colour = false;
    EXPECT_EQ(utf8(emphasise(U"12", U"TF Metall", plain, colours)), "**12**");
    EXPECT_EQ(utf8(colorize(U"Kreuzer", U"3", plain, colours)), "3 Kreuzer");
}

// In the old-school table the first tab stays with a blank after it, a later tab becomes a blank,
// and each count takes the colour of the name above it; Mond has no colour and stays plain.
TEST(DiscordRow, OldSchoolCountsTakeTheirNamesColour) {
    const test::MapColours colours{{"Kreuzer", "#FF0000"}};
    Options options = test::coloured(MarkupFormat::Discord);
    options.layout = FleetLayout::OldSchool;
    EXPECT_EQ(
        test::lf(layOutFleetTables(u32("Typ\tKreuzer\tMond\r\nAnz.\t3\t4\r\n"), options, colours)),
        "Typ\t \x1b[31mKreuzer\x1b[0m Mond\nAnz.\t \x1b[31m3\x1b[0m 4\n");
}

// Smiley numbers from firstSmiley to lastSmiley map to 15 different non-empty emoji; 0 and 16 are
// outside the range and give an empty one.
TEST(DiscordRow, EverySmileyHasItsOwnEmoji) {
    std::set<std::u32string_view> emojis;
    for (int number = firstSmiley; number <= lastSmiley; ++number) {
        emojis.insert(discord::emojiOfSmiley(number));
    }
    EXPECT_EQ(emojis.size(), 15U);
    EXPECT_FALSE(emojis.contains(U""));
    EXPECT_TRUE(discord::emojiOfSmiley(0).empty());
    EXPECT_TRUE(discord::emojiOfSmiley(16).empty());
}

// Uncoloured Discord marks keep the report's own words in Markdown bold: no "Sofort" prefix, and
// the moon sentence is not replaced by the fixed one.
TEST(DiscordRow, MarksKeepTheReportsWordsInBold) {
    const test::MapColours colours;
    Options options;
    options.format = MarkupFormat::Discord;
    EXPECT_EQ(utf8(markDestruction(U"A\r\nVernichtet", true, true, options, colours)),
              "A\r\n**Vernichtet**");
    EXPECT_EQ(utf8(rewriteMoonSentence(U"Die enormen Mengen formen einen Mond am Planeten. x",
                                       options, colours)),
              "**Die enormen Mengen formen einen Mond am Planeten.** x");
}

// The Discord footer is a subtext line and comes after the report and the link.
const std::string footer = test::withBuildValues(
    "-# Bearbeitet mit Tarvolin @TARVOLIN_VERSION_TEXT@ - @TARVOLIN_MAKER_ADDRESS@");

struct FrameCase {
    bool colour;
    bool quote;
    const char* post;
};

class DiscordFrame : public testing::TestWithParam<FrameCase> {};

// The report in the ANSI block when coloured, link and footer outside it; the quote on every
// line; no alignment.
TEST_P(DiscordFrame, WrapsTheReport) {
    const auto& row = GetParam();
    Options options;
    options.format = MarkupFormat::Discord;
    options.colour = row.colour;
    options.quote = row.quote;
    options.align = true;
    options.link = true;
    options.linkAddress = U"https://kb.example/1";
    // align is set only to show it has no effect; the trailing empty lines of the report shrink to
    // one blank line before the link, which is written in angle brackets.
    EXPECT_EQ(utf8(assemblePost(U"KB\r\n\r\n\r\n", options)),
              test::withBuildValues(row.post) + footer);
}

// With quote every line, the empty ones included, starts with "> ", down to the footer's line.
INSTANTIATE_TEST_SUITE_P(
    Options, DiscordFrame,
    testing::Values(FrameCase{false, false,
                              "KB\r\n\r\nSaveKB-Link: <https://kb.example/1>\r\n\r\n"},
                    FrameCase{true, false,
                              "```ansi\r\nKB\r\n```\r\n\r\nSaveKB-Link: "
                              "<https://kb.example/1>\r\n\r\n"},
                    FrameCase{true, true,
                              "> ```ansi\r\n> KB\r\n> ```\r\n> \r\n> SaveKB-Link: "
                              "<https://kb.example/1>\r\n> \r\n> "}));

// A link without a scheme is escaped like body text, so its underscores get backslashes.
TEST(DiscordRow, LinksWithoutSchemeArePlainText) {
    EXPECT_EQ(utf8(discord::link(U"kb.example/kb_1_2")), "kb.example/kb\\_1\\_2");
}

struct RenderCase {
    const char* message;
    const char* html; // the message's part of the HTML
};

class DiscordHtml : public testing::TestWithParam<RenderCase> {};

TEST_P(DiscordHtml, ShowsTheMarkupAsDiscordDoes) {
    const auto& row = GetParam();
    const auto html = utf8(discordMessagesToHtml({u32(row.message)}));
    const std::string start = "<div class=\"message\">";
    // The message's part runs from the end of the first message opening tag up to the last closing
    // pair of divs.
    const auto at = html.find(start) + start.size();
    EXPECT_EQ(html.substr(at, html.rfind("</div></div>") - at), row.html);
}

// Escaped characters show as plain, HTML characters are encoded, a mention is styled only without
// the zero-width space, an ANSI block becomes a pre element with styled spans, and an unclosed
// fence stays text.
INSTANTIATE_TEST_SUITE_P(
    Markup, DiscordHtml,
    testing::Values(
        RenderCase{"**a** \\*b\\* <x>", "<b>a</b> *b* &lt;x&gt;<br>"},
        RenderCase{"@everyone @\u200Bhere", "<span class=\"mention\" style=\"color:#c9cdfb; "
                                            "background-color:#3c4270\">@everyone</span> "
                                            "@\u200Bhere<br>"},
        RenderCase{"```ansi\n\x1b[1;31m5\x1b[0m **x**\n```",
                   "<pre class=\"code\" style=\"white-space:pre-wrap; background-color:#2b2d31; "
                   "color:#dbdee1\"><span "
                   "style=\"color:#dc322f;font-weight:bold;\">5</span><span style=\"\"> "
                   "**x**</span></pre>"},
        RenderCase{"-# klein <https://a.example>",
                   "<span class=\"subtext\" style=\"font-size:small; color:#949ba4\">klein "
                   "<span class=\"link\" style=\"color:#00a8fc\">https://a.example</span></span>"
                   "<br>"},
        RenderCase{"> a\n> \U0001F642",
                   "<table class=\"quote\" cellspacing=\"0\" cellpadding=\"0\"><tr><td width=\"4\" "
                   "style=\"background-color:#4e5058\"></td><td style=\"padding-left:8px\">a<br>"
                   "\U0001F642<br></td></tr></table>"},
        RenderCase{"```ansi\nnicht geschlossen", "```ansi<br>nicht geschlossen<br>"}));

// Each message is headed by its number and the total only when there are several.
TEST(DiscordHtml, MarksTheBoundariesBetweenMessages) {
    const auto html = utf8(discordMessagesToHtml({U"eins", U"zwei"}));
    EXPECT_NE(html.find("Nachricht 1 von 2</p><div class=\"message\">eins"), std::string::npos);
    EXPECT_NE(html.find("Nachricht 2 von 2</p><div class=\"message\">zwei"), std::string::npos);
    EXPECT_EQ(utf8(discordMessagesToHtml({U"eins"})).find("Nachricht"), std::string::npos);
}

} // namespace
} // namespace tarvolin::convert
