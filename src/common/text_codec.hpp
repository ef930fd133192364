#pragma once

#include <optional>
#include <string>
#include <string_view>

// Conversions between the bytes at the program's edges (clipboard, files, command line)
// and the engine's text, one char32_t per character.
namespace tarvolin::codec {

// Decodes UTF-8; any byte sequence that is not valid UTF-8 is read as Windows-1252 instead,
// so every input decodes and no byte is dropped. A leading byte-order mark is kept.
std::u32string decodeUtf8OrWindows1252(std::string_view bytes);

// Decodes Windows-1252. The five bytes it leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// become the control characters of the same code.
std::u32string decodeWindows1252(std::string_view bytes);

// Encodes as Windows-1252; empty optional when a character has no Windows-1252 byte.
std::optional<std::string> encodeWindows1252(std::u32string_view text);

std::string encodeUtf8(std::u32string_view text);

// True when the bytes are valid UTF-8.
bool isValidUtf8(std::string_view bytes);

} // namespace tarvolin::codec
