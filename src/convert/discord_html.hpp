#pragma once

// Renders Discord messages as Discord's dark theme shows them, as an HTML fragment for a
// rich-text view: bold, italics, underline, strike-through, spoilers, inline code, code
// blocks with ANSI colours, block quotes, headings, list items, subtext, links, emoji and
// mentions. The text is untrusted, so every character of it reaches the HTML escaped; what
// Discord would turn into a ping is marked with class "mention", so a post can be checked
// for pings.

#include "text.hpp"

#include <vector>

namespace tarvolin::convert {

// The page and the text of Discord's dark theme, for a view around the messages.
inline constexpr TextView discordPageColour = U"#313338";
inline constexpr TextView discordTextColour = U"#dbdee1";

// The messages one below the other, the boundary between two marked "Nachricht 2 von 3".
Text discordMessagesToHtml(const std::vector<Text>& messages);

// A Discord post as the messages it is sent in.
Text discordPostToHtml(TextView post);

} // namespace tarvolin::convert
