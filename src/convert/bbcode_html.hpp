#pragma once

// Renders a post as a forum shows it, as an HTML fragment for a rich-text view. The post is
// untrusted text (player names, typed link addresses, colour values from the settings file),
// so every character of it reaches the HTML escaped, attribute values are checked before they
// are written, and the HTML never refers to anything outside the program: smileys in the
// posts' smiley folder become local image references, every other image a placeholder.

#include "options.hpp"
#include "text.hpp"

#include <optional>

namespace tarvolin::convert {

// How the HTML refers to the local picture of smiley number N: "smiley:N". The viewer
// resolves it to the smiley bitmap.
Text smileyImageSource(int number);

// The smiley number (1 to 15) of such a reference; empty for any other source.
std::optional<int> smileyOfImageSource(TextView source);

// The post as an HTML fragment. The forum formats render [b], [color=...], [font color=...],
// [size=N], [url], [url=...], [img], [quote], [left], [center] and [right]; a tag that is
// unknown, not closed, or closed out of order stays visible as text, as forums show it.
// Messenger posts carry no markup and show as plain text. Line breaks become <br>. Discord
// posts show as Discord shows their messages (discord_html.hpp). The smiley address is the
// option "Smiley-Adresse:" the post was made with (see smileyFolder).
Text postToHtml(TextView post, MarkupFormat format, TextView smileyAddress);

} // namespace tarvolin::convert
