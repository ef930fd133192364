// Every stored report in every format under several limits: each part within its limit and
// its tags balanced on its own, the parts without their headings and the tags a cut adds
// giving back the whole post, and the count line against a count made here.

#include "convert/conversion.hpp"
#include "convert/discord_markdown.hpp"
#include "convert/fit_suggestions.hpp"
#include "convert/forum_parts.hpp"
#include "convert/markup.hpp"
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
using test::u32;
using test::utf8;

// Matches an opening or closing tag of the listed names, with an optional attribute after "=" or a
// blank that contains no brackets or line breaks. Group 1 holds the slash and group 2 the name.
const std::u32string tagPattern =
    U"\\[(/?)(b|color|font|size|url|img|quote|left|center|right)([= ][^\\]\\[\\r\\n]*)?\\]";

// at and length are counted in code points of the post; text is the whole tag as written.
struct FoundTag {
    std::size_t at;
    std::size_t length;
    bool closing;
    std::string name;
    std::u32string text;
};

// The tags of a forum post, found with a regular expression of their own.
std::vector<FoundTag> tagsOf(const std::u32string& text) {
    // The regular expression runs on UTF-8 bytes. Each match position is turned back into a
    // code-point index by decoding the bytes before it.
    const std::string bytes = utf8(text);
    const std::regex pattern(utf8(tagPattern));
    std::vector<FoundTag> tags;
    for (auto it = std::sregex_iterator(bytes.begin(), bytes.end(), pattern);
         it != std::sregex_iterator(); ++it) {
        const std::u32string before = u32(bytes.substr(0, it->position()));
        const std::u32string tag = u32(it->str());
        tags.push_back({before.size(), tag.size(), (*it)[1].length() > 0, (*it)[2].str(), tag});
    }
    return tags;
}

// The opening tags left open at the end of the text, outermost first.
std::vector<FoundTag> openAtEnd(const std::u32string& text) {
    // A closing tag removes the innermost open tag with the same name. A closing tag that matches
    // no open tag is ignored.
    std::vector<FoundTag> open;
    for (const FoundTag& tag : tagsOf(text)) {
        if (!tag.closing) {
            open.push_back(tag);
            continue;
        }
        for (auto it = open.rbegin(); it != open.rend(); ++it) {
            if (it->name == tag.name) {
                // std::next(it).base() gives the forward iterator of the element the reverse
                // iterator points at.
                open.erase(std::next(it).base());
                break;
            }
        }
    }
    return open;
}

// UTF-16 code units with a line break one.
std::size_t counted(const std::u32string& text) {
    // Skipping the "\r" makes "\r\n" count as one, and code points above U+FFFF count as two (a
    // surrogate pair). So "a\r\n" followed by one emoji counts 1 + 1 + 2 = 4.
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text.compare(at, 2, U"\r\n") == 0) {
            continue;
        }
        count += text[at] > 0xFFFF ? 2 : 1;
    }
    return count;
}

// Dotted thousands grouping, as in the count lines: 5000 becomes "5.000".
std::string grouped(std::size_t number) {
    std::string digits = std::to_string(number);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ".");
    }
    return digits;
}

// Colour, quote, centred alignment, balance and link are all on, so the posts carry many nested
// tags.
Options optionsFor(MarkupFormat format, std::size_t limit) {
    Options options;
    options.format = format;
    options.colour = true;
    options.quote = true;
    options.align = true;
    options.alignment = Alignment::Center;
    options.balance = true;
    options.link = true;
    options.linkAddress = U"https://kb.example.org/?id=42";
    options.characterLimit = limit;
    return options;
}

using Case = std::tuple<std::string, MarkupFormat, std::size_t>;

class ForumParts : public testing::TestWithParam<Case> {};

