/*
 * Checks postToHtml, which turns a post's markup into preview HTML, by comparing its exact output.
 * The cases cover single tags, smiley images, nesting, unknown or unclosed tags, and values that
 * must be escaped or dropped. Table rows go through html(), which converts UTF-8 to UTF-32 and
 * back and uses the build's smiley folder; a few tests pass their own folder or format. A
 * fixed-seed random test strips the renderer's own elements and then requires that no markup
 * character is left and that every element is closed. A full coloured conversion must render
 * without leaving any tag as text.
 */
#include "convert/bbcode_html.hpp"
#include "convert/conversion.hpp"
#include "settings/colour_table.hpp"
#include "test_support.hpp"

#include <tarvolin/build_config.hpp>

#include <gtest/gtest.h>

#include <random>
#include <regex>

namespace tarvolin::convert {
namespace {

using test::FactoryColours;

using test::crlf;
using test::readFixture;
using test::u32;
using test::utf8;

// The base and file name are joined with no separator added. For 1.gif to 15.gif this gives an
// address that html() treats as a local smiley.
std::string smileyAddress(const std::string& file) {
    return utf8(build::smileyBaseUrl) + file;
}

// Uses the Bbcode format unless told otherwise, and always the build's smiley folder, so rows
// built with smileyAddress count as local.
std::string html(const std::string& post, MarkupFormat format = MarkupFormat::Bbcode) {
    return utf8(postToHtml(u32(post), format, build::smileyBaseUrl));
}

// Opening markup of every link. It never carries the address, so each link row ends with the shown
// text and "</span>".
const std::string link = R"(<span class="link" style="text-decoration:underline">)";
const std::string quoteOpen = R"(<table class="quote" width="100%" border="1" cellspacing="0" )"
                              R"(cellpadding="6"><tr><td>)";
// Also used to check that a converted quoted post ends with this exact markup.
const std::string quoteClose = "</td></tr></table>";

// A foreign image is shown as a grey labelled span, never as an img. The argument is inserted as
// given, so callers pass the address already escaped, as ForeignImageAddressEscaped does.
std::string placeholder(const std::string& escapedAddress) {
    return R"(<span class="image" style="background-color:#6b6b6b; color:#ffffff">&nbsp;Bild: )" +
           escapedAddress + "&nbsp;</span>";
}

struct HtmlRow {
    const char* name;
    std::string post;
    std::string expected;
};

void PrintTo(const HtmlRow& row, std::ostream* out) {
    *out << row.name;
}

class PostToHtml : public testing::TestWithParam<HtmlRow> {};

// Exact equality, so any extra attribute or whitespace fails the row.
TEST_P(PostToHtml, RendersAsAForumShowsIt) {
    EXPECT_EQ(html(GetParam().post), GetParam().expected);
}

// One name generator shared by every suite here; row names must be unique within a suite.
const auto rowName = [](const auto& info) { return std::string(info.param.name); };

// Tag names ignore case, and a closing tag may differ in case from its opening. Colours take three
// or six hex digits or a name. Sizes become points. Links show only their text. Each of "\r\n",
// "\n" and "\r" gives one break, so "d\r\n\r\ne" gives two.
INSTANTIATE_TEST_SUITE_P(
    Tags, PostToHtml,
    testing::Values(
        HtmlRow{"Bold", "[b]x[/b]", "<b>x</b>"},
        HtmlRow{"TagNamesIgnoreCase", "[B]x[/b] [COLOR=red]y[/Color]",
                R"(<b>x</b> <span style="color:red">y</span>)"},
        HtmlRow{"ColourSixDigits", "[color=#17BF8C]12 Kreuzer[/color]",
                R"(<span style="color:#17BF8C">12 Kreuzer</span>)"},
        HtmlRow{"ColourThreeDigits", "[color=#f0a]x[/color]",
                R"(<span style="color:#f0a">x</span>)"},
        HtmlRow{"ColourName", "[color=orange]x[/color]", R"(<span style="color:orange">x</span>)"},
        HtmlRow{"FontColour", "[font color=#FFFF00]3 Sol.Sat[/font]",
                R"(<span style="color:#FFFF00">3 Sol.Sat</span>)"},
        HtmlRow{"FontColourName", "[font color=Sienna]x[/font]",
                R"(<span style="color:Sienna">x</span>)"},
        HtmlRow{"Size", "[size=9]Bearbeitet mit Tarvolin[/size]",
                R"(<span style="font-size:9pt">Bearbeitet mit Tarvolin</span>)"},
        HtmlRow{"BareLinkShowsItsAddress", "[url]tarvolin.example.org[/url]",
                link + "tarvolin.example.org</span>"},
        HtmlRow{"LinkWithAddressShowsOnlyItsText", "[url=http://kb.example.net/1]KB[/url]",
                link + "KB</span>"},
        HtmlRow{"Quote", "[quote]x[/quote]", quoteOpen + "x" + quoteClose},
        HtmlRow{"Left", "[left]x[/left]", R"(<div align="left">x</div>)"},
        HtmlRow{"Center", "[center]x[/center]", R"(<div align="center">x</div>)"},
        HtmlRow{"Right", "[right]x[/right]", R"(<div align="right">x</div>)"},
        HtmlRow{"EveryLineEndBecomesABreak", "a\r\nb\nc\rd\r\n\r\ne", "a<br>b<br>c<br>d<br><br>e"}),
    rowName);

// Only 1.gif to 15.gif directly in the smiley folder become "smiley:N" images. Zero, sixteen, a
// leading zero, another extension, no number or another host all give the placeholder with the
// full address. Whatever stands between the image tags is shown as an address, markup included,
// and is never rendered.
INSTANTIATE_TEST_SUITE_P(
    Images, PostToHtml,
    testing::Values(HtmlRow{"SmileyIsLocal", "[img]" + smileyAddress("3.gif") + "[/img])",
                            R"(<img src="smiley:3">))"},
                    HtmlRow{"SmileyOne", "[img]" + smileyAddress("1.gif") + "[/img]",
                            R"(<img src="smiley:1">)"},
                    HtmlRow{"SmileyFifteen", "[IMG]" + smileyAddress("15.gif") + "[/IMG]",
                            R"(<img src="smiley:15">)"},
                    HtmlRow{"SmileyZeroIsForeign", "[img]" + smileyAddress("0.gif") + "[/img]",
                            placeholder(smileyAddress("0.gif"))},
                    HtmlRow{"SmileySixteenIsForeign", "[img]" + smileyAddress("16.gif") + "[/img]",
                            placeholder(smileyAddress("16.gif"))},
                    HtmlRow{"LeadingZeroIsForeign", "[img]" + smileyAddress("03.gif") + "[/img]",
                            placeholder(smileyAddress("03.gif"))},
                    HtmlRow{"OtherExtensionIsForeign", "[img]" + smileyAddress("3.png") + "[/img]",
                            placeholder(smileyAddress("3.png"))},
                    HtmlRow{"BareBaseIsForeign", "[img]" + smileyAddress(".gif") + "[/img]",
                            placeholder(smileyAddress(".gif"))},
                    HtmlRow{"SmileyPathOnAnotherHostIsForeign",
                            "[img]http://evil.example/ogame/kb_smilies/3.gif[/img]",
                            placeholder("http://evil.example/ogame/kb_smilies/3.gif")},
                    HtmlRow{"EmptyImage", "[img][/img]", placeholder("")},
                    HtmlRow{"ImageContentIsNeverMarkup", "[img][b]x[/b][/img]",
                            placeholder("[b]x[/b]")}),
    rowName);

// Elements nest in any order, even inside themselves, and a pair may span line ends, with the
// break placed inside the element.
INSTANTIATE_TEST_SUITE_P(
    Nesting, PostToHtml,
    testing::Values(
        HtmlRow{"QuoteAroundAlignmentAroundBold", "[quote][center][b]x[/b][/center][/quote]",
                quoteOpen + R"(<div align="center"><b>x</b></div>)" + quoteClose},
        HtmlRow{"EmphasisedColour", "[color=#00FF40][b]1.000[/b][/color]",
                R"(<span style="color:#00FF40"><b>1.000</b></span>)"},
        HtmlRow{"SizeAroundLink", "[size=9]mit [url]a.example[/url][/size]",
                R"(<span style="font-size:9pt">mit )" + link + "a.example</span></span>"},
        HtmlRow{"SmileyInsideLink", "[url=x][img]" + smileyAddress("2.gif") + "[/img][/url]",
                link + R"(<img src="smiley:2"></span>)"},
        HtmlRow{"SameTagNested", "[b]a[b]b[/b]c[/b]", "<b>a<b>b</b>c</b>"},
        HtmlRow{"TagsAcrossLines", "[b]a\r\nb[/b]", "<b>a<br>b</b>"}),
    rowName);

// A tag must have the exact form. That means no blank inside the brackets, no line end, no value
// on b, a value on color, and font only as "font color=". A pair counts only if it closes before
// its enclosing pair: in "[b][color=red]x[/b][/color]", [/b] closes b, so both color tags stay
// text. An unclosed [url] stays text while the [b] inside it still renders.
INSTANTIATE_TEST_SUITE_P(
    UnknownAndUnclosed, PostToHtml,
    testing::Values(
        HtmlRow{"UnknownTag", "[i]x[/i] [marquee]", "[i]x[/i] [marquee]"},
        HtmlRow{"UnclosedOpening", "[b]x", "[b]x"},
        HtmlRow{"ClosingWithoutOpening", "x[/b]", "x[/b]"},
        HtmlRow{"CrossedTagsShowTheLaterPairAsText", "[b][color=red]x[/b][/color]",
                "<b>[color=red]x</b>[/color]"},
        HtmlRow{"OnlyTheUnclosedOneStaysText", "[b][size=9]x[/b]", "<b>[size=9]x</b>"},
        HtmlRow{"ColourWithoutValue", "[color]x[/color]", "[color]x[/color]"},
        HtmlRow{"BoldWithValue", "[b=1]x[/b]", "[b=1]x[/b]"},
        HtmlRow{"FontWithoutColour", "[font=Arial]x[/font]", "[font=Arial]x[/font]"},
        HtmlRow{"BlankInsideTheBrackets", "[ b]x[/b ]", "[ b]x[/b ]"},
        HtmlRow{"TagBrokenByALineEnd", "[b\r\n]x[/b]", "[b<br>]x[/b]"},
        HtmlRow{"BracketsAroundATag", "[[b]x[/b]]", "[<b>x</b>]"},
        HtmlRow{"UnclosedImage", "[img]http://a.example/x.gif", "[img]http://a.example/x.gif"},
        HtmlRow{"UnclosedBareLink", "[url]a.example [b]x[/b]", "[url]a.example <b>x</b>"},
        HtmlRow{"LoneClosingImage", "x[/img]", "x[/img]"},
        HtmlRow{"LoneBrackets", "[] [ ] [=] [/]", "[] [ ] [=] [/]"}),
    rowName);

// Text has &, <, >, double and single quotes escaped, the single quote as &#39;. An "&amp;"
// already present becomes "&amp;amp;". A colour or size value the renderer refuses keeps the pair
// but writes a bare <span>, so the text survives unstyled. Refused values include quotes, a
// semicolon, 21 letters, five hex digits, size 0 and size 100. An unpaired tag with such a value
// stays as escaped text. A url= address is never written.
INSTANTIATE_TEST_SUITE_P(
    Escaping, PostToHtml,
    testing::Values(
        HtmlRow{"PlayerNamedLikeMarkup", "Angreifer <b>x</b> (",
                "Angreifer &lt;b&gt;x&lt;/b&gt; ("},
        HtmlRow{"ImageMarkupInText", R"(<img src="http://a.example/x.gif">)",
                "&lt;img src=&quot;http://a.example/x.gif&quot;&gt;"},
        HtmlRow{"AmpersandAndQuotes", R"(Tom & Jerry's "Flotte" &amp;)",
                "Tom &amp; Jerry&#39;s &quot;Flotte&quot; &amp;amp;"},
        HtmlRow{"ColourBreakOutShowsTheTextWithoutColour",
                R"([color=red" onmouseover="x]y[/color])", "<span>y</span>"},
        HtmlRow{"FontColourBreakOut", R"([font color=red' style='x]y[/font])", "<span>y</span>"},
        HtmlRow{"HexColourWithTail", R"([color=#FF0000" style="x]y[/color])", "<span>y</span>"},
        HtmlRow{"ColourWithSemicolon", "[color=red;background:url(x)]y[/color]", "<span>y</span>"},
        HtmlRow{"ColourNameTooLong", "[color=abcdefghijklmnopqrstu]y[/color]", "<span>y</span>"},
        HtmlRow{"FiveHexDigits", "[color=#12345]y[/color]", "<span>y</span>"},
        HtmlRow{"SizeBreakOut", R"([size=9" onclick="x]y[/size])", "<span>y</span>"},
        HtmlRow{"SizeTooLarge", "[size=100]y[/size]", "<span>y</span>"},
        HtmlRow{"SizeZero", "[size=0]y[/size]", "<span>y</span>"},
        HtmlRow{"UnpairedBadColourShowsEscaped", "[color=<b>]y", "[color=&lt;b&gt;]y"},
        HtmlRow{"LinkAddressNeverReachesTheHtml", R"([url=javascript:alert("x")]klick[/url])",
                link + "klick</span>"},
        HtmlRow{"BareLinkAddressEscaped", R"([url]"><script>[/url])",
                link + "&quot;&gt;&lt;script&gt;</span>"},
        HtmlRow{"ForeignImageAddressEscaped", R"([img]http://a.example/"><b>[/img])",
                placeholder("http://a.example/&quot;&gt;&lt;b&gt;")}),
    rowName);

// Messenger has no markup, so tags and smiley images stay text while escaping and line breaks
// still apply.
TEST(PostToHtml, MessengerPostsArePlainText) {
    EXPECT_EQ(
        html("[b]x[/b] <i>\r\n[img]" + smileyAddress("3.gif") + "[/img]", MarkupFormat::Messenger),
        "[b]x[/b] &lt;i&gt;<br>[img]" + smileyAddress("3.gif") + "[/img]");
}

TEST(PostToHtml, RapitforumRendersLikeBbcode) {
    const std::string post = "[font color=green]x[/font][size=9][url]a[/url][/size]";
    // A post using [font color], [size] and [url] must give the same HTML in both formats.
    EXPECT_EQ(html(post, MarkupFormat::Rapitforum), html(post, MarkupFormat::Bbcode));
}

// A smiley is local in the folder the post was made with, typed with or without its final
// "/"; the build's folder is then as foreign as any other.
TEST(PostToHtml, SmileysLieInTheChosenFolder) {
    // Each pair is a folder handed to postToHtml and the HTML expected for one image lying in
    // clan.example.net/s.
    const std::vector<std::pair<std::u32string, std::string>> rows = {
        {U"http://clan.example.net/s", R"(<img src="smiley:4">)"},
        {U"http://clan.example.net/s/", R"(<img src="smiley:4">)"},
        {U"http://clan.example.net/", placeholder("http://clan.example.net/s/4.gif")},
        {U"", placeholder("http://clan.example.net/s/4.gif")},
    };
    const auto post = u32("[img]http://clan.example.net/s/4.gif[/img]");
    for (const auto& [address, expected] : rows) {
        EXPECT_EQ(utf8(postToHtml(post, MarkupFormat::Bbcode, address)), expected) << utf8(address);
    }
    EXPECT_EQ(utf8(postToHtml(u32("[img]" + smileyAddress("4.gif") + "[/img]"),
                              MarkupFormat::Bbcode, U"http://clan.example.net/s")),
              placeholder(smileyAddress("4.gif")));
}

TEST(SmileyImageSource, RoundTripsOnlyTheFifteenSmileys) {
    for (int n = 1; n <= 15; ++n) {
        // Numbers 1 to 15 survive the round trip to "smiley:N" and back.
        EXPECT_EQ(smileyOfImageSource(smileyImageSource(n)), n);
    }
    // Parsing is exact: lower-case prefix, whole string, no leading zero, no trailing characters,
    // range 1 to 15; everything else gives nullopt.
    for (const auto* source : {"smiley:0", "smiley:16", "smiley:03", "smiley:", "smiley:1x",
                               "file:///smiley:1", "http://x/1.gif", "SMILEY:1"}) {
        EXPECT_EQ(smileyOfImageSource(u32(source)), std::nullopt) << source;
    }
}

// Every piece of markup in the HTML is one the module writes on purpose: after removing
// those, no "<", ">" or quote is left. Any text or attribute value that slipped through
// unescaped leaves one behind.
std::string withoutOwnMarkup(const std::string& html) {
    // Compiled once for all 3000 posts. The alternatives accept only the values the renderer lets
    // through: colour as three or six hex digits or 1 to 20 letters, sizes of one or two digits,
    // smileys 1 to 15, and the bare <span> written for refused values.
    static const std::regex ownMarkup(
        R"re(</?b>|<br>|</span>|</div>|<div align="(left|center|right)">|)re"
        R"re(<img src="smiley:([1-9]|1[0-5])">|<span>|<span style="color:(#[0-9A-Fa-f]{3}|)re"
        R"re(#[0-9A-Fa-f]{6}|[A-Za-z]{1,20})">|<span style="font-size:[0-9]{1,2}pt">|)re"
        R"re(<span class="link" style="text-decoration:underline">|)re"
        R"re(<span class="image" style="background-color:#6b6b6b; color:#ffffff">|)re"
        R"re(<table class="quote" width="100%" border="1" cellspacing="0" cellpadding="6"><tr><td>|)re"
        R"re(</td></tr></table>)re");
    return std::regex_replace(html, ownMarkup, "");
}

// Posts stitched together from tag fragments, hostile values and text, in random order.
std::vector<std::string> stitchedPosts() {
    const std::vector<std::string> pieces{"[b]",
                                          "[/b]",
                                          "[color=red]",
                                          "[color=red\" x=\"]",
                                          "[/color]",
                                          "[font color=#FFF]",
                                          "[/font]",
                                          "[size=9]",
                                          "[size=9'>]",
                                          "[/size]",
                                          "[url]",
                                          "[url=\"><i>]",
                                          "[/url]",
                                          "[img]",
                                          "[/img]",
                                          smileyAddress("7.gif"),
                                          "[quote]",
                                          "[/quote]",
                                          "[center]",
                                          "[/center]",
                                          "[left]",
                                          "[/right]",
                                          "<",
                                          ">",
                                          "\"",
                                          "'",
                                          "&",
                                          "[",
                                          "]",
                                          "=",
                                          "/",
                                          "\r\n",
                                          "text",
                                          "<script>",
                                          "http://evil.example/x.gif"};
    // A fixed seed makes the 3000 posts the same on every run, so a printed failing post can be
    // reproduced.
    std::mt19937 random(20240501);
    // The bounds are inclusive, hence size() - 1.
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    std::vector<std::string> posts;
    for (int i = 0; i < 3000; ++i) {
        std::string post;
        // Twelve pieces per post, so tags, values, text and line ends mix within one post.
        for (int n = 0; n < 12; ++n) {
            post += pieces[pick(random)];
        }
        posts.push_back(post);
    }
    return posts;
}

std::size_t count(const std::string& text, const std::string& needle) {
    std::size_t found = 0;
    // The search resumes one character after each hit, so overlapping hits count. "<b>" does not
    // match "<br>", and "<span" counts styled and bare spans alike.
    for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) {
        ++found;
    }
    return found;
}

TEST(PostToHtml, NoInputEscapesTheMarkupOrLeavesAnElementOpen) {
    for (const auto& post : stitchedPosts()) {
        const auto result = html(post);
        const auto rest = withoutOwnMarkup(result);
        // ASSERT ends the loop at the first bad post, printing it and its HTML.
        ASSERT_EQ(rest.find_first_of("<>\"'"), std::string::npos) << post << "\n" << result;
        // Differing counts mean an element was left open or closed without being opened.
        ASSERT_EQ(count(result, "<span"), count(result, "</span>")) << post;
        ASSERT_EQ(count(result, "<b>"), count(result, "</b>")) << post;
        ASSERT_EQ(count(result, "<div"), count(result, "</div>")) << post;
        ASSERT_EQ(count(result, "<table"), count(result, "</table>")) << post;
    }
}

// A coloured post as the engine writes it, with smileys, quote, alignment, link and footer:
// every tag in it is rendered, none is left as text.
TEST(PostToHtml, RendersEveryTagOfAColouredConversion) {
    // Both bracket formats, each converted with its factory colour table.
    for (const auto format : {MarkupFormat::Bbcode, MarkupFormat::Rapitforum}) {
        Options options;
        // Colour, quote, alignment and link are all on, so each kind of tag appears in the post.
        options.colour = options.quote = options.align = options.link = true;
        options.alignment = Alignment::Center;
        options.linkAddress = U"http://kb.example.net/1";
        options.format = format;
        const auto post =
            convertReport(crlf(readFixture("multi_round_tabs_attacker_wins_defences.txt")), options,
                          FactoryColours(format == MarkupFormat::Rapitforum))
                .post;
        // Rendering uses the same smiley folder the conversion was given, so the engine's smiley
        // images count as local.
        const auto result = utf8(postToHtml(post, format, options.smileyAddress));
        // No "[" left anywhere means no tag of the converted post stayed as text.
        EXPECT_EQ(result.find('['), std::string::npos) << result;
        EXPECT_NE(result.find(R"(<img src="smiley:3">)"), std::string::npos);
        EXPECT_NE(result.find(R"(<img src="smiley:1">)"), std::string::npos);
        EXPECT_NE(result.find(R"(<div align="center">)"), std::string::npos);
        EXPECT_NE(result.find(R"(<span style="color:)"), std::string::npos);
        // The quote's closing markup is the very last thing, so the quote encloses the whole post.
        EXPECT_EQ(result.rfind(quoteClose), result.size() - quoteClose.size());
    }
}

TEST(PostToHtml, DeepNestingAndManyUnclosedTagsStayText) {
    // One hundred nested [b] around "x", then one hundred closing tags.
    const std::string deep = [] {
        std::string post;
        for (int i = 0; i < 100; ++i) {
            post += "[b]";
        }
        post += "x";
        for (int i = 0; i < 100; ++i) {
            post += "[/b]";
        }
        return post;
    }();
    const auto result = html(deep);
    // Only 64 levels become elements; the other 100 − 64 = 36 opening and 36 closing tags stay
    // text.
    EXPECT_EQ(count(result, "<b>"), 64u);
    EXPECT_EQ(count(result, "</b>"), 64u);
    EXPECT_EQ(count(result, "[b]"), 36u);
    EXPECT_EQ(count(result, "[/b]"), 36u);

    std::string unclosed;
    // 20000 copies of three unclosed tags make 60000 openings; with nothing to escape, the HTML
    // must equal the input.
    for (int i = 0; i < 20000; ++i) {
        unclosed += "[img][url][b]";
    }
    EXPECT_EQ(html(unclosed), unclosed);
}

} // namespace
} // namespace tarvolin::convert
