// Post assembly: the shortened report gets the optional SaveKB link and the program's footer,
// is wrapped in alignment and quote tags on request, and loses surplus empty lines.

#include "stages.hpp"

#include <tarvolin/build_config.hpp>

#include <algorithm>

namespace tarvolin::convert {

Text assemblePost(TextView joined, const Options& options) {
    const bool messenger = options.format == MarkupFormat::Messenger;
    Text post(joined);
    if (options.link) {
        post += messenger ? U"\r\n\r\nSaveKB-Link: " + options.linkAddress
                          : U"\r\n\r\nSaveKB-Link: [url]" + options.linkAddress + U"[/url]";
    }
    const Text version(build::versionText);
    const Text maker(build::makerAddress);
    post += messenger ? U"\r\n\r\nBearbeitet mit Tarvolin " + version + U" - " + maker
                      : U"\r\n\r\n[size=9]Bearbeitet mit Tarvolin " + version + U" - [url]" +
                            maker + U"[/url][/size]";
    if (options.align && !messenger && options.alignment != Alignment::Unselected) {
        const Text tag = alignmentTag(options.alignment);
        post = U"[" + tag + U"]" + post + U"[/" + tag + U"]";
    }
    if (options.quote && !messenger) {
        post = U"[quote]" + post + U"[/quote]";
    }
    return removeSurplusEmptyLines(post);
}

// Every run of three or more line breaks shrinks to two, so at most one empty line stands
// anywhere: the same result as deleting one line break at the first "\r\n\r\n\r\n" until
// none is left, in a single sweep.
Text removeSurplusEmptyLines(TextView text) {
    Text result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t breaks = 0;
        while (i + 2 * breaks + 1 < text.size() && text[i + 2 * breaks] == U'\r' &&
               text[i + 2 * breaks + 1] == U'\n') {
            ++breaks;
        }
        if (breaks == 0) {
            result += text[i++];
            continue;
        }
        for (std::size_t kept = std::min<std::size_t>(breaks, 2); kept > 0; --kept) {
            result += U"\r\n";
        }
        i += 2 * breaks;
    }
    return result;
}

} // namespace tarvolin::convert
