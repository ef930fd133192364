/*
 * Counts a post the way a forum does and builds the line that reports it. countPost gives the
 * total length and the share taken by the format's tags. percentOf turns that share into a rounded
 * percentage. countLine puts these together with the message or part count.
 */
#include "post_count.hpp"

#include "colouring.hpp"
#include "markup.hpp"

namespace tarvolin::convert {
namespace {

Text grouped(std::size_t number) {
    return groupDigits(decimal(number));
}

Text counted(std::size_t number, TextView one, TextView several) {
    return decimal(number) + U" " + Text(number == 1 ? one : several);
}

} // namespace

PostCount countPost(TextView post, MarkupFormat format) {
    const TagSyntax* syntax = markupOf(format).tags;
    // The characters cover the whole post, tags included. The markup count starts at 0 and stays 0
    // for a format without tag syntax.
    PostCount count{forumLength(post), 0};
    if (syntax == nullptr) {
        return count;
    }
    for (std::size_t at = post.find(tagStart); at != TextView::npos; at = post.find(tagStart, at)) {
        if (const std::optional<Tag> tag = tagAt(post, at, *syntax)) {
            count.markup += forumLength(post.substr(at, tag->length));
            at += tag->length;
        } else {
            // A tagStart that opens no valid tag is stepped over by its own length, so the next
            // search starts past it and the loop cannot stall.
            at += tagStart.size();
        }
    }
    return count;
}

std::size_t percentOf(std::size_t part, std::size_t whole) {
    // Doubling the divisor lets the added whole act as a half. For example, 6191 of 15825 gives
    // 1254025 / 31650 = 39, and 1 of 8 gives 208 / 16 = 13.
    return whole == 0 ? 0 : (part * 200 + whole) / (whole * 2);
}

Text countLine(TextView post, const std::vector<Text>& messages, const Options& options) {
    const Markup& markup = markupOf(options.format);
    const PostCount count = countPost(post, options.format);
    if (options.format == MarkupFormat::Discord) {
        return counted(messages.size(), markup.partNoun, markup.partsNoun) + U", " +
               grouped(count.characters) + U" Zeichen";
    }
    Text line = grouped(count.characters) + U" Zeichen, davon " + grouped(count.markup) +
                U" Formatierung (" + decimal(percentOf(count.markup, count.characters)) + U" %)";
    // Without a character limit the post is not split into parts, so the part count is left out.
    if (options.characterLimit > 0) {
        line += U", " + counted(messages.size(), markup.partNoun, markup.partsNoun);
    }
    return line;
}

} // namespace tarvolin::convert
