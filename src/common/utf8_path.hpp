#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// File paths as UTF-8 text. A std::filesystem::path made from a plain std::string reads the
// string in the system's narrow encoding, which on Windows is the ANSI code page, not
// UTF-8; these go through char8_t, so a path with umlauts means the same file everywhere.
namespace tarvolin::codec {

// The path that UTF-8 text names. On POSIX the bytes are taken as they are.
std::filesystem::path pathFromUtf8(std::string_view utf8);

// The path as UTF-8 text, for messages and for handing it on as text.
std::string utf8FromPath(const std::filesystem::path& path);

} // namespace tarvolin::codec
