#pragma once

// A forum post longer than the user's "Zeichenlimit" in parts headed "Teil 1/3" ..., cut at
// line breaks, preferably in front of a fleet or a round. Every tag open at a cut ("[quote]",
// the alignment, a colour, "[b]", "[size=9]") is closed at the end of the part, innermost
// first, and opened again, as it stood, at the start of the next, so each part is a post on
// its own. A link or an image is never cut; a line too long for a part is cut inside, where
// no tag or link stands.

#include "text.hpp"

#include <cstddef>
#include <vector>

namespace tarvolin::convert {

struct Markup;

// The post itself when the limit is 0 or the post fits it; otherwise its parts.
std::vector<Text> forumParts(const Markup& row, TextView post, std::size_t limit);

} // namespace tarvolin::convert
