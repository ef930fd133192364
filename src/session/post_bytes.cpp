/*
 * Turns a converted post and a run's log into UTF-8 bytes, bringing the post's line ends to "\n"
 * unless the caller keeps them.
 */
#include "session/post_bytes.hpp"

#include "common/text_codec.hpp"

namespace tarvolin::session {

namespace {

// Each "\r" becomes "\n" and swallows a "\n" right after it, so "a\r\nb\rc" gives "a\nb\nc"; a
// lone "\n" is copied as is.
std::u32string withUnixLineEnds(std::u32string_view text) {
    std::u32string result;
    result.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] != U'\r') {
            result += text[index];
            continue;
        }
        result += U'\n';
        if (index + 1 < text.size() && text[index + 1] == U'\n') {
            ++index;
        }
    }
    return result;
}

} // namespace

std::string postBytes(std::u32string_view post, bool keepCrLf) {
    return codec::encodeUtf8(keepCrLf ? std::u32string(post) : withUnixLineEnds(post));
}

// Every line, the last included, ends in "\n"; an empty vector gives an empty string.
std::string logBytes(const std::vector<std::u32string>& lines) {
    std::string bytes;
    for (const std::u32string& line : lines) {
        bytes += codec::encodeUtf8(line) + "\n";
    }
    return bytes;
}

} // namespace tarvolin::session
