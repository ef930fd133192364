#pragma once

// The tags of a forum post, as the forum formats' rows of the markup table name them: "[b]",
// "[color=#FF0000]", "[font color=red]" open, "[/b]" closes. The row writes its tags with
// these pieces, and the count and the parts of a post read them back with the same pieces.

#include "text.hpp"

#include <cstddef>
#include <optional>
#include <span>

namespace tarvolin::convert {

inline constexpr TextView tagStart = U"[";
inline constexpr TextView tagEnd = U"]";
inline constexpr TextView closingMark = U"/";

// "[name]", or "[name" + attribute + "]" where the attribute is "=value" or " key=value".
Text openingTag(TextView name, TextView attribute = {});
// "[/name]".
Text closingTag(TextView name);

// The tags a format writes.
struct TagSyntax {
    std::span<const TextView> names;
    // The tags whose content is one piece that a part never cuts: a link, an image.
    std::span<const TextView> whole;
};

struct Tag {
    TextView name; // a name of the syntax, as the syntax spells it
    std::size_t length = 0;
    bool closing = false;
};

// The tag that starts at `at`, when one of the syntax's names stands there as a whole tag:
// an opening tag's attribute holds no "[", "]" or line break. Names are compared as written.
std::optional<Tag> tagAt(TextView text, std::size_t at, const TagSyntax& syntax);

// Whether the name is one of the syntax's whole tags.
bool isWhole(TextView name, const TagSyntax& syntax);

} // namespace tarvolin::convert
