/*
 * Splits an INI file's bytes into lines and finds sections and keys by their offsets, so a caller
 * can splice in one line and keep every other byte. Each line is decoded in its own encoding:
 * UTF-8 when codec::isUtf8Line says so, else Windows-1252. findKey walks the lines of LineReader
 * once, comparing names with case folding. encodeLine picks an encoding that the same test reads
 * back unchanged.
 */
#include "settings/ini_layout.hpp"

#include "common/text_codec.hpp"

#include <utf8.h>

namespace tarvolin::settings::ini {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::size_t skipBlanks(std::string_view text, std::size_t from) {
    while (from < text.size() && isBlank(text[from])) {
        ++from;
    }
    return from;
}

std::string_view trimBlanks(std::string_view text) {
    const std::size_t begin = skipBlanks(text, 0);
    std::size_t end = text.size();
    while (end > begin && isBlank(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

// Case folding of the letters Windows-1252 has in both cases.
char32_t foldCase(char32_t c) {
    // Works on decoded code points; 0xD7 is the multiplication sign, which has no other case.
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
        return c + 0x20;
    }
    switch (c) {
    case 0x0152: // Œ
    case 0x0160: // Š
    case 0x017D: // Ž
        // Œ, Š and Ž have their lower-case forms one code point higher.
        return c + 1;
    case 0x0178: // Ÿ
        // The lower-case form of Ÿ is ÿ at 0xFF.
        return 0xFF;
    default:
        return c;
    }
}

// Decodes one character at a time and stops at the first one past the end of the wanted name. raw
// is cut from a line only at ASCII bytes, so a line that passed isUtf8Line is still valid UTF-8
// for unchecked::next.
bool sameName(std::string_view raw, bool isUtf8, std::u32string_view wanted) {
    auto position = raw.begin();
    std::size_t index = 0;
    while (position != raw.end()) {
        const char32_t c =
            isUtf8 ? utf8::unchecked::next(position) : codec::decodeWindows1252Char(*position++);
        if (index == wanted.size() || foldCase(c) != foldCase(wanted[index])) {
            return false;
        }
        ++index;
    }
    return index == wanted.size();
}

// The name between "[" and the line's last "]"; empty optional when the line has no "]".
std::optional<std::string_view> sectionName(std::string_view line, std::size_t bracket) {
    // The last "]" closes the name, so "[a]b]" names "a]b"; text after it is ignored.
    const std::size_t close = line.rfind(']');
    if (close == std::string_view::npos || close < bracket) {
        return std::nullopt;
    }
    return trimBlanks(line.substr(bracket + 1, close - bracket - 1));
}

} // namespace

bool LineReader::next(Line& line) {
    if (position_ >= text_.size()) {
        return false;
    }
    std::size_t end = position_;
    while (end < text_.size() && text_[end] != '\r' && text_[end] != '\n') {
        ++end;
    }
    std::size_t next = end;
    if (next < text_.size()) {
        // "\r\n" takes two bytes; a lone "\r" or "\n" takes one.
        const bool crlf = text_[next] == '\r' && next + 1 < text_.size() && text_[next + 1] == '\n';
        next += crlf ? 2 : 1;
    }
    line = {position_, end, next};
    position_ = next;
    return true;
}

KeyPlace findKey(std::string_view text, std::u32string_view section, std::u32string_view key) {
    KeyPlace place;
    LineReader reader(text);
    Line line;
    while (reader.next(line)) {
        const std::string_view content = text.substr(line.begin, line.end - line.begin);
        const std::size_t start = skipBlanks(content, 0);
        const bool isHeader = start < content.size() && content[start] == '[';
        const auto name = isHeader ? sectionName(content, start) : std::nullopt;
        // A second header after the wanted section ends the search, so only the first section of a
        // name counts.
        if (name && place.sectionFound) {
            break;
        }
        if (name) {
            place.sectionFound = sameName(*name, codec::isUtf8Line(content), section);
            // The header is recorded, so a key for a section without other lines goes right after
            // it.
            place.lastLineOfSection = line;
            continue;
        }
        // Blank lines are never recorded, so a new key goes in before the blank lines at the end
        // of its section.
        if (!place.sectionFound || start == content.size()) {
            continue;
        }
        place.lastLineOfSection = line;
        const std::size_t equals = content.find('=', start);
        // A line that starts with "[" but has no "]" counts as a line of the section, yet never as
        // a key.
        if (isHeader || equals == std::string_view::npos) {
            continue;
        }
        const bool isUtf8 = codec::isUtf8Line(content);
        if (sameName(trimBlanks(content.substr(start, equals - start)), isUtf8, key)) {
            place.keyLine = line;
            place.valueBegin = line.begin + skipBlanks(content, equals + 1);
            place.keyLineIsUtf8 = isUtf8;
            break;
        }
    }
    return place;
}

std::u32string decodeLine(std::string_view bytes, bool isUtf8) {
    return isUtf8 ? codec::decodeUtf8OrWindows1252(bytes) : codec::decodeWindows1252(bytes);
}

std::string encodeLine(std::u32string_view line) {
    // Windows-1252 bytes that also form valid UTF-8, such as "Ã¤" (C3 A4), would read back as "ä",
    // so UTF-8 is written instead.
    if (auto bytes = codec::encodeWindows1252(line); bytes && !codec::isUtf8Line(*bytes)) {
        return *std::move(bytes);
    }
    return codec::encodeUtf8(line);
}

std::string_view lineBreakOf(std::string_view text) {
    const std::size_t found = text.find_first_of("\r\n");
    // A lone "\r" at the very end fails the two-byte compare and gives "\r".
    if (found == std::string_view::npos || text.compare(found, 2, "\r\n") == 0) {
        return "\r\n";
    }
    return text[found] == '\r' ? "\r" : "\n";
}

std::size_t firstLineStart(std::string_view text) {
    return text.starts_with(codec::utf8ByteOrderMark) ? codec::utf8ByteOrderMark.size() : 0;
}

} // namespace tarvolin::settings::ini
