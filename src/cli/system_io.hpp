#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// What the converter needs from the system around it; each system has a file of its own
// (system_io_posix.cpp, system_io_windows.cpp).
namespace tarvolin::cli {

// The arguments after the program name, as UTF-8, whatever the system's narrow encoding.
std::vector<std::string> utf8Arguments(int argc, char* argv[]);

// Makes standard input and output carry bytes unchanged: no line-end translation, so a
// post is written exactly as converted, with "\n" or, with --crlf, "\r\n".
void useBinaryStandardStreams();

// The keys that end typed input at a terminal, as the prompt names them.
std::u32string_view endOfInputKeys();

// Opens the file for reading bytes; nullptr, with errno set, when it cannot be opened.
std::FILE* openForReading(const std::filesystem::path& path);

} // namespace tarvolin::cli