TEST_P(ForumParts, FitTheLimitBalanceTheirTagsAndGiveBackThePost) {
    const auto& [report, format, limit] = GetParam();
    // The Rapitforum colours are used only for the Rapitforum format.
    const FactoryColours colours(format == MarkupFormat::Rapitforum);
    const auto result =
        convertReport(crlf(readFixture(report)), optionsFor(format, limit), colours);
    const auto& parts = result.messages;
    const std::u32string& post = result.post;
    const bool discord = format == MarkupFormat::Discord;
    const std::size_t plainCount = counted(post);

    // For Discord only the message sizes and the count line are checked, for example "2
    // Nachrichten, 1.234 Zeichen", where the count covers the whole post.
    if (discord) {
        for (const auto& part : parts) {
            EXPECT_LE(discord::utf16Length(part), discord::messageLimit);
        }
        EXPECT_EQ(utf8(result.countLine),
                  std::to_string(parts.size()) +
                      (parts.size() == 1 ? " Nachricht, " : " Nachrichten, ") +
                      grouped(plainCount) + " Zeichen");
        return;
    }
    // Without a limit, or when the post fits, the one part is the post itself and no suggestion is
    // given.
    if (limit == 0 || plainCount <= limit) {
        ASSERT_EQ(parts, std::vector<std::u32string>{post});
        EXPECT_TRUE(result.fitSuggestion.empty());
    } else {
        EXPECT_GT(parts.size(), 1U);
        EXPECT_TRUE(utf8(result.fitSuggestion).starts_with("Zu lang für " + grouped(limit)));
    }

    std::u32string joined;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        std::u32string part = parts[index];
        SCOPED_TRACE("part " + std::to_string(index + 1) + ": " + utf8(part));
        EXPECT_LE(counted(part), limit == 0 ? counted(post) : limit);
        EXPECT_TRUE(openAtEnd(part).empty());
        // The "Teil k/n" heading and its line break are present only when there is more than one
        // part.
        if (parts.size() > 1) {
            const std::u32string heading = U"Teil " + u32(std::to_string(index + 1)) + U"/" +
                                           u32(std::to_string(parts.size())) + U"\r\n";
            ASSERT_TRUE(part.starts_with(heading));
            part.erase(0, heading.size());
        }
        // The tags still open at the end of what has been rebuilt so far must be repeated,
        // outermost first, at the start of this part.
        std::u32string reopened;
        for (const FoundTag& tag : openAtEnd(joined)) {
            reopened += tag.text;
        }
        ASSERT_TRUE(part.starts_with(reopened));
        part.erase(0, reopened.size());
        // A cut at a line break takes that line break away.
        std::size_t at = joined.size();
        // The check for a line break at the cut applies only from the second part on; the first
        // part starts at the start of the post.
        for (const std::u32string lineBreak : {U"\r\n", U"\n"}) {
            if (index > 0 && post.compare(at, lineBreak.size(), lineBreak) == 0) {
                at += lineBreak.size();
                break;
            }
        }
        // Counts how many characters of the part match the post from the point where it resumes.
        std::size_t same = 0;
        while (same < part.size() && at + same < post.size() && part[same] == post[at + same]) {
            ++same;
        }
        // The closing tags may begin as the post goes on ("[" of its next tag).
        const auto closingAt = [&](std::size_t length) {
            std::u32string closed;
            if (index + 1 < parts.size()) {
                const auto open = openAtEnd(post.substr(0, at + length));
                for (auto it = open.rbegin(); it != open.rend(); ++it) {
                    closed += U"[/" + u32(it->name) + U"]";
                }
            }
            return closed;
        };
        // Steps back when the match has swallowed the "[" of an added closing tag. For example, if
        // the post goes on with "[color" and the part ends with "[/b]", the match stops at "/".
        // Stepping back one character leaves "[/b]" as the tail.
        while (same > 0 && part.substr(same) != closingAt(same) &&
               part.substr(same - 1).starts_with(U"[/")) {
            --same;
        }
        const std::u32string closed = closingAt(same);
        joined = post.substr(0, at + same);
        // What is left of the part after the matched text must be exactly the closing tags that
        // the cut adds.
        EXPECT_EQ(utf8(part.substr(same)), utf8(closed));
    }
    // All parts together must give back the whole post.
    EXPECT_EQ(utf8(joined), utf8(post));

    // The markup is the total length of all tags in code points; for Messenger it is counted as
    // none.
    std::size_t markup = 0;
    if (format != MarkupFormat::Messenger) {
        for (const FoundTag& tag : tagsOf(post)) {
            markup += tag.length;
        }
    }
    // Rounds half up: 1 character of markup in a count of 8 gives (200 + 8) / 16 = 13 %.
    const std::size_t percent =
        plainCount == 0 ? 0 : (markup * 100 * 2 + plainCount) / (plainCount * 2);
    std::string line = grouped(plainCount) + " Zeichen, davon " + grouped(markup) +
                       " Formatierung (" + std::to_string(percent) + " %)";
    // The number of parts is added to the count line only when there is a limit.
    if (limit > 0) {
        line += ", " + std::to_string(parts.size()) + (parts.size() == 1 ? " Teil" : " Teile");
    }
    EXPECT_EQ(utf8(result.countLine), line);
}

