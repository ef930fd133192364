// Whole Discord conversions of every stored report under the options that change a Discord
// post most: colours, side markers, shortening. Each post must be Discord Markdown only,
// fit Discord's messages, and say what the Messenger post of the same options says.

#include "convert/conversion.hpp"
#include "convert/discord_html.hpp"
#include "convert/discord_markdown.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <tuple>
#include <vector>

namespace tarvolin::convert {
namespace {

using test::crlf;
using test::FactoryColours;
using test::readFixture;
using test::utf8;

// Splits on "\n" and drops one trailing "\r" from each line, so CRLF and LF text split the same
// way. The result always has at least one line: empty text gives one empty line, and "a\r\nb\n"
// gives "a", "b" and a trailing empty line.
std::vector<std::u32string> linesOf(std::u32string_view text) {
    std::vector<std::u32string> lines;
    for (std::size_t start = 0;;) {
        const auto end = text.find(U'\n', start);
        std::u32string line(text.substr(start, end - start));
        if (line.ends_with(U'\r')) {
            line.pop_back();
        }
        lines.push_back(line);
        if (end == std::u32string_view::npos) {
            return lines;
        }
        start = end + 1;
    }
}

// Every code point from U+1F000 up counts as an emoji and is dropped; symbols below it stay in the
// text.
bool isEmoji(char32_t c) {
    return c >= 0x1F000;
}

// A line of a Discord message with the markup taken off: the quote prefix, the subtext
// prefix, ANSI sequences, "**", backslash escapes, zero-width spaces and emoji.
std::u32string withoutMarkup(std::u32string line) {
    // The quote prefix is taken off before the subtext prefix, so a quoted subtext line loses both
    // prefixes.
    if (line.starts_with(discord::quotePrefix)) {
        line.erase(0, discord::quotePrefix.size());
    }
    if (line.starts_with(discord::subtextPrefix)) {
        line.erase(0, discord::subtextPrefix.size());
    }
    std::u32string plain;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char32_t c = line[at];
        // A backslash keeps the character after it and skips over it, so "\*" gives "*". A
        // backslash at the very end of the line falls through to the last branch and is kept.
        if (c == U'\\' && at + 1 < line.size()) {
            plain += line[++at];
        } else if (c == discord::escapeCharacter) {
            // Skips ahead to the "m" that ends the ANSI sequence; the loop's increment then steps
            // past it.
            at = line.find(U'm', at);
        } else if (line.compare(at, 2, U"**") == 0) {
            ++at;
        } else if (c != discord::zeroWidthSpace.front() && !isEmoji(c)) {
            plain += c;
        }
    }
    return plain;
}

// The lines of the messages as one text shows them: headings and code fences left out.
std::vector<std::u32string> shownLines(const std::vector<std::u32string>& messages) {
    std::vector<std::u32string> shown;
    for (const auto& message : messages) {
        auto lines = linesOf(message);
        // When a post takes more than one message, the first line of each message is its "(k/n)"
        // heading and is left out. A post in one message keeps every line.
        if (messages.size() > 1) {
            lines.erase(lines.begin());
        }
        for (const auto& line : lines) {
            const auto plain = withoutMarkup(line);
            // Fence lines are compared after their markup is removed, so a quoted fence line is
            // left out as well.
            if (plain != discord::blockOpening && plain != discord::blockClosing) {
                shown.push_back(plain);
            }
        }
    }
    return shown;
}

// The three options this suite varies; every other option keeps its default.
struct Combination {
    bool colour;
    CoordinateDisplay coordinates;
    Shortening shortening;
};

// Both formats get the same combination, so the Discord post and the Messenger post differ only in
// format.
Options optionsFor(const Combination& combination, MarkupFormat format) {
    Options options;
    options.format = format;
    options.colour = combination.colour;
    options.coordinates = combination.coordinates;
    options.shortening = combination.shortening;
    return options;
}

using Case = std::tuple<std::string, Combination>;

// Each parameter is the file name of a stored report together with one combination.
class DiscordPosts : public testing::TestWithParam<Case> {};

TEST_P(DiscordPosts, AreDiscordMarkdownInMessagesThatSayWhatMessengerSays) {
    const auto& [report, combination] = GetParam();
    // One colours object is used for both conversions, so colour choices cannot make the two posts
    // differ.
    const FactoryColours colours(false);
    const auto input = crlf(readFixture(report));
    const auto discordPost =
        convertReport(input, optionsFor(combination, MarkupFormat::Discord), colours);
    const auto messengerPost =
        convertReport(input, optionsFor(combination, MarkupFormat::Messenger), colours);

    // Matches an opening or closing tag name followed by "=" or "]", such as "[b]" or "[color=".
    // Bracketed text such as "[a]" in a player name does not match.
    const std::regex bbcodeTag(R"(\[/?(b|color|font|size|url|img|quote|left|center|right)[=\]])");
    EXPECT_FALSE(std::regex_search(utf8(discordPost.post), bbcodeTag)) << utf8(discordPost.post);

    for (const auto& message : discordPost.messages) {
        // Each message is measured in UTF-16 code units against the Discord message limit.
        EXPECT_LE(discord::utf16Length(message), discord::messageLimit);
    }
    // Reports whose names start with "acs_16v16" must need more than one message unless the
    // summary shortening is chosen.
    if (report.starts_with("acs_16v16") && combination.shortening != Shortening::Summary) {
        EXPECT_GT(discordPost.messages.size(), 1U);
    }

    // Every line Messenger writes, in order; side markers are emoji where Messenger has none.
    const auto shown = shownLines(discordPost.messages);
    // Each Messenger line must be found at or after the previous match, so the order of the lines
    // is checked while Discord may add lines in between. Emoji markers are already removed from
    // the shown lines, so marked lines compare equal to Messenger's.
    auto next = shown.begin();
    for (const auto& line : linesOf(messengerPost.post)) {
        next = std::find(next, shown.end(), line);
        ASSERT_NE(next, shown.end()) << "missing: " << utf8(line);
        // Stepping past the match means a repeated Messenger line needs its own later Discord
        // line.
        ++next;
    }
}

// Builds 8 cases for each stored report: colour on or off, Label or Mask coordinates, and Summary
// or FirstTextLast shortening.
std::vector<Case> everyCombination() {
    std::vector<Case> cases;
    for (const auto& report : tarvolin::test::storedReportNames()) {
        for (const bool colour : {false, true}) {
            for (const auto coordinates : {CoordinateDisplay::Label, CoordinateDisplay::Mask}) {
                for (const auto shortening : {Shortening::Summary, Shortening::FirstTextLast}) {
                    cases.emplace_back(report, Combination{colour, coordinates, shortening});
                }
            }
        }
    }
    return cases;
}

std::string caseName(const testing::TestParamInfo<Case>& info) {
    const auto& [report, combination] = info.param;
    // The name is the report's file name up to its first ".", followed by three suffixes. For
    // example, "acs_16v16_six_rounds_tabs_all_types.txt" with colour, Mask and FirstTextLast
    // becomes "acs_16v16_six_rounds_tabs_all_types_colour_mask_rounds".
    std::string name = report.substr(0, report.find('.'));
    name += combination.colour ? "_colour" : "_plain";
    name += combination.coordinates == CoordinateDisplay::Label ? "_label" : "_mask";
    name += combination.shortening == Shortening::Summary ? "_summary" : "_rounds";
    return name;
}

INSTANTIATE_TEST_SUITE_P(Reports, DiscordPosts, testing::ValuesIn(everyCombination()), caseName);

// Every message of a long post stands on its own: the ANSI block opened and closed in it,
// the quote on every line, the heading "(k/n)" first.
TEST(DiscordMessages, EachMessageOfALongQuotedColouredPostIsValidOnItsOwn) {
    Options options = test::coloured(MarkupFormat::Discord);
    // Quoting is switched on so that every line after the heading must carry the quote prefix.
    options.quote = true;
    const auto result = convertReport(crlf(readFixture("acs_16v16_six_rounds_tabs_all_types.txt")),
                                      options, FactoryColours(false));
    const auto parts = result.messages.size();
    ASSERT_GT(parts, 1U);
    for (std::size_t index = 0; index < parts; ++index) {
        const auto lines = linesOf(result.messages[index]);
        // The heading counts from 1, so the second of three messages must start with exactly
        // "(2/3)".
        EXPECT_EQ(utf8(lines.front()),
                  "(" + std::to_string(index + 1) + "/" + std::to_string(parts) + ")");
        // An opening fence is only allowed while no block is open, and a closing fence must bring
        // the count back to zero. Blocks therefore neither nest nor close without having been
        // opened.
        int openBlocks = 0;
        // Starts at the second line, because the heading carries no quote prefix.
        for (std::size_t line = 1; line < lines.size(); ++line) {
            ASSERT_TRUE(lines[line].starts_with(discord::quotePrefix)) << utf8(lines[line]);
            const auto content = lines[line].substr(discord::quotePrefix.size());
            if (content == discord::blockOpening) {
                EXPECT_EQ(openBlocks++, 0);
            } else if (content == discord::blockClosing) {
                EXPECT_EQ(--openBlocks, 0);
            }
        }
        EXPECT_EQ(openBlocks, 0) << "message " << index + 1;
    }
    // The post must end with a quoted subtext line that starts with "Bearbeitet mit".
    EXPECT_TRUE(linesOf(result.messages.back()).back().starts_with(U"> -# Bearbeitet mit"));
}

// Players named to ping, to turn bold, into code or to end a code block, and lines that would
// make a heading, a quote and a list item.
std::u32string hostileReport() {
    // A short report in the stored layout: two attackers with fleet tables, then two destroyed
    // defenders. The last defender is followed by lines starting with "#", ">" and "  -". The text
    // goes through crlf like the fixtures do.
    return crlf("Folgende Flotten stehen sich gegenüber:\n\n"
                "Angreifer @everyone (1:2:3)\nWaffen: 10% Schilde: 10% Hülle: 10%\n"
                "Typ\tL.Jäger\nAnz.\t5\nBewaff.\t50\nSchilde\t10\nHülle\t400\n\n"
                "Angreifer **Fett** (1:2:4)\nWaffen: 10% Schilde: 10% Hülle: 10%\n"
                "Typ\tKreuzer\nAnz.\t2\nBewaff.\t400\nSchilde\t50\nHülle\t2700\n\n"
                "Verteidiger `x` (1:2:5)\nVernichtet\n\n"
                "Verteidiger ``` <@123> @here # _kursiv_ ~~weg~~ ||geheim|| [a] (1:2:6)\n"
                "Vernichtet\n# Funkspruch\n> zitiert\n  - Punkt\n\n"
                "Der Angreifer hat die Schlacht gewonnen!\n\n"
                "Der Angreifer hat insgesamt 0 Units verloren.\n"
                "Der Verteidiger hat insgesamt 0 Units verloren.\n"
                "Auf diesen Raumkoordinaten liegen nun 0 Metall und 0 Kristall.\n");
}

// The text the HTML shows: tags dropped, entities decoded, zero-width spaces left out.
std::string shownText(const std::u32string& html) {
    // Works on UTF-8 bytes: everything from "<" to ">" is dropped as a tag, so a literal "<" can
    // only survive as "&lt;".
    std::string text;
    bool inTag = false;
    for (const char c : utf8(html)) {
        if (c == '<') {
            inTag = true;
        } else if (c == '>') {
            inTag = false;
        } else if (!inTag) {
            text += c;
        }
    }
    // "&amp;" is decoded last, so "&amp;lt;" turns into "&lt;" rather than "<".
    for (const auto& [entity, character] : {std::pair{"&lt;", "<"},
                                            {"&gt;", ">"},
                                            {"&quot;", "\""},
                                            {"&#39;", "'"},
                                            {"&nbsp;", " "},
                                            {"&amp;", "&"}}) {
        for (auto at = text.find(entity); at != std::string::npos; at = text.find(entity, at)) {
            text.replace(at, std::string(entity).size(), character);
            // The search resumes after the inserted character, so a replacement is never decoded a
            // second time.
            at += std::string(character).size();
        }
    }
    // The zero-width space is removed as its UTF-8 bytes, after the entities have been decoded.
    const std::string zeroWidthSpace = "\u200B";
    for (auto at = text.find(zeroWidthSpace); at != std::string::npos;
         at = text.find(zeroWidthSpace, at)) {
        text.erase(at, zeroWidthSpace.size());
    }
    return text;
}

TEST(DiscordPosts, PlayersNamesPingNobodyAndShowAsWritten) {
    // Both the plain and the coloured post are checked, because colouring changes how names are
    // wrapped.
    for (const bool colour : {false, true}) {
        Options options;
        options.format = MarkupFormat::Discord;
        options.colour = colour;
        options.coordinates = CoordinateDisplay::Mask;
        const auto result = convertReport(hostileReport(), options, FactoryColours(false));
        const auto html = discordMessagesToHtml(result.messages);
        // None of these substrings may occur anywhere in the rendered HTML. For example,
        // "_kursiv_" in a name must not become "<i>", and backticks must not become "<code".
        for (const char* markup : {"mention", "heading", "list", "quote", "<i>", "<code"}) {
            EXPECT_EQ(utf8(html).find(markup), std::string::npos) << markup << utf8(result.post);
        }
        const auto shown = shownText(html);
        // Each name is checked together with the " (" that follows it, so it must appear exactly
        // as written, directly before its coordinates.
        for (const char* name :
             {"Angreifer @everyone (", "Angreifer **Fett** (", "Verteidiger `x` (",
              "Verteidiger ``` <@123> @here # _kursiv_ ~~weg~~ ||geheim|| [a] (", "# Funkspruch",
              "> zitiert", "  - Punkt"}) {
            EXPECT_NE(shown.find(name), std::string::npos)
                << name << (colour ? " coloured\n" : "\n") << shown;
        }
    }
}

} // namespace
} // namespace tarvolin::convert
