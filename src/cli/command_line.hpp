#pragma once

#include "session/option_overrides.hpp"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tarvolin::cli {

enum class Action { Convert, Help, Version };

// What one call of tarvolin-convert asks for.
struct Command {
    Action action = Action::Convert;
    std::optional<std::filesystem::path> inputFile;    // none: standard input
    std::optional<std::filesystem::path> settingsFile; // none: the user's settings file
    session::OptionOverrides overrides;
    bool crlf = false; // write the post with its "\r\n" line ends
    bool log = false;  // write the run's log lines to standard error
    // Write the thread title instead of the post.
    bool title = false;
    // Write only this message of the post (counted from 1); none: every message.
    std::optional<std::size_t> part;
    // Also write the count line of the post to standard error.
    bool count = false;

    bool operator==(const Command&) const = default;
};

// A command line that cannot be run; the message names the bad flag or value.
struct UsageError {
    std::string message;
};

using ParseResult = std::variant<Command, UsageError>;

// Reads the arguments that follow the program name. Flags and the input file may come in
// any order; "--" ends the flags; a repeated flag's last value wins; "-" is standard input.
// A "--limit" from 1 to below the smallest limit is refused with the engine's German message.
ParseResult parseCommandLine(const std::vector<std::string>& args);

} // namespace tarvolin::cli
