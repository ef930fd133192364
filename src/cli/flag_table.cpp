/*
 * Holds the single table of command-line flags and the functions that apply their values to a
 * Command. Each Flag gives the long name and the value syntax, which is empty for a switch. It
 * also gives an extra value rule for error messages, the German help text, whether the value may
 * be the next argument, the apply function and an optional short name. Apply functions write into
 * the overrides' optional fields or into the Command itself, and return false for a refused value,
 * which readFlag turns into a UsageError. Each call overwrites the field, so a repeated flag's
 * last value wins.
 */
#include "flag_table.hpp"

#include "command_line.hpp"
#include "common/text_codec.hpp"
#include "common/utf8_path.hpp"

#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace tarvolin::cli {

using session::OptionOverrides;
using session::SideOverride;

namespace {

using convert::CoordinateDisplay;
using convert::FleetLayout;
using convert::MarkupFormat;
using convert::Shortening;
using convert::SideMarker;

// A Words list holds one flag's word-to-value pairs, written inline in its lambda.
template <typename Value> using Words = std::initializer_list<std::pair<std::string_view, Value>>;

template <typename Value>
bool setFromWord(std::optional<Value>& target, std::string_view word, Words<Value> words) {
    // Words are compared exactly, so case matters: "Bbcode" or "BBCODE" is refused.
    for (const auto& [candidate, value] : words) {
        if (candidate == word) {
            target = value;
            return true;
        }
    }
    // With no match, target keeps its earlier value.
    return false;
}

// A number written in decimal digits only, from `least` to `most`.
std::optional<int> numberBetween(std::string_view digits, int least, int most) {
    int number = 0;
    const char* end = digits.data() + digits.size();
    // number stays 0 when parsing fails; it is returned only after every check below passes.
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // from_chars accepts a leading minus for int, so the minus is refused here explicitly.
    // from_chars itself rejects "+" and leading spaces. stop != end catches trailing text such as
    // "12x", and an out-of-range number gives result_out_of_range. Leading zeros pass, so "007" is
    // 7.
    if (digits.empty() || digits.front() == '-' || error != std::errc{} || stop != end ||
        number < least || number > most) {
        return std::nullopt;
    }
    return number;
}

std::optional<SideOverride> sideOverride(std::string_view value) {
    constexpr std::string_view smileyPrefix = "smiley:";
    constexpr std::string_view textPrefix = "text:";
    if (value == "none") {
        // "none" clears the marker: None, with number 0 and no text.
        return SideOverride{SideMarker::None, 0, {}};
    }
    if (value.starts_with(textPrefix)) {
        value.remove_prefix(textPrefix.size());
        // Everything after "text:" is the text, colons included, and it may be empty; bytes that
        // are not valid UTF-8 are read as Windows-1252.
        return SideOverride{SideMarker::Text, 0, codec::decodeUtf8OrWindows1252(value)};
    }
    // "smiley:" needs a number from firstSmiley to lastSmiley. "smiley:x", a bare "smiley" or any
    // other word falls through to no value.
    if (value.starts_with(smileyPrefix)) {
        value.remove_prefix(smileyPrefix.size());
        if (const std::optional<int> number =
                numberBetween(value, convert::firstSmiley, convert::lastSmiley)) {
            return SideOverride{SideMarker::Smiley, *number, {}};
        }
    }
    return std::nullopt;
}

bool setSide(std::optional<SideOverride>& target, std::string_view value) {
    // On failure, target keeps its previous side.
    std::optional<SideOverride> side = sideOverride(value);
    if (side) {
        target = std::move(side);
    }
    return side.has_value();
}

// One instantiation exists per switch flag: the member pointer picks the overrides field, and
// checked is the value it gets. The value argument is ignored, since switches never receive one.
template <std::optional<bool> OptionOverrides::*field, bool checked>
bool setSwitch(Command& command, std::string_view) {
    command.overrides.*field = checked;
    return true;
}

bool setAlignment(Command& command, std::string_view value) {
    // "none" unchecks alignment but leaves in place any alignment chosen by an earlier --align.
    if (value == "none") {
        command.overrides.align = false;
        return true;
    }
    // The words are the engine's alignment entries encoded as UTF-8. A match goes through
    // alignmentAt, the same mapping the window uses for its alignment list, so a word's position
    // in the entries decides its alignment.
    const std::vector<std::u32string> entries = convert::alignmentEntries();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (codec::encodeUtf8(entries[index]) == value) {
            command.overrides.alignment = convert::alignmentAt(static_cast<int>(index));
            command.overrides.align = true;
            return true;
        }
    }
    return false;
}

