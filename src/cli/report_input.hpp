#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace tarvolin::cli {

// Input that could not be read; the message names the file and the reason.
struct ReadError {
    std::string message;
};

// All bytes of the file, or of standard input when there is no file.
std::variant<std::string, ReadError> readInput(const std::optional<std::filesystem::path>& file);

} // namespace tarvolin::cli
