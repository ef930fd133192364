#include "markup.hpp"

#include "discord_markdown.hpp"

#include <string>

namespace tarvolin::convert {
namespace {

TagPair noTags(TextView) {
    return {};
}

Text asItStands(TextView text) {
    return Text(text);
}

Text unaligned(TextView post, TextView) {
    return Text(post);
}

Text reportAsItStands(TextView report, bool) {
    return Text(report);
}

std::vector<Text> oneMessage(TextView post) {
    return {Text(post)};
}

TagPair bbcodeColour(TextView value) {
    if (value.empty()) {
        return {};
    }
    return {U"[color=" + Text(value) + U"]", U"[/color]"};
}

TagPair rapitforumColour(TextView value) {
    if (value.empty()) {
        return {};
    }
    return {U"[font color=" + Text(value) + U"]", U"[/font]"};
}

template <TagPair (*colour)(TextView)> TagPair boldInside(TextView value) {
    TagPair tags = colour(value);
    if (!tags.open.empty()) {
        tags.open += U"[b]";
        tags.close.insert(0, U"[/b]");
    }
    return tags;
}

// The opening tag of a coloured text is its front up to the first "]". A text without "]"
// was not coloured. The forum formats close with their own closing tag; Messenger posts
// close as rapitforum does, which matters only for a type name that brings a "]" along.
template <const char32_t* closing> TagPair reusedOpening(TextView coloured) {
    const auto bracket = coloured.find(U']');
    if (bracket == TextView::npos) {
        return {};
    }
    return {Text(coloured.substr(0, bracket + 1)), Text(closing)};
}

constexpr char32_t colourClosing[] = U"[/color]";
constexpr char32_t fontClosing[] = U"[/font]";

Text imageOfSmiley(int number, TextView baseAddress) {
    return U"[img]" + Text(baseAddress) + decimal(number) + U".gif[/img]";
}

Text noSmiley(int, TextView) {
    return {};
}

Text urlTag(TextView address) {
    return U"[url]" + Text(address) + U"[/url]";
}

Text sizeNine(TextView text) {
    return U"[size=9]" + Text(text) + U"[/size]";
}

Text alignmentTags(TextView post, TextView side) {
    return U"[" + Text(side) + U"]" + Text(post) + U"[/" + Text(side) + U"]";
}

Text quoteTags(TextView post) {
    return U"[quote]" + Text(post) + U"[/quote]";
}

constexpr Markup bbcode{
    .language = PostLanguage::Bbcode,
    .pieceName = U"Teil",
    .nextPiece = U"Nächster Teil",
    .hasColours = true,
    .hasSideLabels = true,
    .plainBold = {},
    .rewordsMarks = true,
    .colour = bbcodeColour,
    .emphasisedColour = boldInside<bbcodeColour>,
    .sameColourAs = reusedOpening<colourClosing>,
    .smiley = imageOfSmiley,
    .link = urlTag,
    .smallText = sizeNine,
    .aligned = alignmentTags,
    .quoted = quoteTags,
    .colouredBody = asItStands,
    .safeReport = reportAsItStands,
    .safeBody = reportAsItStands,
    .messages = oneMessage,
};

// The BBCode of the forum, with font tags for colours.
constexpr Markup rapitforum{
    .language = PostLanguage::Bbcode,
    .pieceName = U"Teil",
    .nextPiece = U"Nächster Teil",
    .hasColours = true,
    .hasSideLabels = true,
    .plainBold = {},
    .rewordsMarks = true,
    .colour = rapitforumColour,
    .emphasisedColour = boldInside<rapitforumColour>,
    .sameColourAs = reusedOpening<fontClosing>,
    .smiley = imageOfSmiley,
    .link = urlTag,
    .smallText = sizeNine,
    .aligned = alignmentTags,
    .quoted = quoteTags,
    .colouredBody = asItStands,
    .safeReport = reportAsItStands,
    .safeBody = reportAsItStands,
    .messages = oneMessage,
};

// Plain text for chat programs: no colours, no labels, links as bare addresses.
constexpr Markup messenger{
    .language = PostLanguage::PlainText,
    .pieceName = U"Teil",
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
    .messages = oneMessage,
};

// Discord's Markdown: ANSI colours in a code block, bold also without colours, emoji for
// the smileys, no alignment, messages of at most 2,000 characters.
constexpr Markup discordMarkdown{
    .language = PostLanguage::DiscordMarkdown,
    .pieceName = U"Nachricht",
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
    .messages = discord::messages,
};

} // namespace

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