bool setTitleLimit(Command& command, std::string_view value) {
    const std::optional<int> limit =
        numberBetween(value, convert::minimumTitleLimit, std::numeric_limits<int>::max());
    if (limit) {
        command.overrides.titleLimit = limit;
    }
    return limit.has_value();
}

bool setPart(Command& command, std::string_view digits) {
    // Zero is refused, so parts count from 1; the number is widened to size_t for Command::part.
    const std::optional<int> part = numberBetween(digits, 1, std::numeric_limits<int>::max());
    if (part) {
        command.part = static_cast<std::size_t>(*part);
    }
    return part.has_value();
}

bool setLimit(Command& command, std::string_view digits) {
    // The help text of --limit says "ab 200", so changing the constant means changing that text
    // too.
    static_assert(convert::smallestCharacterLimit == 200, "the help of --limit names it");
    // Every number from 0 up is stored here. Values from 1 to 199 are refused later by
    // parseCommandLine after all flags, so "--limit=100 --limit=300" passes.
    const std::optional<int> limit = numberBetween(digits, 0, std::numeric_limits<int>::max());
    if (limit) {
        command.overrides.characterLimit = static_cast<std::size_t>(*limit);
    }
    return limit.has_value();
}

bool setSettingsFile(Command& command, std::string_view path) {
    // "--settings=" with nothing after it is refused instead of naming an empty path.
    if (path.empty()) {
        return false;
    }
    command.settingsFile = codec::pathFromUtf8(path);
    return true;
}

