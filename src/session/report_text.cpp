/*
 * Decodes a report's bytes through codec::decodeInputText and then gives every line end the "\r\n"
 * form.
 */
#include "session/report_text.hpp"

#include "common/text_codec.hpp"

namespace tarvolin::session {

namespace {

// Reserves one extra character per 16 for the added "\r"s. "\r\n" counts as one line end, so
// "a\nb\r\nc\r" becomes "a\r\nb\r\nc\r\n", while "\n\r" counts as two.
std::u32string withCrLfLineEnds(std::u32string_view text) {
    std::u32string result;
    result.reserve(text.size() + text.size() / 16);
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char32_t character = text[index];
        if (character == U'\r' || character == U'\n') {
            result += U"\r\n";
            if (character == U'\r' && index + 1 < text.size() && text[index + 1] == U'\n') {
                ++index;
            }
        } else {
            result += character;
        }
    }
    return result;
}

} // namespace

std::u32string decodeReport(std::string_view bytes) {
    return withCrLfLineEnds(codec::decodeInputText(bytes));
}

} // namespace tarvolin::session
