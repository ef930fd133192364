/*
 * Carries out a parsed command. Help and version are printed at once. A conversion reads the
 * input, decodes it, and takes options from the settings file with the command-line overrides on
 * top. It then converts the report and writes diagnostics to standard error and the post or thread
 * title to standard output. Every path returns an ExitStatus value, and messages on standard error
 * start with the program name.
 */
#include "run_command.hpp"

#include "common/text_codec.hpp"
#include "convert/conversion.hpp"
#include "convert/markup.hpp"
#include "help_text.hpp"
#include "report_input.hpp"
#include "session/option_overrides.hpp"
#include "session/post_bytes.hpp"
#include "session/report_text.hpp"
#include "settings/ini_colour_source.hpp"
#include "settings/ini_file.hpp"
#include "settings/option_model.hpp"
#include "stream_output.hpp"
#include "system_io.hpp"

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace tarvolin::cli {

namespace {

constexpr std::string_view programName = "tarvolin-convert: ";

// Keeps the resolved options next to the result, because writing the messages needs the markup of
// the chosen format.
struct Conversion {
    convert::Options options;
    convert::ConversionResult result;
};

// Reading only: the command leaves the settings file as it is, or absent.
Conversion convertWithSettings(const Command& command, std::u32string report) {
    // The file named by --settings, else the default path. Both the options and the colours come
    // from this one file, with command.overrides applied on top of the loaded options.
    const settings::IniFile settingsFile(
        command.settingsFile.value_or(settings::defaultSettingsPath()));
    convert::Options options =
        session::resolveOptions(settings::loadOptions(settingsFile).conversion, command.overrides);
    const settings::IniColourSource colours(settingsFile);
    convert::ConversionResult result = convert::convertReport(std::move(report), options, colours);
    return {std::move(options), std::move(result)};
}

std::string utf8(std::u32string_view text) {
    return codec::encodeUtf8(text);
}

// Every message (or part) of the post, or only the one --part names; their number goes to
// standard error when there is more than one.
int writeMessages(const Command& command, const std::vector<std::u32string>& messages,
                  const convert::Markup& markup) {
    // Builds the count with the matching noun of the markup, e.g. "1 " plus partNoun or "3 " plus
    // partsNoun.
    const auto counted = [&](std::size_t number) {
        return std::to_string(number) + " " +
               utf8(number == 1 ? markup.partNoun : markup.partsNoun);
    };
    if (messages.size() > 1) {
        writeAll(stderr, counted(messages.size()) + "\n");
    }
    // Part numbers count from 1. With three messages, --part=3 picks messages[2], and --part=4
    // fails here with status 2 before anything is written to standard output.
    if (command.part && *command.part > messages.size()) {
        writeAll(stderr, std::string(programName) + utf8(markup.partNoun) + " " +
                             std::to_string(*command.part) + " gibt es nicht, der Beitrag hat " +
                             counted(messages.size()) + ".\n");
        return badUsage;
    }
    // Messages are joined by a form feed on a line of its own. With --crlf the line ends around
    // the form feed are "\r\n" as well.
    const std::u32string separator = command.crlf ? U"\r\n\f\r\n" : U"\n\f\n";
    std::u32string text;
    if (command.part) {
        text = messages[*command.part - 1];
    } else {
        for (std::size_t index = 0; index < messages.size(); ++index) {
            text += (index == 0 ? U"" : separator) + messages[index];
        }
    }
    // Only a failed write of the post changes the exit status; the writes to standard error above
    // ignore what writeAll returns.
    if (!writeAll(stdout, session::postBytes(text, command.crlf))) {
        return reportFailure("Post kann nicht auf die Standardausgabe geschrieben werden");
    }
    return success;
}

// At a terminal the converter would otherwise wait without a word for text to be typed.
void promptAtTerminal(const Command& command) {
    // Prompts only when the input comes from standard input and that is a terminal; piped or
    // redirected input gets no prompt.
    if (!command.inputFile && isatty(STDIN_FILENO) == 1) {
        writeAll(stderr, codec::encodeUtf8(U"Kampfbericht einfügen, Ende mit " +
                                           std::u32string(endOfInputKeys()) + U"\n"));
    }
}

int runConversion(const Command& command) {
    promptAtTerminal(command);
    std::variant<std::string, ReadError> input = readInput(command.inputFile);
    if (const ReadError* error = std::get_if<ReadError>(&input)) {
        return reportFailure(error->message);
    }
    const Conversion conversion =
        convertWithSettings(command, session::decodeReport(std::get<std::string>(input)));
    const convert::ConversionResult& result = conversion.result;
    // Diagnostics go to standard error in a fixed order: the log with --log, then the fit
    // suggestion when there is one, then the count line with --count.
    if (command.log) {
        writeAll(stderr, session::logBytes(result.log));
    }
    if (!result.fitSuggestion.empty()) {
        writeAll(stderr, session::logBytes({result.fitSuggestion}));
    }
    if (command.count) {
        writeAll(stderr, session::logBytes({result.countLine}));
    }
    // With --title only the thread title and a "\n" are written, and the messages are skipped.
    if (command.title) {
        if (!writeAll(stdout, session::postBytes(result.threadTitle + U"\n", false))) {
            return reportFailure(
                "Thread-Titel kann nicht auf die Standardausgabe geschrieben werden");
        }
        return success;
    }
    return writeMessages(command, result.messages, convert::markupOf(conversion.options.format));
}

} // namespace

int runCommand(const Command& command) {
    // Help and version return before any input is read or any settings file is loaded.
    switch (command.action) {
    case Action::Help:
        writeAll(stdout, helpText(settings::defaultSettingsPath()));
        return success;
    case Action::Version:
        writeAll(stdout, versionText());
        return success;
    case Action::Convert:
        break;
    }
    return runConversion(command);
}

int reportFailure(const std::string& message) {
    writeAll(stderr, std::string(programName) + message + "\n");
    return failure;
}

int reportUsageError(const UsageError& error) {
    writeAll(stderr, std::string(programName) + error.message +
                         "\nMehr dazu zeigt „tarvolin-convert --help“.\n");
    return badUsage;
}

} // namespace tarvolin::cli
