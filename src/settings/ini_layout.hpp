#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// How the lines of an INI file's bytes are laid out: lines, section headers, key lines,
// and the encoding of each line. Works on offsets into the file's bytes, so a write can
// change one line and keep every other byte.
namespace tarvolin::settings::ini {

// One line: [begin, end) is its text without the line break, next is where the following
// line starts (end when the line has no line break).
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t next = 0;
};

// Where a key stands in the file, or where it would go.
struct KeyPlace {
    bool sectionFound = false;
    std::optional<Line> keyLine;
    std::size_t valueBegin = 0; // offset of the value in the file, blanks after "=" skipped
    bool keyLineIsUtf8 = false;
    Line lastLineOfSection; // its last non-blank line, the header when it has no other
};

// Looks in the first section named `section` for the first line of `key`. Names compare
// without regard to letter case; blanks around them are ignored.
KeyPlace findKey(std::string_view text, std::u32string_view section, std::u32string_view key);

// Decodes a line, or a part of one, in the encoding the whole line was found to have
// (codec::isUtf8Line).
std::u32string decodeLine(std::string_view bytes, bool isUtf8);
// Windows-1252 when every character has a byte there and the bytes would not read back as
// UTF-8; else UTF-8.
std::string encodeLine(std::u32string_view line);

// The file's first line break, "\r\n" when it has none.
std::string_view lineBreakOf(std::string_view text);
// Offset of the first line, after a UTF-8 byte-order mark.
std::size_t firstLineStart(std::string_view text);

// Reads the lines of an INI file's bytes one after the other, from after a byte-order mark.
// A line ends at "\r\n", a lone "\r" or a lone "\n".
class LineReader {
  public:
    explicit LineReader(std::string_view text) : text_(text), position_(firstLineStart(text)) {}

    // The next line; false after the last one.
    bool next(Line& line);

  private:
    std::string_view text_;
    std::size_t position_;
};

} // namespace tarvolin::settings::ini
