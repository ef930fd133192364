/*
 * Reads and writes single keys of the settings file, reading the whole file afresh on every call.
 * Every read goes through readValue, which takes the bytes from readWholeFile, finds the key with
 * ini::findKey and decodes its value in the encoding of its line; readString, readInteger,
 * readBool and hasKey are built on it. Every write goes through writeString, which flattens line
 * breaks and passes withKey to editFileAtomically. withKey turns the current bytes into new bytes,
 * changing or adding only the lines it needs.
 */
#include "settings/ini_file.hpp"

#include "convert/characters.hpp"
#include "settings/file_error.hpp"
#include "settings/file_replace.hpp"
#include "settings/ini_layout.hpp"

#include "common/utf8_path.hpp"

#include <cstdint>
#include <limits>
#include <optional>

namespace tarvolin::settings {
namespace {

// Counts decoded characters, not bytes, so a UTF-8 value is never cut inside a character.
constexpr std::size_t maxValueLength = 2047;

// At most eight digits, so the value always fits in 32 bits; the cast to int32 then wraps in
// C++20, so "FFFFFFFF" gives 4294967295 and then -1.
std::optional<int> parseHexadecimal(std::u32string_view digits) {
    if (digits.empty() || digits.size() > 8) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (char32_t c : digits) {
        const int digit = convert::hexadecimalDigitValue(c);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return static_cast<std::int32_t>(value);
}

std::optional<int> parseDecimal(std::u32string_view text) {
    // A sign alone gives no value, and "--5" fails because the second "-" is no digit.
    const bool negative = text.starts_with(U'-');
    if (negative || text.starts_with(U'+')) {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // A negative number may reach one more, so "-2147483648" passes with value 2147483648 and
    // still fits once negated; the check after each digit keeps the 64-bit value from overflowing.
    const std::int64_t limit = std::int64_t{std::numeric_limits<int>::max()} + (negative ? 1 : 0);
    std::int64_t value = 0;
    for (char32_t c : text) {
        if (!convert::isDecimalDigit(c)) {
            return std::nullopt;
        }
        value = value * 10 + (c - U'0');
        if (value > limit) {
            return std::nullopt;
        }
    }
    return static_cast<int>(negative ? -value : value);
}

// Decimal with an optional sign, or "0x"/"0X" and up to eight hexadecimal digits read as a
// 32-bit two's complement value; "0x" counts only when the text is longer than two characters.
std::optional<int> parseInteger(std::u32string_view text) {
    // "0x" alone goes to parseDecimal, where the "x" fails, so it is unparsable too.
    if (text.size() > 2 && text[0] == U'0' && (text[1] == U'x' || text[1] == U'X')) {
        return parseHexadecimal(text.substr(2));
    }
    return parseDecimal(text);
}

// A line break inside a value would end its line and turn the rest into lines of their own.
std::u32string onOneLine(std::u32string_view value) {
    std::u32string line(value);
    for (char32_t& c : line) {
        if (c == U'\r' || c == U'\n') {
            c = U' ';
        }
    }
    return line;
}

// No blanks around "=", so a new key line reads "key=value".
std::u32string keyLine(std::u32string_view key, std::u32string_view value) {
    std::u32string line(key);
    line += U'=';
    line += value;
    return line;
}

bool endsWithLineBreak(std::string_view text) {
    return text.ends_with('\n') || text.ends_with('\r');
}

// A lone "\r" in front of a line that begins with "\n" would join it into one "\r\n", and
// the empty line that follows the new key would be gone.
std::string_view breakBefore(std::string_view following, std::string_view lineBreak) {
    return lineBreak == "\r" && following.starts_with('\n') ? "\r\n" : lineBreak;
}

// Three cases: the key is replaced in its own line, added to a section that has no such key, or
// added with a new section at the end of the file. An empty file becomes
// "[section]\r\nkey=value\r\n".
std::string withKey(std::string_view text, std::u32string_view section, std::u32string_view key,
                    std::u32string_view value) {
    const ini::KeyPlace place = ini::findKey(text, section, key);
    const std::string_view lineBreak = ini::lineBreakOf(text);
    std::string updated;
    if (place.keyLine) {
        const ini::Line& line = *place.keyLine;
        // The key, the "=" and the blanks after it are kept as they stand. Decoding and
        // re-encoding the whole line lets it switch to UTF-8 when the new value needs it.
        const auto prefix = text.substr(line.begin, place.valueBegin - line.begin);
        updated = text.substr(0, line.begin);
        updated +=
            ini::encodeLine(ini::decodeLine(prefix, place.keyLineIsUtf8) + std::u32string(value));
        updated += text.substr(line.end);
    } else if (place.sectionFound) {
        const ini::Line& last = place.lastLineOfSection;
        updated = text.substr(0, last.next);
        // The section's last line is the file's last and has no line break, so one is added before
        // the new key.
        if (last.next == last.end) {
            updated += lineBreak;
        }
        updated += ini::encodeLine(keyLine(key, value));
        updated += breakBefore(text.substr(last.next), lineBreak);
        updated += text.substr(last.next);
    } else {
        updated = text;
        // Text beyond a byte-order mark that lacks a final line break gets one, so the header
        // starts a line of its own; a file that holds only the mark gets none.
        if (text.size() > ini::firstLineStart(text) && !endsWithLineBreak(text)) {
            updated += lineBreak;
        }
        updated += ini::encodeLine(U"[" + std::u32string(section) + U"]");
        updated += lineBreak;
        updated += ini::encodeLine(keyLine(key, value));
        updated += lineBreak;
    }
    return updated;
}

} // namespace

IniFile::IniFile(std::filesystem::path path) : path_(std::move(path)) {}

std::optional<std::u32string> IniFile::readValue(std::u32string_view section,
                                                 std::u32string_view key) const {
    const FileContent content = readWholeFile(path_);
    // A missing file and an unreadable one both read as a missing key; readError tells them apart.
    if (content.status != ReadStatus::Read) {
        return std::nullopt;
    }
    const std::string_view text = content.bytes;
    const ini::KeyPlace place = ini::findKey(text, section, key);
    if (!place.keyLine) {
        return std::nullopt;
    }
    // The value runs to the end of the line, so blanks at its end stay part of it.
    const auto bytes = text.substr(place.valueBegin, place.keyLine->end - place.valueBegin);
    std::u32string value = ini::decodeLine(bytes, place.keyLineIsUtf8);
    if (value.size() > maxValueLength) {
        value.resize(maxValueLength);
    }
    return value;
}

std::u32string IniFile::readString(std::u32string_view section, std::u32string_view key,
                                   std::u32string_view defaultValue) const {
    return readValue(section, key).value_or(std::u32string(defaultValue));
}

int IniFile::readInteger(std::u32string_view section, std::u32string_view key,
                         int defaultValue) const {
    const auto value = readValue(section, key);
    // A key that is present but unparsable, an empty value among them, gives the default as well.
    return value ? parseInteger(*value).value_or(defaultValue) : defaultValue;
}

bool IniFile::readBool(std::u32string_view section, std::u32string_view key,
                       bool defaultValue) const {
    // "2" and "-1" read as true; "abc" gives the default.
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool IniFile::hasKey(std::u32string_view section, std::u32string_view key) const {
    return readValue(section, key).has_value();
}

int IniFile::readError() const {
    const FileContent content = readWholeFile(path_);
    // A missing file gives 0, like a readable one.
    return content.status == ReadStatus::Failed ? content.error : 0;
}

void IniFile::writeString(std::u32string_view section, std::u32string_view key,
                          std::u32string_view value) const {
    const std::u32string line = onOneLine(value);
    const int error = editFileAtomically(
        path_, [&](std::string_view text) { return withKey(text, section, key, line); });
    // The cause is the errno that editFileAtomically returned, put into German by
    // germanFileErrorCause.
    if (error != 0) {
        throw WriteError("In " + codec::utf8FromPath(path_) + " kann nicht geschrieben werden. " +
                         germanFileErrorCause(error));
    }
}

void IniFile::writeInteger(std::u32string_view section, std::u32string_view key, int value) const {
    // to_string gives only ASCII digits and "-", so widening each byte to char32_t is exact, and
    // INT_MIN reads back through parseDecimal.
    const std::string digits = std::to_string(value);
    writeString(section, key, std::u32string(digits.begin(), digits.end()));
}

void IniFile::writeBool(std::u32string_view section, std::u32string_view key, bool value) const {
    writeString(section, key, value ? U"1" : U"0");
}

} // namespace tarvolin::settings
