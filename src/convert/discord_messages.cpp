// Discord messages: a post longer than one message is cut into messages headed "(1/3)" ...,
// preferably in front of a fleet or a round; the ANSI code block is closed at the end of a
// message and opened again at the start of the next, inside the quote when there is one.

#include "discord_markdown.hpp"
#include "message_split.hpp"

#include <string>

namespace tarvolin::convert::discord {
namespace {

TextView quoteOf(TextView line) {
    return line.starts_with(quotePrefix) ? quotePrefix : TextView{};
}

// The line without its quote prefix and its line break.
TextView contentOf(TextView line) {
    line.remove_prefix(quoteOf(line).size());
    while (line.ends_with(U'\n') || line.ends_with(U'\r')) {
        line.remove_suffix(1);
    }
    return line;
}

int cutQuality(TextView line) {
    const TextView content = contentOf(line);
    return content == blockClosing ? poorCut : sectionCutQuality(content);
}

} // namespace

std::vector<Text> messages(TextView post) {
    SplitRules rules;
    rules.limit = messageLimit;
    rules.length = utf16Length;
    rules.heading = [](std::size_t part, std::size_t parts) {
        return U"(" + decimal(part) + U"/" + decimal(parts) + U")\r\n";
    };
    rules.seamAfter = [inBlock = false](TextView line) mutable -> Seam {
        const TextView content = contentOf(line);
        if (content == blockOpening) {
            inBlock = true;
        } else if (content == blockClosing) {
            inBlock = false;
        }
        if (!inBlock) {
            return {};
        }
        const Text quote(quoteOf(line));
        return {U"\r\n" + quote + Text(blockClosing), quote + Text(blockOpening) + U"\r\n"};
    };
    rules.cutBefore = cutQuality;
    rules.continuation = [](TextView line) { return Text(quoteOf(line)); };
    return splitIntoParts(post, rules);
}

} // namespace tarvolin::convert::discord
