/*
 * Defines one constexpr Markup row per format and returns the row for a MarkupFormat. The rows are
 * compile-time tables of function pointers to the helpers here, to the discord functions and to
 * forumParts. The two forum rows share every helper except the colour tag and its closing. The
 * messenger row uses pass-through helpers that drop tags. The Discord row delegates nearly
 * everything to the discord namespace.
 */
#include "markup.hpp"

#include "discord_markdown.hpp"
#include "forum_parts.hpp"

#include <array>
#include <string>

namespace tarvolin::convert {
namespace {

// Returns empty open and close tags, which keeps the rule that a format without colours wraps text
// in nothing.
TagPair noTags(TextView) {
    return {};
}

// Pass-through used wherever a row leaves text unmarked, such as messenger's link, small text and
// quote, and every row's coloured body except Discord's.
Text asItStands(TextView text) {
    return Text(text);
}

// Ignores the side, so a row without alignment returns the post unchanged.
Text unaligned(TextView post, TextView) {
    return Text(post);
}

// The forum and messenger rows use this as both safeReport and safeBody. It returns the text
// unchanged, coloured or not.
Text reportAsItStands(TextView report, bool) {
    return Text(report);
}

// Adapts discord::messages to the row's signature. The row and the user's limit are dropped, so
// Discord keeps its own message length.
std::vector<Text> discordMessages(const Markup&, TextView post, std::size_t) {
    return discord::messages(post);
}

// The tag names of the forum formats; bbcode and rapitforum differ only in their colour tag.
constexpr TextView quoteTag = U"quote";
constexpr TextView colourTag = U"color";
constexpr TextView fontTag = U"font";
constexpr TextView boldTag = U"b";
constexpr TextView sizeTag = U"size";
constexpr TextView urlTag = U"url";
constexpr TextView imageTag = U"img";

constexpr std::array<TextView, 2> wholeTags{urlTag, imageTag};
// The nine names are quote, the three alignment tags, the colour tag, bold, size, url and img.
// Only index 4 differs between the two forum rows.
constexpr std::array<TextView, 9> bbcodeTagNames{
    quoteTag, alignmentTags[0], alignmentTags[1], alignmentTags[2], colourTag,
    boldTag,  sizeTag,          urlTag,           imageTag};
constexpr std::array<TextView, 9> rapitforumTagNames{
    quoteTag, alignmentTags[0], alignmentTags[1], alignmentTags[2], fontTag,
    boldTag,  sizeTag,          urlTag,           imageTag};
constexpr TagSyntax bbcodeTags{bbcodeTagNames, wholeTags};
constexpr TagSyntax rapitforumTags{rapitforumTagNames, wholeTags};

// Passes "=" plus the value as the tag's attribute text, so the value follows the tag name
// directly. An empty value gives no tags.
TagPair bbcodeColour(TextView value) {
    if (value.empty()) {
        return {};
    }
    return {openingTag(colourTag, U"=" + Text(value)), closingTag(colourTag)};
}

// The colour goes into a font tag as a " color=" attribute, with a leading space that separates it
// from the tag name.
TagPair rapitforumColour(TextView value) {
    if (value.empty()) {
        return {};
    }
    return {openingTag(fontTag, U" color=" + Text(value)), closingTag(fontTag)};
}

// Bold nests inside the colour: the open text is colour then bold, and the close text is bold's
// closing then the colour's. When the colour yields nothing, nothing is added, so bold never
// stands alone here.
template <TagPair (*colour)(TextView)> TagPair boldInside(TextView value) {
    TagPair tags = colour(value);
    if (!tags.open.empty()) {
        tags.open += openingTag(boldTag);
        tags.close.insert(0, closingTag(boldTag));
    }
    return tags;
}

// The opening tag of a coloured text is its front up to the first "]". A text without "]"
// was not coloured. The forum formats close with their own closing tag; Messenger posts
// close as rapitforum does, which matters only for a type name that brings a "]" along.
template <const char32_t* closing> TagPair reusedOpening(TextView coloured) {
    // For "[color=red]Jäger[/color]" the bracket is at 10, so the open text is "[color=red]" and
    // the close text is the template's closing.
    const auto bracket = coloured.find(U']');
    if (bracket == TextView::npos) {
        return {};
    }
    return {Text(coloured.substr(0, bracket + 1)), Text(closing)};
}

// These are named static arrays so that their addresses can serve as template arguments of
// reusedOpening.
constexpr char32_t colourClosing[] = U"[/color]";
constexpr char32_t fontClosing[] = U"[/font]";

// With number 3 and base "folder/" the result is img tags around "folder/3.gif". The base is
// appended without a separator, so it needs the trailing "/" that smileyFolder adds.
Text imageOfSmiley(int number, TextView baseAddress) {
    return openingTag(imageTag) + Text(baseAddress) + decimal(number) + U".gif" +
           closingTag(imageTag);
}

Text noSmiley(int, TextView) {
    return {};
}

Text linkTags(TextView address) {
    return openingTag(urlTag) + Text(address) + closingTag(urlTag);
}

Text sizeNine(TextView text) {
    return openingTag(sizeTag, U"=9") + Text(text) + closingTag(sizeTag);
}

// The side is used as the tag name itself, as alignmentTag gives it: "left", "center" or "right".
Text alignedPost(TextView post, TextView side) {
    return openingTag(side) + Text(post) + closingTag(side);
}

Text quotedPost(TextView post) {
    return openingTag(quoteTag) + Text(post) + closingTag(quoteTag);
}

// Forum BBCode using color tags for colours. It rewords the marks and cuts posts with forumParts.
constexpr Markup bbcode{
    .language = PostLanguage::Bbcode,
    .tags = &bbcodeTags,
    .partNoun = U"Teil",
    .partsNoun = U"Teile",
    .nextPiece = U"Nächster Teil",
    .hasColours = true,
    .hasSideLabels = true,
    .plainBold = {},
    .rewordsMarks = true,
    .colour = bbcodeColour,
    .emphasisedColour = boldInside<bbcodeColour>,
    .sameColourAs = reusedOpening<colourClosing>,
    .smiley = imageOfSmiley,
    .link = linkTags,
    .smallText = sizeNine,
    .aligned = alignedPost,
    .quoted = quotedPost,
    .colouredBody = asItStands,
    .safeReport = reportAsItStands,
    .safeBody = reportAsItStands,
    .messages = forumParts,
};

// The BBCode of the forum, with font tags for colours.
constexpr Markup rapitforum{
    .language = PostLanguage::Bbcode,
    .tags = &rapitforumTags,
    .partNoun = U"Teil",
    .partsNoun = U"Teile",
    .nextPiece = U"Nächster Teil",
    .hasColours = true,
    .hasSideLabels = true,
    .plainBold = {},
    .rewordsMarks = true,
    .colour = rapitforumColour,
    .emphasisedColour = boldInside<rapitforumColour>,
    .sameColourAs = reusedOpening<fontClosing>,
    .smiley = imageOfSmiley,
    .link = linkTags,
    .smallText = sizeNine,
    .aligned = alignedPost,
    .quoted = quotedPost,
    .colouredBody = asItStands,
    .safeReport = reportAsItStands,
    .safeBody = reportAsItStands,
    .messages = forumParts,
};

// Plain text for chat programs: no colours, no labels, links as bare addresses.
constexpr Markup messenger{
    .language = PostLanguage::PlainText,
    .tags = nullptr,
    .partNoun = U"Teil",
    .partsNoun = U"Teile",
    .nextPiece = U"Nächster Teil",
    .hasColours = false,
    .hasSideLabels = false,
    .plainBold = {},
    .rewordsMarks = false,
    .colour = noTags,
    .emphasisedColour = noTags,
    .sameColourAs = reusedOpening<fontClosing>,
    .smiley = noSmiley,
    .link = asItStands,
    .smallText = asItStands,
    .aligned = unaligned,
    .quoted = asItStands,
    .colouredBody = asItStands,
    .safeReport = reportAsItStands,
    .safeBody = reportAsItStands,
    .messages = forumParts,
};

// Discord's Markdown: ANSI colours in a code block, bold also without colours, emoji for
// the smileys, no alignment, messages of at most 2,000 characters.
constexpr Markup discordMarkdown{
    .language = PostLanguage::DiscordMarkdown,
    .tags = nullptr,
    .partNoun = U"Nachricht",
    .partsNoun = U"Nachrichten",
    .nextPiece = U"Nächste Nachricht",
    .hasColours = true,
    .hasSideLabels = true,
    .plainBold = U"**",
    .rewordsMarks = false,
    .colour = discord::colour,
    .emphasisedColour = discord::boldColour,
    .sameColourAs = discord::sameColourAs,
    .smiley = discord::smileyEmoji,
    .link = discord::link,
    .smallText = discord::subtext,
    .aligned = unaligned,
    .quoted = discord::blockQuote,
    .colouredBody = discord::ansiBlock,
    .safeReport = discord::safeReport,
    .safeBody = discord::safeBody,
    .messages = discordMessages,
};

} // namespace

// Bbcode, and any value outside the enum, fall through to the bbcode row, so a row is returned for
// every input.
const Markup& markupOf(MarkupFormat format) {
    switch (format) {
    case MarkupFormat::Rapitforum:
        return rapitforum;
    case MarkupFormat::Messenger:
        return messenger;
    case MarkupFormat::Discord:
        return discordMarkdown;
    case MarkupFormat::Bbcode:
        break;
    }
    return bbcode;
}

} // namespace tarvolin::convert