std::string caseName(const testing::TestParamInfo<Case>& info) {
    // The names are picked by the format's numeric value, so this list follows the order of the
    // format values.
    const std::vector<std::string> formats = {"bbcode", "rapitforum", "Messenger", "Discord"};
    const std::string& report = std::get<0>(info.param);
    return report.substr(0, report.find('.')) + "_" +
           formats[static_cast<std::size_t>(std::get<1>(info.param))] + "_" +
           std::to_string(std::get<2>(info.param));
}

// Every stored report is run in all four formats under each of the limits 0, 200, 2000 and 5000.
INSTANTIATE_TEST_SUITE_P(
    Reports, ForumParts,
    testing::Combine(testing::ValuesIn(tarvolin::test::storedReportNames()),
                     testing::Values(MarkupFormat::Bbcode, MarkupFormat::Rapitforum,
                                     MarkupFormat::Messenger, MarkupFormat::Discord),
                     testing::Values(std::size_t{0}, std::size_t{200}, std::size_t{2000},
                                     std::size_t{5000})),
    caseName);

} // namespace
} // namespace tarvolin::convert

namespace tarvolin::convert {
namespace {

// A Bbcode post with a limit, and the parts forumParts must cut it into.
struct PostRow {
    const char* name;
    std::size_t limit;
    std::string post;
    std::vector<std::string> parts;
};

class ForumPartsOfPosts : public testing::TestWithParam<PostRow> {};

TEST_P(ForumPartsOfPosts, CutAsTheTagsAllow) {
    const auto& row = GetParam();
    std::vector<std::string> written;
    // Calls forumParts directly with the Bbcode markup, without any conversion first.
    for (const auto& part : forumParts(markupOf(MarkupFormat::Bbcode), u32(row.post), row.limit)) {
        written.push_back(utf8(part));
    }
    EXPECT_EQ(written, row.parts);
}

// line199 is 199 characters long. The address is longer than the 200-character limit on its own.
const std::string line199 = std::string(199, 'a');
const std::string address = "http://kb.example.org/" + std::string(200, 'x');

// "[b]" plus 192 characters plus "[/b]" is 199, so the first post stays whole. In the second, the
// heading counts 9 (its CRLF counts one), so 9 + 3 + 188 fills 200. No "[/b]" is added because the
// post never closes "[b]". The link in the third post exceeds the limit but is kept whole in its
// own part.
INSTANTIATE_TEST_SUITE_P(Posts, ForumPartsOfPosts,
                         testing::Values(PostRow{"AFittingPostStaysAsItIs",
                                                 200,
                                                 "[b]" + line199.substr(7) + "[/b]",
                                                 {"[b]" + line199.substr(7) + "[/b]"}},
                                         PostRow{"ATagClosedNowhereIsNotCarried",
                                                 200,
                                                 "[b]" + line199 + "\r\n" + line199,
                                                 {"Teil 1/4\r\n[b]" + line199.substr(0, 188),
                                                  "Teil 2/4\r\n" + line199.substr(188),
                                                  "Teil 3/4\r\n" + line199.substr(0, 191),
                                                  "Teil 4/4\r\n" + line199.substr(191)}},
                                         PostRow{"ALinkIsNeverCut",
                                                 200,
                                                 "vor [url]" + address + "[/url] nach",
                                                 {"Teil 1/3\r\nvor ",
                                                  "Teil 2/3\r\n[url]" + address + "[/url]",
                                                  "Teil 3/3\r\n nach"}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarvolin::convert
