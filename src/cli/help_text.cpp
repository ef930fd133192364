#include "help_text.hpp"

#include "common/text_codec.hpp"
#include "common/utf8_path.hpp"
#include "flag_table.hpp"

#include <tarvolin/build_config.hpp>

namespace tarvolin::cli {

namespace {

constexpr std::u32string_view usage =
    U"Usage: tarvolin-convert [OPTIONS] [FILE]\n"
    U"\n"
    U"Converts a German OGame combat report (KB) into a post, as \"Bearbeiten & Kopieren\"\n"
    U"does in the window. Reads FILE, or standard input when FILE is absent or \"-\" (each\n"
    U"line UTF-8 or Windows-1252), and writes the post to standard output in UTF-8.\n"
    U"\n"
    U"The options are those the window starts with: they come from the settings file, whose\n"
    U"section \"Farben\" also gives the colours; a missing file gives the factory options and\n"
    U"no colours. The file is read, never written. The flags below override it; a repeated\n"
    U"flag's last value wins, and \"--\" ends the flags.\n"
    U"\n"
    U"Options:\n";

constexpr std::u32string_view exitStatus =
    U"\n"
    U"Exit status: 0 converted, 1 input not readable, 2 bad usage.\n";

std::string flagLine(const Flag& flag) {
    std::string line = "  ";
    if (!flag.shortName.empty()) {
        line += std::string(flag.shortName) + ", ";
    }
    line += flag.name;
    if (!flag.valueSyntax.empty()) {
        line += "=" + std::string(flag.valueSyntax);
    }
    const std::string indent = "\n      ";
    line += indent;
    for (const char byte : codec::encodeUtf8(flag.meaning)) {
        line += byte == '\n' ? indent : std::string(1, byte);
    }
    return line + "\n";
}

} // namespace

std::string helpText(const std::filesystem::path& defaultSettingsFile) {
    std::string text = codec::encodeUtf8(usage);
    for (const Flag& flag : flagTable()) {
        text += flagLine(flag);
    }
    text +=
        "\nThe settings file read without --settings: " + codec::utf8FromPath(defaultSettingsFile) +
        "\n";
    return text + codec::encodeUtf8(exitStatus);
}

std::string versionText() {
    return "tarvolin-convert " + codec::encodeUtf8(build::versionText) + "\n";
}

} // namespace tarvolin::cli
