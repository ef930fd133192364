#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tarvolin::cli {

// Input that could not be read; the message names the file and the reason.
struct ReadError {
    std::string message;
};

// All bytes of the file, or of standard input when there is no file.
std::variant<std::string, ReadError> readInput(const std::optional<std::filesystem::path>& file);

// The report as the conversion takes it: a leading UTF-8 byte-order mark dropped, each line
// decoded as UTF-8 or Windows-1252, and every line end ("\r\n", "\n" or "\r") made "\r\n",
// as a report pasted into the window has them.
std::u32string decodeReport(std::string_view bytes);

} // namespace tarvolin::cli
