#include "flag_table.hpp"

#include "command_line.hpp"
#include "common/text_codec.hpp"
#include "common/utf8_path.hpp"

#include <array>
#include <charconv>
#include <optional>
#include <utility>

namespace tarvolin::cli {

namespace {

using convert::Alignment;
using convert::CoordinateDisplay;
using convert::FleetLayout;
using convert::MarkupFormat;
using convert::Shortening;
using convert::SideMarker;

template <typename Value> using Words = std::initializer_list<std::pair<std::string_view, Value>>;

template <typename Value>
bool setFromWord(std::optional<Value>& target, std::string_view word, Words<Value> words) {
    for (const auto& [candidate, value] : words) {
        if (candidate == word) {
            target = value;
            return true;
        }
    }
    return false;
}

std::optional<int> smileyNumber(std::string_view digits) {
    int number = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    if (digits.empty() || digits.front() == '-' || error != std::errc{} || stop != end ||
        number < convert::firstSmiley || number > convert::lastSmiley) {
        return std::nullopt;
    }
    return number;
}

std::optional<SideOverride> sideOverride(std::string_view value) {
    constexpr std::string_view smileyPrefix = "smiley:";
    constexpr std::string_view textPrefix = "text:";
    if (value == "none") {
        return SideOverride{SideMarker::None, 0, {}};
    }
    if (value.starts_with(textPrefix)) {
        value.remove_prefix(textPrefix.size());
        return SideOverride{SideMarker::Text, 0, codec::decodeUtf8OrWindows1252(value)};
    }
    if (value.starts_with(smileyPrefix)) {
        value.remove_prefix(smileyPrefix.size());
        if (const std::optional<int> number = smileyNumber(value)) {
            return SideOverride{SideMarker::Smiley, *number, {}};
        }
    }
    return std::nullopt;
}

bool setSide(std::optional<SideOverride>& target, std::string_view value) {
    std::optional<SideOverride> side = sideOverride(value);
    if (side) {
        target = std::move(side);
    }
    return side.has_value();
}

template <std::optional<bool> OptionOverrides::*field, bool checked>
bool setSwitch(Command& command, std::string_view) {
    command.overrides.*field = checked;
    return true;
}

bool setAlignment(Command& command, std::string_view value) {
    if (value == "none") {
        command.overrides.align = false;
        return true;
    }
    const Words<Alignment> entries = {
        {"left", Alignment::Left}, {"center", Alignment::Center}, {"right", Alignment::Right}};
    if (!setFromWord(command.overrides.alignment, value, entries)) {
        return false;
    }
    command.overrides.align = true;
    return true;
}

std::optional<std::size_t> count(std::string_view digits) {
    std::size_t number = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    if (digits.empty() || error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return number;
}

bool setPart(Command& command, std::string_view digits) {
    const std::optional<std::size_t> part = count(digits);
    if (!part || *part == 0) {
        return false;
    }
    command.part = part;
    return true;
}

bool setLimit(Command& command, std::string_view digits) {
    static_assert(convert::smallestCharacterLimit == 200, "the help of --limit names it");
    const std::optional<std::size_t> limit = count(digits);
    if (limit) {
        command.overrides.characterLimit = limit;
    }
    return limit.has_value();
}

bool setSettingsFile(Command& command, std::string_view path) {
    if (path.empty()) {
        return false;
    }
    command.settingsFile = codec::pathFromUtf8(path);
    return true;
}

const std::array flags = {
    Flag{"--settings", "PATH", "",
         U"read options and colours from the settings file PATH (also --settings PATH)\n"
         U"instead of the window's one; it is never written",
         true, setSettingsFile},
    Flag{"--format", "bbcode|rapitforum|messenger|discord", "",
         U"group \"Format\": \"bbcode\" / \"rapitforum\" / \"Messenger\" / \"Discord\"", false,
         [](Command& c, std::string_view v) {
             return setFromWord(c.overrides.format, v,
                                Words<MarkupFormat>{{"bbcode", MarkupFormat::Bbcode},
                                                    {"rapitforum", MarkupFormat::Rapitforum},
                                                    {"messenger", MarkupFormat::Messenger},
                                                    {"discord", MarkupFormat::Discord}});
         }},
    Flag{"--shorten", "rounds|summary|none", "",
         U"group \"Kürzen\": \"1. Rund+Text+letzte Runde\" / \"Zusammenfassung\" / neither", false,
         [](Command& c, std::string_view v) {
             return setFromWord(c.overrides.shortening, v,
                                Words<Shortening>{{"rounds", Shortening::FirstTextLast},
                                                  {"summary", Shortening::Summary},
                                                  {"none", Shortening::None}});
         }},
    Flag{"--text", "TEXT", "", U"group \"Kürzen\", \"Text:\": the shortening text, may be empty",
         false,
         [](Command& c, std::string_view v) {
             c.overrides.shorteningText = codec::decodeUtf8OrWindows1252(v);
             return true;
         }},
    Flag{"--coords", "keep|mask|empty|label|none", "",
         U"group \"Darstellung\": \"(1:1:1)\" / \"(x:x:x)\" / \"()\" / \"(        / Text)\" / "
         U"none of them",
         false,
         [](Command& c, std::string_view v) {
             return setFromWord(c.overrides.coordinates, v,
                                Words<CoordinateDisplay>{{"keep", CoordinateDisplay::Keep},
                                                         {"mask", CoordinateDisplay::Mask},
                                                         {"empty", CoordinateDisplay::Empty},
                                                         {"label", CoordinateDisplay::Label},
                                                         {"none", CoordinateDisplay::None}});
         }},
    Flag{"--attacker", "smiley:N|text:TEXT|none", "N from 1 to 15",
         U"group \"Angreifer\": \"Smilie\" with number N (1 to 15) / \"Text\" with TEXT / "
         U"neither;\nwith \"(        / Text)\" a side without marker gets \"Smilie\"",
         false, [](Command& c, std::string_view v) { return setSide(c.overrides.attacker, v); }},
    Flag{"--defender", "smiley:N|text:TEXT|none", "N from 1 to 15",
         U"group \"Verteidiger\": \"Smilie\" with number N (1 to 15) / \"Text\" with TEXT / "
         U"neither",
         false, [](Command& c, std::string_view v) { return setSide(c.overrides.defender, v); }},
    Flag{"--smiley-url", "ADDRESS", "",
         U"tab \"Koordinaten\", \"Smiley-Adresse:\": the folder of the side smileys\n"
         U"(ADDRESS/3.gif); empty: the address this program was built with",
         false,
         [](Command& c, std::string_view v) {
             c.overrides.smileyAddress = codec::decodeUtf8OrWindows1252(v);
             return true;
         }},
    Flag{"--layout", "side|oldschool|list|none", "",
         U"tab \"Typenanzeige\": \"Nebeneinander\" / \"Old School\" / \"Untereinander\" / "
         U"none of them",
         false,
         [](Command& c, std::string_view v) {
             return setFromWord(c.overrides.layout, v,
                                Words<FleetLayout>{{"side", FleetLayout::SideBySide},
                                                   {"oldschool", FleetLayout::OldSchool},
                                                   {"list", FleetLayout::List},
                                                   {"none", FleetLayout::None}});
         }},
    Flag{"--remove-techs", "", "", U"\"Techs entfernen\" checked", false,
         setSwitch<&OptionOverrides::removeTechs, true>},
    Flag{"--keep-techs", "", "", U"\"Techs entfernen\" unchecked", false,
         setSwitch<&OptionOverrides::removeTechs, false>},
    Flag{"--remove-counts", "", "", U"\"Schiffszahl entfernen\" checked", false,
         setSwitch<&OptionOverrides::removeCounts, true>},
    Flag{"--keep-counts", "", "", U"\"Schiffszahl entfernen\" unchecked", false,
         setSwitch<&OptionOverrides::removeCounts, false>},
    Flag{"--colour", "", "",
         U"\"KB einfärben\" checked: colours from section \"Farben\" of the settings file", false,
         setSwitch<&OptionOverrides::colour, true>},
    Flag{"--no-colour", "", "", U"\"KB einfärben\" unchecked", false,
         setSwitch<&OptionOverrides::colour, false>},
    Flag{"--quote", "", "", U"\"KB in Quote-Tags\" checked", false,
         setSwitch<&OptionOverrides::quote, true>},
    Flag{"--no-quote", "", "", U"\"KB in Quote-Tags\" unchecked", false,
         setSwitch<&OptionOverrides::quote, false>},
    Flag{"--align", "left|center|right|none", "",
         U"\"ausrichten:\" checked with \"left\" / \"center\" / \"right\", or unchecked (none)",
         false, setAlignment},
    Flag{"--link", "ADDRESS", "", U"\"SaveKB-Link:\" checked, with ADDRESS in its edit", false,
         [](Command& c, std::string_view v) {
             c.overrides.link = true;
             c.overrides.linkAddress = codec::decodeUtf8OrWindows1252(v);
             return true;
         }},
    Flag{"--no-link", "", "", U"\"SaveKB-Link:\" unchecked", false,
         setSwitch<&OptionOverrides::link, false>},
    Flag{"--balance", "", "",
         U"\"Bilanz anhängen\" checked: each side's gain or loss after the report", false,
         setSwitch<&OptionOverrides::balance, true>},
    Flag{"--no-balance", "", "", U"\"Bilanz anhängen\" unchecked", false,
         setSwitch<&OptionOverrides::balance, false>},
    Flag{"--limit", "N", "N of 0 or from 200",
         U"tab \"Allgemein\", \"Zeichenlimit\": a forum post longer than N characters comes in\n"
         U"parts headed \"Teil 1/3\" ..., written as --part says; 0: no limit (Discord keeps\n"
         U"its own 2,000)",
         false, setLimit},
    Flag{"--count", "", "",
         U"also write the count line to standard error: the post's characters as a forum\n"
         U"counts them and how many are formatting, with a limit the number of parts",
         false,
         [](Command& c, std::string_view) {
             c.count = true;
             return true;
         }},
    Flag{"--title", "", "",
         U"write the thread title instead of the post: the attackers' and the defenders'\n"
         U"names and the units both sides lost; an empty line when the report names no fleet",
         false,
         [](Command& c, std::string_view) {
             c.title = true;
             return true;
         }},
    Flag{"--part", "K", "K from 1",
         U"write only message K of the post; a Discord post longer than one message, or a\n"
         U"forum post longer than --limit, is written as all its messages or parts, a line\n"
         U"holding only a form feed between two, and their number goes to standard error",
         false, setPart},
    Flag{"--crlf", "", "", U"write the post with \"\\r\\n\" line ends, exactly as converted", false,
         [](Command& c, std::string_view) {
             c.crlf = true;
             return true;
         }},
    Flag{"--log", "", "",
         U"also write the run's log lines (the window's \"LogFile\") to standard error", false,
         [](Command& c, std::string_view) {
             c.log = true;
             return true;
         }},
    Flag{"--help", "", "", U"show this help and exit", false,
         [](Command& c, std::string_view) {
             c.action = Action::Help;
             return true;
         },
         "-h"},
    Flag{"--version", "", "", U"show the version and exit", false,
         [](Command& c, std::string_view) {
             if (c.action != Action::Help) {
                 c.action = Action::Version;
             }
             return true;
         },
         "-V"},
};

} // namespace

std::span<const Flag> flagTable() {
    return flags;
}

} // namespace tarvolin::cli
