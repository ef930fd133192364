/*
 * Converts between bytes and char32_t text. Windows-1252 goes both ways through a 32-entry table
 * for 0x80–0x9F, and UTF-8 goes both ways through the utf8 library. A mixed decoder picks UTF-8 or
 * Windows-1252 for each line on its own. decodeInputText strips a leading byte-order mark before
 * using that decoder, and encodeUtf8 writes U+FFFD for any value that is not a Unicode character.
 */
#include "common/text_codec.hpp"

#include <utf8.h>

#include <algorithm>
#include <array>
#include <iterator>

namespace tarvolin::codec {
namespace {

// Characters of the bytes 0x80 to 0x9F; the rest of Windows-1252 equals Latin-1.
constexpr std::array<char32_t, 32> windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char32_t replacementCharacter = 0xFFFD;

// True for code points up to U+10FFFF outside the surrogates D800–DFFF; 0xD800 and 0x110000 both
// fail.
bool isUnicodeCharacter(char32_t c) {
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

// Length of the first line with its line break: through "\n", or through a "\r" that no
// "\n" follows; the whole text when it has no line break.
std::size_t lineLength(std::string_view bytes) {
    // Stops at the first "\r" or "\n", so "ab\r\ncd" gives 4 and "ab\rcd" gives 3. A "\r" at the
    // very end makes the substr below empty, which is valid.
    const std::size_t lineBreak = bytes.find_first_of("\r\n");
    if (lineBreak == std::string_view::npos) {
        return bytes.size();
    }
    const bool crLf = bytes[lineBreak] == '\r' && bytes.substr(lineBreak + 1).starts_with('\n');
    return lineBreak + (crLf ? 2 : 1);
}

} // namespace

char32_t decodeWindows1252Char(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return windows1252High[byte - 0x80];
    }
    return byte;
}

std::optional<char> encodeWindows1252Char(char32_t character) {
    // ASCII and 0xA0–0xFF map to the same byte. A character from 0x80–0x9F maps back only when the
    // table holds it, as U+0081 does; U+0080 gives no byte.
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
        return static_cast<char>(character);
    }
    const auto* found = std::find(windows1252High.begin(), windows1252High.end(), character);
    if (found == windows1252High.end()) {
        return std::nullopt;
    }
    return static_cast<char>(0x80 + (found - windows1252High.begin()));
}

std::u32string decodeWindows1252(std::string_view bytes) {
    std::u32string text;
    text.reserve(bytes.size());
    for (char byte : bytes) {
        text.push_back(decodeWindows1252Char(static_cast<unsigned char>(byte)));
    }
    return text;
}

std::u32string decodeUtf8OrWindows1252(std::string_view bytes) {
    std::u32string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::string_view line = bytes.substr(0, lineLength(bytes));
        // Each line is judged on its own, so a lone 0xE4 byte becomes U+00E4 while a valid
        // sequence on the next line still decodes as UTF-8. Checking validity first is what lets
        // the unchecked converter be used.
        if (isValidUtf8(line)) {
            utf8::unchecked::utf8to32(line.begin(), line.end(), std::back_inserter(text));
        } else {
            for (const char byte : line) {
                text.push_back(decodeWindows1252Char(static_cast<unsigned char>(byte)));
            }
        }
        bytes.remove_prefix(line.size());
    }
    return text;
}

std::u32string decodeInputText(std::string_view bytes) {
    // Only one leading mark is removed; a mark anywhere later stays in the text.
    if (bytes.starts_with(utf8ByteOrderMark)) {
        bytes.remove_prefix(utf8ByteOrderMark.size());
    }
    return decodeUtf8OrWindows1252(bytes);
}

bool isUtf8Line(std::string_view line) {
    // A pure-ASCII line is also valid UTF-8, so hasNonAscii is what tells the two readings apart.
    return hasNonAscii(line) && isValidUtf8(line);
}

std::optional<std::string> encodeWindows1252(std::u32string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (char32_t character : text) {
        const auto byte = encodeWindows1252Char(character);
        // One character with no Windows-1252 byte discards the whole result, not just that
        // character.
        if (!byte) {
            return std::nullopt;
        }
        bytes.push_back(*byte);
    }
    return bytes;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (char32_t character : text) {
        utf8::unchecked::append(isUnicodeCharacter(character) ? character : replacementCharacter,
                                std::back_inserter(bytes));
    }
    return bytes;
}

bool isValidUtf8(std::string_view bytes) {
    return utf8::is_valid(bytes.begin(), bytes.end());
}

bool hasNonAscii(std::string_view bytes) {
    return std::any_of(bytes.begin(), bytes.end(),
                       [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
}

} // namespace tarvolin::codec