// Only --settings sets valueMayFollow, so it alone accepts "--settings DATEI"; every other flag
// with a value needs the "name=value" form.
const std::array flags = {
    Flag{"--settings", "DATEI", "",
         U"Optionen und Farben aus der Einstellungsdatei DATEI lesen (auch --settings DATEI)\n"
         U"statt aus der des Fensters; sie wird nie geschrieben",
         true, setSettingsFile},
    Flag{"--format", "bbcode|rapitforum|messenger|discord", "",
         U"Gruppe „Format“: „bbcode“ / „rapitforum“ / „Messenger“ / „Discord“", false,
         [](Command& c, std::string_view v) {
             // --format has no "none" word, unlike --shorten, --coords and --layout.
             return setFromWord(c.overrides.format, v,
                                Words<MarkupFormat>{{"bbcode", MarkupFormat::Bbcode},
                                                    {"rapitforum", MarkupFormat::Rapitforum},
                                                    {"messenger", MarkupFormat::Messenger},
                                                    {"discord", MarkupFormat::Discord}});
         }},
    Flag{"--shorten", "rounds|summary|none", "",
         U"Gruppe „Kürzen“: „1. Rund+Text+letzte Runde“ / „Zusammenfassung“ / keins von beiden",
         false,
         [](Command& c, std::string_view v) {
             return setFromWord(c.overrides.shortening, v,
                                Words<Shortening>{{"rounds", Shortening::FirstTextLast},
                                                  {"summary", Shortening::Summary},
                                                  {"none", Shortening::None}});
         }},
    Flag{"--text", "TEXT", "", U"Gruppe „Kürzen“, „Text:“: der Kürzungstext, darf leer sein", false,
         [](Command& c, std::string_view v) {
             // Any text is accepted, so "--text=" sets an empty shortening text instead of leaving
             // it unset.
             c.overrides.shorteningText = codec::decodeUtf8OrWindows1252(v);
             return true;
         }},
    Flag{"--coords", "keep|mask|empty|label|none", "",
         U"Gruppe „Darstellung“: „(1:1:1)“ / „(x:x:x)“ / „()“ / „(        / Text)“ / keins davon",
         false,
         [](Command& c, std::string_view v) {
             return setFromWord(c.overrides.coordinates, v,
                                Words<CoordinateDisplay>{{"keep", CoordinateDisplay::Keep},
                                                         {"mask", CoordinateDisplay::Mask},
                                                         {"empty", CoordinateDisplay::Empty},
                                                         {"label", CoordinateDisplay::Label},
                                                         {"none", CoordinateDisplay::None}});
         }},
    Flag{"--attacker", "smiley:N|text:TEXT|none", "N von 1 bis 15",
         U"Gruppe „Angreifer“: „Smilie“ mit Nummer N (1 bis 15) / „Text“ mit TEXT / keins;\n"
         U"bei „(        / Text)“ bekommt eine Seite ohne Markierung „Smilie“",
         false, [](Command& c, std::string_view v) { return setSide(c.overrides.attacker, v); }},
    Flag{"--defender", "smiley:N|text:TEXT|none", "N von 1 bis 15",
         U"Gruppe „Verteidiger“: „Smilie“ mit Nummer N (1 bis 15) / „Text“ mit TEXT / keins", false,
         [](Command& c, std::string_view v) { return setSide(c.overrides.defender, v); }},
    Flag{"--smiley-url", "ADRESSE", "",
         U"Reiter „Koordinaten“, „Smiley-Adresse:“: der Ordner der Seiten-Smileys\n"
         U"(ADRESSE/3.gif); leer: die Adresse, mit der das Programm gebaut wurde",
         false,
         [](Command& c, std::string_view v) {
             // An empty address is stored as an empty string, which is still an override and not
             // an absence of one.
             c.overrides.smileyAddress = codec::decodeUtf8OrWindows1252(v);
             return true;
         }},
    Flag{"--layout", "side|oldschool|list|none", "",
         U"Reiter „Typenanzeige“: „Nebeneinander“ / „Old School“ / „Untereinander“ / keins davon",
         false,
         [](Command& c, std::string_view v) {
             return setFromWord(c.overrides.layout, v,
                                Words<FleetLayout>{{"side", FleetLayout::SideBySide},
                                                   {"oldschool", FleetLayout::OldSchool},
                                                   {"list", FleetLayout::List},
                                                   {"none", FleetLayout::None}});
         }},
    Flag{"--remove-techs", "", "", U"„Techs entfernen“ angehakt", false,
         setSwitch<&OptionOverrides::removeTechs, true>},
    Flag{"--keep-techs", "", "", U"„Techs entfernen“ nicht angehakt", false,
         setSwitch<&OptionOverrides::removeTechs, false>},
    Flag{"--remove-counts", "", "", U"„Schiffszahl entfernen“ angehakt", false,
         setSwitch<&OptionOverrides::removeCounts, true>},
    Flag{"--keep-counts", "", "", U"„Schiffszahl entfernen“ nicht angehakt", false,
         setSwitch<&OptionOverrides::removeCounts, false>},
    Flag{"--colour", "", "",
         U"„KB einfärben“ angehakt: Farben aus dem Abschnitt „Farben“ der Einstellungsdatei", false,
         setSwitch<&OptionOverrides::colour, true>},
    Flag{"--no-colour", "", "", U"„KB einfärben“ nicht angehakt", false,
         setSwitch<&OptionOverrides::colour, false>},
    Flag{"--quote", "", "", U"„KB in Quote-Tags“ angehakt", false,
         setSwitch<&OptionOverrides::quote, true>},
    Flag{"--no-quote", "", "", U"„KB in Quote-Tags“ nicht angehakt", false,
         setSwitch<&OptionOverrides::quote, false>},
    Flag{"--align", "left|center|right|none", "",
         U"„ausrichten:“ angehakt mit „left“ / „center“ / „right“, oder nicht angehakt (none)",
         false, setAlignment},
    Flag{"--link", "ADRESSE", "", U"„SaveKB-Link:“ angehakt, mit ADRESSE in seinem Feld", false,
         [](Command& c, std::string_view v) {
             // --link sets the switch and the address together; --no-link only clears the switch
             // and keeps any address set before it.
             c.overrides.link = true;
             c.overrides.linkAddress = codec::decodeUtf8OrWindows1252(v);
             return true;
         }},
    Flag{"--no-link", "", "", U"„SaveKB-Link:“ nicht angehakt", false,
         setSwitch<&OptionOverrides::link, false>},
    Flag{"--balance", "", "",
         U"„Bilanz anhängen“ angehakt: Gewinn oder Verlust jeder Seite nach dem Bericht", false,
         setSwitch<&OptionOverrides::balance, true>},
    Flag{"--no-balance", "", "", U"„Bilanz anhängen“ nicht angehakt", false,
         setSwitch<&OptionOverrides::balance, false>},
    Flag{"--limit", "N", "0 oder ab 200",
         U"Reiter „Allgemein“, „Zeichenlimit:“: ein Forenpost mit mehr als N Zeichen kommt in\n"
         U"Teilen mit „Teil 1/3“ … als Kopf, geschrieben wie bei --part; 0: kein Limit\n"
         U"(Discord behält seine 2.000)",
         false, setLimit},
    Flag{"--count", "", "",
         U"auch die Zählzeile auf die Standardfehlerausgabe schreiben: die Zeichen des Posts,\n"
         U"wie ein Forum sie zählt, wie viele davon Formatierung sind, mit einem Limit die\n"
         U"Zahl der Teile",
         false,
         [](Command& c, std::string_view) {
             // This flag and --title, --crlf and --log set fields of the Command itself, not of
             // the overrides.
             c.count = true;
             return true;
         }},
    Flag{"--title", "", "",
         U"statt des Posts den Thread-Titel schreiben: die Namen der Angreifer und der\n"
         U"Verteidiger und die Units, die beide Seiten verloren, gekürzt auf --title-limit;\n"
         U"eine leere Zeile, wenn der Bericht keine Flotte nennt",
         false,
         [](Command& c, std::string_view) {
             c.title = true;
             return true;
         }},
    Flag{"--title-limit", "N", "mindestens 40",
         U"der längste Titel, den --title schreibt, in Zeichen, wie Foren sie zählen;\n"
         U"mindestens 40; ohne den Schalter 100, wie „Thread-Titel kopieren“ im Fenster",
         false, setTitleLimit},
    Flag{"--part", "K", "ab 1",
         U"nur Nachricht oder Teil K des Posts schreiben; ohne den Schalter wird ein\n"
         U"Discord-Post, der länger als eine Nachricht ist, oder ein Forenpost, der länger als\n"
         U"--limit ist, mit allen Nachrichten oder Teilen geschrieben, zwischen zweien eine\n"
         U"Zeile nur mit einem Seitenvorschub, und ihre Zahl geht auf die Standardfehlerausgabe",
         false, setPart},
    Flag{"--crlf", "", "", U"den Post mit „\\r\\n“ als Zeilenende schreiben, genau wie umgewandelt",
         false,
         [](Command& c, std::string_view) {
             c.crlf = true;
             return true;
         }},
    Flag{"--log", "", "",
         U"auch die Protokollzeilen des Laufs („LogFile“ im Fenster) auf die\n"
         U"Standardfehlerausgabe schreiben",
         false,
         [](Command& c, std::string_view) {
             c.log = true;
             return true;
         }},
    Flag{"--help", "", "", U"diese Hilfe zeigen und beenden", false,
         [](Command& c, std::string_view) {
             // "-h" and "-V" are the only short names in the table.
             c.action = Action::Help;
             return true;
         },
         "-h"},
    Flag{"--version", "", "", U"die Version zeigen und beenden", false,
         [](Command& c, std::string_view) {
             // --version never replaces Help, and --help always sets it, so help is shown when
             // both are given, in either order.
             if (c.action != Action::Help) {
                 c.action = Action::Version;
             }
             return true;
         },
         "-V"},
};

} // namespace

// The span views the namespace-scope array, so the Flag pointers that findFlag returns stay valid
// for the whole run.
std::span<const Flag> flagTable() {
    return flags;
}

} // namespace tarvolin::cli
