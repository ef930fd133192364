#pragma once

#include <optional>
#include <string>
#include <string_view>

// Conversions between the bytes at the program's edges (clipboard, files, command line)
// and the engine's text, one char32_t per character.
namespace tarvolin::codec {

// Decodes UTF-8; every byte that does not start a valid UTF-8 sequence is read as one
// Windows-1252 character instead, and decoding goes on with the next byte. So every input
// decodes, no byte is dropped, and a text that mixes both encodings (a Windows-1252 file
// into which UTF-8 text was pasted) keeps both parts readable. A leading byte-order mark
// is kept.
std::u32string decodeUtf8OrWindows1252(std::string_view bytes);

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
