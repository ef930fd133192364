/*
 * Turns the argument list into a Command or the first UsageError. parseCommandLine walks the
 * arguments once. Anything that is not a flag, and everything after "--", is collected as a file
 * name. Each flag is looked up in the flag table and applied by readFlag, which may consume the
 * following argument as its value. After the loop, it checks that at most one file was named and
 * that any character limit is 0 or at least the smallest limit.
 */
#include "command_line.hpp"

#include "common/text_codec.hpp"
#include "common/utf8_path.hpp"
#include "flag_table.hpp"

#include <algorithm>

namespace tarvolin::cli {

namespace {

bool isFlag(const std::string& argument) {
    // A lone "-" is only one character long, so it counts as a file name and later stands for
    // standard input.
    return argument.size() > 1 && argument[0] == '-';
}

const Flag* findFlag(std::string_view name) {
    const std::span<const Flag> table = flagTable();
    const auto found = std::find_if(table.begin(), table.end(), [&](const Flag& flag) {
        // Either name form matches; flags without a short name match only by their long name.
        return flag.name == name || (!flag.shortName.empty() && flag.shortName == name);
    });
    return found == table.end() ? nullptr : &*found;
}

std::string inQuotes(std::string_view text) {
    return "„" + std::string(text) + "“";
}

std::string invalidValue(const Flag& flag, std::string_view value) {
    std::string message = "ungültiger Wert " + inQuotes(value) + " für " + std::string(flag.name) +
                          "; erwartet: " + std::string(flag.valueSyntax);
    if (!flag.valueRule.empty()) {
        message += ", " + std::string(flag.valueRule);
    }
    return message;
}

std::string missingValue(const Flag& flag) {
    const std::string separator = flag.valueMayFollow ? " " : "=";
    return std::string(flag.name) + " braucht einen Wert: " + std::string(flag.name) + separator +
           std::string(flag.valueSyntax);
}

// Reads the flag at args[index]; moves index past a value taken from the next argument.
std::optional<UsageError> readFlag(const std::vector<std::string>& args, std::size_t& index,
                                   Command& command) {
    const std::string_view argument = args[index];
    // Without '=', find gives npos and substr takes the whole argument as the name. So
    // "--format=bbcode" looks up "--format", and "--crlf" looks up itself.
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    const Flag* flag = findFlag(name);
    if (flag == nullptr) {
        return UsageError{"unbekannte Option " + inQuotes(name)};
    }
    // A flag with no value syntax is a switch: "--crlf=yes" is refused, and apply receives an
    // empty value.
    if (flag->valueSyntax.empty()) {
        if (equals != std::string_view::npos) {
            return UsageError{std::string(name) + " nimmt keinen Wert"};
        }
        flag->apply(command, {});
        return std::nullopt;
    }
    std::string_view value;
    if (equals != std::string_view::npos) {
        value = argument.substr(equals + 1);
    } else if (flag->valueMayFollow && index + 1 < args.size()) {
        value = args[++index];
    } else {
        return UsageError{missingValue(*flag)};
    }
    if (!flag->apply(command, value)) {
        return UsageError{invalidValue(*flag, value)};
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> inputPath(const std::string& argument) {
    if (argument == "-") {
        return std::nullopt;
    }
    return codec::pathFromUtf8(argument);
}

} // namespace

ParseResult parseCommandLine(const std::vector<std::string>& args) {
    Command command;
    std::vector<std::string> files;
    bool flagsEnded = false;
    // readFlag may advance index past a value it took, and the loop's increment then steps over
    // it.
    for (std::size_t index = 0; index < args.size(); ++index) {
        const std::string& argument = args[index];
        // Once "--" has been seen, even "-x" and a second "--" are file names.
        if (flagsEnded || !isFlag(argument)) {
            files.push_back(argument);
        } else if (argument == "--") {
            flagsEnded = true;
        } else if (std::optional<UsageError> error = readFlag(args, index, command)) {
            return *error;
        }
    }
    // Only the first two files are named in the message.
    if (files.size() > 1) {
        return UsageError{"mehr als eine Eingabedatei: " + inQuotes(files[0]) + " und " +
                          inQuotes(files[1])};
    }
    if (files.size() == 1) {
        command.inputFile = inputPath(files.front());
    }
    // This check runs after all flags, so only the last --limit counts. 0 means no limit and
    // passes, 150 is refused, and 200 is accepted.
    if (const auto limit = command.overrides.characterLimit;
        limit && *limit > 0 && *limit < convert::smallestCharacterLimit) {
        return UsageError{codec::encodeUtf8(convert::characterLimitRefusal(*limit))};
    }
    return command;
}

} // namespace tarvolin::cli
