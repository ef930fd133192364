// Post assembly: the shortened report gets the optional balance, the optional SaveKB link
// and the program's footer, is wrapped in alignment and quote tags on request, and loses
// surplus empty lines.

#include "characters.hpp"
#include "colouring.hpp"
#include "markup.hpp"
#include "stages.hpp"

#include <tarvolin/build_config.hpp>

#include <algorithm>
#include <utility>

namespace tarvolin::convert {
namespace {

// An address of nothing but gaps links nowhere, so "SaveKB-Link:" then writes no line.
bool isBlank(TextView address) {
    return std::all_of(address.begin(), address.end(), isGap);
}

} // namespace

Text assemblePost(TextView joined, const Options& options, TextView balance) {
    const Markup& markup = markupOf(options.format);
    const bool coloured = coloursApply(options);
    const Text footer = U"Bearbeitet mit Tarvolin " + Text(build::versionText) + U" - " +
                        markup.link(build::makerAddress);

    Text body(joined);
    if (!balance.empty()) {
        body.append(U"\r\n\r\n").append(balance);
    }
    body = markup.safeBody(body, coloured);
    Text post = coloured ? markup.colouredBody(body) : std::move(body);
    if (options.link && !isBlank(options.linkAddress)) {
        post.append(U"\r\n\r\nSaveKB-Link: ").append(markup.link(options.linkAddress));
    }
    post.append(U"\r\n\r\n").append(markup.smallText(footer));
    // Before the wrapping, which in some formats marks every line. Wrapping tags hold no
    // line break, so for them the order makes no difference.
    post = removeSurplusEmptyLines(std::move(post));
    // The quote stands outside the alignment, and both enclose balance, link and footer.
    if (options.align && options.alignment != Alignment::Unselected) {
        post = markup.aligned(post, alignmentTag(options.alignment));
    }
    if (options.quote) {
        post = markup.quoted(post);
    }
    return post;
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
