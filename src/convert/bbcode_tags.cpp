/*
 * Builds and reads back forum tags from the same three pieces (tagStart, tagEnd and closingMark),
 * so that what a format writes is what the count and the parts recognise. openingTag and
 * closingTag only join the pieces. tagAt tries the syntax's names one after the other at a
 * position and returns the first that forms a complete tag, with its length. isWhole looks a name
 * up in the syntax's list of whole tags.
 */
#include "bbcode_tags.hpp"

#include <algorithm>

namespace tarvolin::convert {

Text openingTag(TextView name, TextView attribute) {
    Text tag(tagStart);
    tag.append(name).append(attribute).append(tagEnd);
    return tag;
}

Text closingTag(TextView name) {
    Text tag(tagStart);
    tag.append(closingMark).append(name).append(tagEnd);
    return tag;
}

namespace {

// Where an opening tag's attribute may begin after the name.
bool startsAttribute(char32_t c) {
    return c == U'=' || c == U' ';
}

bool endsAttribute(char32_t c) {
    return tagEnd.find(c) != TextView::npos || tagStart.find(c) != TextView::npos || c == U'\r' ||
           c == U'\n';
}

} // namespace

std::optional<Tag> tagAt(TextView text, std::size_t at, const TagSyntax& syntax) {
    if (text.substr(at, tagStart.size()) != tagStart) {
        return std::nullopt;
    }
    std::size_t next = at + tagStart.size();
    const bool closing = text.substr(next, closingMark.size()) == closingMark;
    if (closing) {
        next += closingMark.size();
    }
    // A name that fits only as a prefix falls through to the next one: with names "b" and "br",
    // "[br]" fails for "b" because "r" is not "]" and is then matched by "br".
    for (const TextView name : syntax.names) {
        if (text.substr(next, name.size()) != name) {
            continue;
        }
        std::size_t end = next + name.size();
        // Only opening tags take an attribute, so a closing tag with text after its name is no
        // tag. The scan also stops at "[", so "[color=a[b]" is no color tag.
        if (!closing && end < text.size() && startsAttribute(text[end])) {
            while (end < text.size() && !endsAttribute(text[end])) {
                ++end;
            }
        }
        if (text.substr(end, tagEnd.size()) == tagEnd) {
            // Example: "[/b]" at 0 gives next 2 and end 3, so the length is 3 + 1 - 0 = 4.
            return Tag{name, end + tagEnd.size() - at, closing};
        }
    }
    return std::nullopt;
}

bool isWhole(TextView name, const TagSyntax& syntax) {
    return std::find(syntax.whole.begin(), syntax.whole.end(), name) != syntax.whole.end();
}

} // namespace tarvolin::convert
