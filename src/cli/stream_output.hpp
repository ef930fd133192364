#pragma once

#include <cstdio>
#include <string_view>

namespace tarvolin::cli {

// Writes all bytes and flushes; false when the stream took them not all.
bool writeAll(std::FILE* stream, std::string_view bytes);

} // namespace tarvolin::cli
