#pragma once

#include <optional>
#include <string>
#include <string_view>

// Conversions between the bytes at the program's edges (clipboard, files, command line)
// and the engine's text, one char32_t per character.
namespace tarvolin::codec {

// The UTF-8 byte-order mark that Windows editors put at the start of a file.
inline constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";

// Decodes text line by line: each line, through its "\n" or through a "\r" not followed by
// "\n", is read as UTF-8 when it is valid UTF-8 and as Windows-1252 otherwise. A file in
// either encoding thus decodes whole, and a line of the other encoding in it (pasted from
// elsewhere) garbles nothing around it. Every input decodes and no byte is dropped; a
// byte-order mark is kept.
std::u32string decodeUtf8OrWindows1252(std::string_view bytes);

// The text of a file or a stream: a leading UTF-8 byte-order mark dropped, the rest decoded
// line by line as decodeUtf8OrWindows1252 does.
std::u32string decodeInputText(std::string_view bytes);

// True when a line reads as UTF-8 rather than as Windows-1252: it is valid UTF-8 and holds
// a byte above 0x7F (a line of ASCII reads the same either way).
bool isUtf8Line(std::string_view line);

// Decodes Windows-1252. The five bytes it leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// become the control characters of the same code.
std::u32string decodeWindows1252(std::string_view bytes);
char32_t decodeWindows1252Char(unsigned char byte);

// Encodes as Windows-1252; empty optional when a character has no Windows-1252 byte.
std::optional<std::string> encodeWindows1252(std::u32string_view text);
std::optional<char> encodeWindows1252Char(char32_t character);

// Encodes as UTF-8; a value that is no Unicode character (a surrogate, or above U+10FFFF)
// becomes U+FFFD.
std::string encodeUtf8(std::u32string_view text);

// True when the bytes are valid UTF-8.
bool isValidUtf8(std::string_view bytes);

// True when some byte is 0x80 or above.
bool hasNonAscii(std::string_view bytes);

} // namespace tarvolin::codec
