// Post assembly: the shortened report gets the optional balance, the optional SaveKB link
// and the program's footer, is wrapped in alignment and quote tags on request, and loses
// surplus empty lines.

#include "characters.hpp"
#include "stages.hpp"

#include <tarvolin/build_config.hpp>

#include <algorithm>

namespace tarvolin::convert {
namespace {

// An address of nothing but gaps links nowhere, so "SaveKB-Link:" then writes no line.
bool isBlank(TextView address) {
    return std::all_of(address.begin(), address.end(), isGap);
}

} // namespace

Text assemblePost(TextView joined, const Options& options, TextView balance) {
    const bool messenger = options.format == MarkupFormat::Messenger;
    const bool aligned = options.align && !messenger && options.alignment != Alignment::Unselected;
    const bool quoted = options.quote && !messenger;
    const Text tag = alignmentTag(options.alignment);
    const Text version(build::versionText);
    const Text maker(build::makerAddress);

    // The quote tags stand outside the alignment tags, and both enclose balance, link and
    // footer.
    Text post;
    post.reserve(joined.size() + balance.size() + options.linkAddress.size() + 200);
    if (quoted) {
        post += U"[quote]";
    }
    if (aligned) {
        post.append(U"[").append(tag).append(U"]");
    }
    post += joined;
    if (!balance.empty()) {
        post.append(U"\r\n\r\n").append(balance);
    }
    if (options.link && !isBlank(options.linkAddress)) {
        post += messenger ? U"\r\n\r\nSaveKB-Link: " : U"\r\n\r\nSaveKB-Link: [url]";
        post += options.linkAddress;
        post += messenger ? U"" : U"[/url]";
    }
    if (messenger) {
        post.append(U"\r\n\r\nBearbeitet mit Tarvolin ")
            .append(version)
            .append(U" - ")
            .append(maker);
    } else {
        post.append(U"\r\n\r\n[size=9]Bearbeitet mit Tarvolin ")
            .append(version)
            .append(U" - [url]")
            .append(maker)
            .append(U"[/url][/size]");
    }
    if (aligned) {
        post.append(U"[/").append(tag).append(U"]");
    }
    if (quoted) {
        post += U"[/quote]";
    }
    return removeSurplusEmptyLines(std::move(post));
}

// Every run of three or more line breaks shrinks to two, so at most one empty line stands
// anywhere: the same result as deleting one line break at the first "\r\n\r\n\r\n" until
// none is left, in a single sweep that compacts the text in place.
Text removeSurplusEmptyLines(Text text) {
    std::size_t kept = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t breaks = 0;
        while (i + 2 * breaks + 1 < text.size() && text[i + 2 * breaks] == U'\r' &&
               text[i + 2 * breaks + 1] == U'\n') {
            ++breaks;
        }
        if (breaks == 0) {
            text[kept++] = text[i++];
            continue;
        }
        for (std::size_t copies = std::min<std::size_t>(breaks, 2); copies > 0; --copies) {
            text[kept++] = U'\r';
            text[kept++] = U'\n';
        }
        i += 2 * breaks;
    }
    text.resize(kept);
    return text;
}

} // namespace tarvolin::convert
