#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tarvolin::cli {

struct Command;

// One flag of tarvolin-convert: how it is written, what it means in the window, and how
// its value goes into a command.
struct Flag {
    std::string_view name;        // "--format"
    std::string_view valueSyntax; // "bbcode|rapitforum|messenger"; empty for a flag without value
    std::string_view valueRule;   // what the syntax leaves unsaid ("N von 1 bis 15"), or empty
    std::u32string_view meaning;  // the control it stands for, with its caption; "\n" between lines
    bool valueMayFollow;          // the value may also be the next argument
    // Stores the value in the command; false when the value is not one the flag accepts.
    bool (*apply)(Command& command, std::string_view value);
    std::string_view shortName = {}; // "-h"; empty for a flag without one
};

// Every flag, in the order --help lists them.
std::span<const Flag> flagTable();

} // namespace tarvolin::cli
