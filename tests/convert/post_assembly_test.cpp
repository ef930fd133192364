/*
 * Tests two steps. assemblePost wraps a converted body into the finished post, with optional
 * balance text, link line, footer, and quote and alignment tags. removeSurplusEmptyLines shrinks
 * runs of blank lines. Forum formats put the body, balance, link and footer inside the closing
 * wrappers, while Messenger writes the same paragraphs without any markup.
 */
#include "convert/stages.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

namespace tarvolin::convert {
namespace {

using test::crlf;
using test::lf;
using test::utf8;

// Expected forum footer, built from the @...@ placeholders through test::withBuildValues so the
// expectation follows the build.
const std::string forumFooter =
    test::withBuildValues("[size=9]Bearbeitet mit Tarvolin @TARVOLIN_VERSION_TEXT@ - "
                          "[url]@TARVOLIN_MAKER_ADDRESS@[/url][/size]");

// Switches on every wrapper at once: a link with a non-blank address, centre alignment and quote.
Options everything(MarkupFormat format) {
    Options options;
    options.format = format;
    options.link = true;
    options.linkAddress = U"http://kb.example/1";
    options.align = true;
    options.alignment = Alignment::Center;
    options.quote = true;
    return options;
}

// Quote is the outer wrapper and center the inner, and both close right after the footer.
// Paragraphs are separated by one blank line, and the link address goes inside url tags.
TEST(PostAssembly, ForumPostWithEveryWrapper) {
    for (const auto format : {MarkupFormat::Bbcode, MarkupFormat::Rapitforum}) {
        EXPECT_EQ(utf8(assemblePost(U"KB", everything(format))),
                  "[quote][center]KB\r\n\r\nSaveKB-Link: [url]http://kb.example/1[/url]\r\n\r\n" +
                      forumFooter + "[/center][/quote]");
    }
}

// Messenger ignores quote, align and link markup even when asked for them, but keeps the link line
// and footer as plain text.
TEST(PostAssembly, MessengerIsPlainAndUnwrapped) {
    EXPECT_EQ(
        utf8(assemblePost(U"KB", everything(MarkupFormat::Messenger))),
        "KB\r\n\r\nSaveKB-Link: http://kb.example/1\r\n\r\n" +
            test::withBuildValues(
                "Bearbeitet mit Tarvolin @TARVOLIN_VERSION_TEXT@ - @TARVOLIN_MAKER_ADDRESS@"));
}

// Default Options produce the forum footer, and even an empty body is followed by a blank line
// before it.
TEST(PostAssembly, FooterAlwaysAndNoLinkLineWithoutAnAddress) {
    Options options;
    EXPECT_EQ(utf8(assemblePost(U"", options)), "\r\n\r\n" + forumFooter);
    const std::string messengerFooter = test::withBuildValues(
        "Bearbeitet mit Tarvolin @TARVOLIN_VERSION_TEXT@ - @TARVOLIN_MAKER_ADDRESS@");
    for (const auto format :
         {MarkupFormat::Bbcode, MarkupFormat::Rapitforum, MarkupFormat::Messenger}) {
        // An empty address, a lone blank and tab-blank-no-break-space all count as no address, so
        // no link line is written.
        for (const auto* address : {U"", U" ", U"\t \u00A0"}) {
            options = everything(format);
            // Wrappers are off so only the link line decides the expected text.
            options.quote = options.align = false;
            options.linkAddress = address;
            EXPECT_EQ(utf8(assemblePost(U"x", options)),
                      "x\r\n\r\n" +
                          (format == MarkupFormat::Messenger ? messengerFooter : forumFooter))
                << utf8(address);
        }
    }
}

// The trailing CRLF of "KB\r\n" is absorbed, so body and balance are still one blank line apart.
// Line breaks inside the balance text are kept.
TEST(PostAssembly, BalanceIsAParagraphBeforeTheLinkInsideTheWrappers) {
    EXPECT_EQ(utf8(assemblePost(U"KB\r\n", everything(MarkupFormat::Bbcode), U"B\r\nA")),
              "[quote][center]KB\r\n\r\nB\r\nA\r\n\r\nSaveKB-Link: [url]http://kb.example/1[/url]"
              "\r\n\r\n" +
                  forumFooter + "[/center][/quote]");
    EXPECT_EQ(
        utf8(assemblePost(U"KB", everything(MarkupFormat::Messenger), U"B")),
        "KB\r\n\r\nB\r\n\r\nSaveKB-Link: http://kb.example/1\r\n\r\n" +
            test::withBuildValues(
                "Bearbeitet mit Tarvolin @TARVOLIN_VERSION_TEXT@ - @TARVOLIN_MAKER_ADDRESS@"));
}

// align without a chosen alignment writes no center or other alignment tags.
TEST(PostAssembly, UnselectedAlignmentWritesNoTags) {
    Options options;
    options.align = true;
    options.alignment = Alignment::Unselected;
    EXPECT_EQ(utf8(assemblePost(U"x", options)), "x\r\n\r\n" + forumFooter);
}

// Only CRLF pairs count toward a run. In the fourth row, the lone \r and the final bare \n stay
// and three CRLFs become two. LF-only text is left as it is.
TEST(EmptyLines, RunsOfThreeOrMoreLineBreaksShrinkToTwo) {
    const std::pair<std::string, std::string> rows[] = {
        {"a\r\n\r\n\r\n\r\nb", "a\r\n\r\nb"},
        {"a\r\n\r\n\r\nb\r\n\r\n\r\n", "a\r\n\r\nb\r\n\r\n"},
        {"a\r\nb\r\n\r\nc", "a\r\nb\r\n\r\nc"},
        {"\r\r\n\r\n\r\n\n", "\r\r\n\r\n\n"},
        {"a\n\n\n\nb", "a\n\n\n\nb"}};
    for (const auto& [text, expected] : rows) {
        EXPECT_EQ(utf8(removeSurplusEmptyLines(test::u32(text))), expected) << text;
    }
}

} // namespace
} // namespace tarvolin::convert
