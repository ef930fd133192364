// The engine as the web page calls it: a few C functions over UTF-8 strings. The settings
// file is a real file in the page's in-memory file system, read and written by the same
// settings code as the window's; the page keeps its bytes in the browser's storage.
//
// Every function that returns text returns a pointer to one buffer that stays valid until
// the next call; an empty text means success where a function reports an error message.

#include "common/text_codec.hpp"
#include "convert/bbcode_html.hpp"
#include "convert/conversion.hpp"
#include "convert/hand_out.hpp"
#include "convert/report_intake.hpp"
#include "session/option_overrides.hpp"
#include "session/post_bytes.hpp"
#include "session/report_text.hpp"
#include "session/report_verdict.hpp"
#include "settings/colour_editing.hpp"
#include "settings/colour_table.hpp"
#include "settings/file_replace.hpp"
#include "settings/ini_colour_source.hpp"
#include "settings/ini_file.hpp"
#include "settings/ini_layout.hpp"
#include "settings/option_model.hpp"
#include "settings/option_table.hpp"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace tarvolin;

constexpr const char* mergePath = "/tmp/tarvolin-merge.ini";

std::filesystem::path settingsPath;
std::string answer;

const char* reply(std::string text) {
    answer = std::move(text);
    return answer.c_str();
}

std::u32string fromUtf8(const char* text) {
    return codec::decodeUtf8OrWindows1252(text);
}

settings::IniFile settingsFile() {
    return settings::IniFile(settingsPath);
}

struct KeyLine {
    std::u32string section;
    std::u32string key;
    std::u32string text;
    std::size_t begin = 0;  // offset of the line in the file
    std::size_t number = 0; // 1-based line number
};

std::u32string trimmed(std::u32string text) {
    const auto first = text.find_first_not_of(U" \t");
    if (first == std::u32string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(U" \t") - first + 1);
}

// The lines of an INI text: section headers set the section of the key lines after them.
// Lines that are neither come back with an empty key.
std::vector<KeyLine> linesOf(std::string_view text) {
    std::vector<KeyLine> lines;
    std::u32string section;
    settings::ini::LineReader reader(text);
    settings::ini::Line at;
    for (std::size_t number = 1; reader.next(at); ++number) {
        const auto bytes = text.substr(at.begin, at.end - at.begin);
        const std::u32string line =
            trimmed(settings::ini::decodeLine(bytes, codec::isUtf8Line(bytes)));
        if (line.starts_with(U'[') && line.ends_with(U']')) {
            section = trimmed(line.substr(1, line.size() - 2));
        } else if (!line.empty()) {
            const auto equals = line.find(U'=');
            const std::u32string key =
                equals == std::u32string::npos ? U"" : trimmed(line.substr(0, equals));
            lines.push_back({section, key, line, at.begin, number});
        }
    }
    return lines;
}

// Every key the settings file may hold, with whether its value is a number: the option keys
// as "Optionen speichern" writes them, the two keys of the panel and the preview, and the
// colour slots.
struct KnownKey {
    std::u32string section;
    std::u32string key;
    bool number = false;
};

std::vector<KnownKey> knownKeys() {
    std::vector<KnownKey> keys;
    for (const settings::OptionKey& row : settings::optionTable()) {
        keys.push_back({std::u32string(row.section), std::u32string(row.key),
                        row.kind != settings::OptionKind::Text});
    }
    keys.push_back(
        {std::u32string(settings::optionsSection), std::u32string(settings::showOptionsKey), true});
    keys.push_back(
        {std::u32string(settings::optionsSection), std::u32string(settings::previewDarkKey), true});
    for (const settings::ColourSlot& slot : settings::colourSlots) {
        keys.push_back(
            {std::u32string(settings::coloursSection), std::u32string(slot.name), false});
    }
    return keys;
}

std::string utf8(std::u32string_view text) {
    return codec::encodeUtf8(text);
}

// A number key holds a value when reading it with two different defaults gives the same.
bool holdsNumber(const settings::IniFile& file, const KnownKey& known) {
    constexpr int first = std::numeric_limits<int>::min();
    constexpr int second = std::numeric_limits<int>::max();
    return file.readInteger(known.section, known.key, first) ==
           file.readInteger(known.section, known.key, second);
}

// "Zeile 7 (unbekannt): Farbe=rot", the line's text cut to a readable length.
std::string skippedLine(const KeyLine& line, std::string_view reason) {
    constexpr std::size_t shownLength = 60;
    std::u32string text = line.text.substr(0, shownLength);
    if (line.text.size() > shownLength) {
        text += U"…";
    }
    return "Zeile " + std::to_string(line.number) + " (" + std::string(reason) + "): " + utf8(text);
}

convert::SideMarker sideMarker(int code) {
    switch (code) {
    case 1:
        return convert::SideMarker::Smiley;
    case 2:
        return convert::SideMarker::Text;
    default:
        return convert::SideMarker::None;
    }
}

// The format named as the page's format buttons name it: "bbcode", "rapitforum",
// "messenger", "discord".
convert::MarkupFormat formatNamed(std::string_view name) {
    if (name == "rapitforum") {
        return convert::MarkupFormat::Rapitforum;
    }
    if (name == "messenger") {
        return convert::MarkupFormat::Messenger;
    }
    if (name == "discord") {
        return convert::MarkupFormat::Discord;
    }
    return convert::MarkupFormat::Bbcode;
}

// The thread title of the last conversion, for "Thread-Titel kopieren".
std::string lastThreadTitle;
// What the last conversion tells about its post: the count line, what would make it fit the
// limit, and its messages or parts.
std::string lastCountLine;
std::string lastFitSuggestion;

// The messages of the last conversion and the format that names them, for handing them out
// one by one.
std::vector<std::u32string> lastMessages;
convert::MarkupFormat lastFormat = convert::MarkupFormat::Bbcode;

std::u32string fromUtf8(const char* text, int length) {
    return codec::decodeUtf8OrWindows1252(std::string_view(text, static_cast<std::size_t>(length)));
}

} // namespace

extern "C" {

// Uses the file at `path` as the settings file; on the first start it gets the factory
// colours, as the window's first start writes them. Returns the error message of a failed
// write.
EMSCRIPTEN_KEEPALIVE const char* tv_start(const char* path) {
    settingsPath = path;
    try {
        settings::seedAbsentColourSlots(settingsFile());
    } catch (const settings::WriteError& error) {
        return reply(error.what());
    }
    return reply("");
}

// The options as the window shows them after loading the settings file: one line per key,
// "section\tkey\tvalue", in the order "Optionen speichern" writes them, then the preview's
// background.
EMSCRIPTEN_KEEPALIVE const char* tv_options() {
    const settings::IniFile file = settingsFile();
    const settings::OptionModel options = settings::loadOptions(file);
    std::string lines;
    for (const settings::OptionKey& row : settings::optionTable()) {
        lines += utf8(row.section) + "\t" + utf8(row.key) + "\t" + utf8(row.value(options)) + "\n";
    }
    lines += utf8(settings::optionsSection) + "\t" + utf8(settings::previewDarkKey) + "\t" +
             (settings::loadPreviewDarkBackground(file) ? "1" : "0") + "\n";
    return reply(lines);
}

EMSCRIPTEN_KEEPALIVE const char* tv_read(const char* section, const char* key,
                                         const char* defaultValue) {
    return reply(
        utf8(settingsFile().readString(fromUtf8(section), fromUtf8(key), fromUtf8(defaultValue))));
}

// Writes one key; returns the error message of a failed write.
EMSCRIPTEN_KEEPALIVE const char* tv_write(const char* section, const char* key, const char* value) {
    try {
        settingsFile().writeString(fromUtf8(section), fromUtf8(key), fromUtf8(value));
    } catch (const settings::WriteError& error) {
        return reply(error.what());
    }
    return reply("");
}

// "Standard": the factory colours of bbcode (0) or rapitforum (1).
EMSCRIPTEN_KEEPALIVE const char* tv_factory_colours(int rapitforum) {
    try {
        settings::writeFactoryColours(settingsFile(), rapitforum != 0
                                                          ? settings::FactoryColours::Rapitforum
                                                          : settings::FactoryColours::Bbcode);
    } catch (const settings::WriteError& error) {
        return reply(error.what());
    }
    return reply("");
}

// The colour slots, one per line: name, bbcode default and rapitforum default, tab-separated.
EMSCRIPTEN_KEEPALIVE const char* tv_colour_slots() {
    std::string lines;
    for (const settings::ColourSlot& slot : settings::colourSlots) {
        lines += utf8(slot.name) + "\t" + utf8(slot.bbcodeDefault) + "\t" +
                 utf8(slot.rapitforumDefault) + "\n";
    }
    return reply(lines);
}

// The colour text as "Farbe speichern" stores it with the format (a bbcode code gets its "#").
EMSCRIPTEN_KEEPALIVE const char* tv_colour_to_store(const char* typed, const char* format) {
    return reply(utf8(settings::colourTextToStore(fromUtf8(typed), formatNamed(format))));
}

// "1" when the format's colours are hexadecimal codes, which the colour picker makes; else
// "0".
EMSCRIPTEN_KEEPALIVE const char* tv_hexadecimal_colours(const char* format) {
    return reply(settings::usesHexadecimalColours(formatNamed(format)) ? "1" : "0");
}

// The caption of the colour texts' column for the format: "Hex:" or "Farbcode".
EMSCRIPTEN_KEEPALIVE const char* tv_colour_caption(const char* format) {
    return reply(utf8(
        settings::colourTextCaption(formatNamed(format), settings::CaptionMoment::FormatChosen)));
}

// The alignment box's entries, one per line, in the order of their numbers in the settings.
EMSCRIPTEN_KEEPALIVE const char* tv_alignments() {
    std::string lines;
    for (const std::u32string& entry : convert::alignmentEntries()) {
        lines += utf8(entry) + "\n";
    }
    return reply(lines);
}

// The numbers of the side smileys, "first\tlast".
EMSCRIPTEN_KEEPALIVE const char* tv_smiley_range() {
    return reply(std::to_string(convert::firstSmiley) + "\t" + std::to_string(convert::lastSmiley));
}

// The text of a verdict of tv_identify.
EMSCRIPTEN_KEEPALIVE const char* tv_verdict_text(int verdict) {
    return reply(utf8(session::verdictText(static_cast<convert::PastedText>(verdict))));
}

// The verdict on a pasted text of `length` UTF-8 bytes: 0 a report, 1 a report converted
// before, 2 no report. Texts come with their length, so that a NUL in them ends nothing.
EMSCRIPTEN_KEEPALIVE int tv_identify(const char* text, int length) {
    return static_cast<int>(convert::identifyPastedText(fromUtf8(text, length)));
}

// Converts a report with the options of the settings file, as tarvolin-convert --settings
// does, and with the choices the settings file does not keep: each side's marker (0 none,
// 1 "Smilie", 2 "Text") and the link address. The post has "\n" line ends.
EMSCRIPTEN_KEEPALIVE const char* tv_convert(const char* report, int length, int attackerMarker,
                                            int defenderMarker, const char* linkAddress) {
    const settings::IniFile file = settingsFile();
    convert::Options options = settings::loadOptions(file).conversion;
    options.attacker.marker = sideMarker(attackerMarker);
    options.defender.marker = sideMarker(defenderMarker);
    options.linkAddress = fromUtf8(linkAddress);
    options = session::resolveOptions(std::move(options), {});
    const settings::IniColourSource colours(file);
    const convert::ConversionResult result = convert::convertReport(
        session::decodeReport(std::string_view(report, static_cast<std::size_t>(length))), options,
        colours);
    lastThreadTitle = utf8(result.threadTitle);
    lastMessages = result.messages;
    lastFormat = options.format;
    lastCountLine = utf8(result.countLine);
    lastFitSuggestion = utf8(result.fitSuggestion);
    return reply(session::postBytes(result.post, false));
}

// How many messages the post of the last conversion is sent in: 1, or for a long Discord
// post its parts "(1/3)" ...
EMSCRIPTEN_KEEPALIVE int tv_message_count() {
    return static_cast<int>(lastMessages.size());
}

// Message K (from 1) of the last conversion, as tarvolin-convert --part=K writes it; empty
// for K out of range.
EMSCRIPTEN_KEEPALIVE const char* tv_message(int part) {
    if (part < 1 || static_cast<std::size_t>(part) > lastMessages.size()) {
        return reply("");
    }
    return reply(session::postBytes(lastMessages[static_cast<std::size_t>(part) - 1], false));
}

// What the page says once message K of the last conversion is on the clipboard, three lines:
// the status ("Nachricht 2/3 in der Zwischenablage"), the caption of the button for the next
// one ("Nächste Nachricht (3/3)"), and "1" when a next one is left, else "0".
EMSCRIPTEN_KEEPALIVE const char* tv_hand_out(int part) {
    const convert::HandOutCaptions captions = convert::handOutCaptions(
        lastFormat, static_cast<std::size_t>(std::max(part, 1)), lastMessages.size());
    return reply(utf8(captions.onClipboard) + "\n" + utf8(captions.nextButton) + "\n" +
                 (captions.nextLeft ? "1" : "0"));
}

// The thread title of the report last converted; empty before a conversion and for a report
// without fleet headings.
EMSCRIPTEN_KEEPALIVE const char* tv_thread_title() {
    return reply(lastThreadTitle);
}

// "15.825 Zeichen, davon 6.191 Formatierung (39 %)" of the post last converted.
EMSCRIPTEN_KEEPALIVE const char* tv_count_line() {
    return reply(lastCountLine);
}

// What would make the post last converted fit its "Zeichenlimit"; empty when it fits.
EMSCRIPTEN_KEEPALIVE const char* tv_fit_suggestion() {
    return reply(lastFitSuggestion);
}

// The German message that refuses a "Zeichenlimit"; empty for a limit that is taken.
EMSCRIPTEN_KEEPALIVE const char* tv_limit_refusal(int limit) {
    if (limit <= 0 || static_cast<std::size_t>(limit) >= convert::smallestCharacterLimit) {
        return reply("");
    }
    return reply(utf8(convert::characterLimitRefusal(static_cast<std::size_t>(limit))));
}

// The post as the format of the settings file shows it (a forum, or Discord with its
// messages), as HTML; smileys in the folder of "Smiley-Adresse:" are "smiley:N" image sources.
EMSCRIPTEN_KEEPALIVE const char* tv_post_html(const char* post, int length) {
    const std::u32string text =
        session::decodeReport(std::string_view(post, static_cast<std::size_t>(length)));
    const convert::Options options = settings::loadOptions(settingsFile()).conversion;
    return reply(utf8(convert::postToHtml(text, options.format, options.smileyAddress)));
}

// Takes over every key of the file at `path` that the settings file knows and whose value
// is valid, into a copy of the settings file that replaces it only when at least one key
// was taken, so a failed import changes nothing. Returns "N\n" (the number of keys taken)
// followed by one line per skipped line of the file.
EMSCRIPTEN_KEEPALIVE const char* tv_import(const char* path) {
    const settings::FileContent imported = settings::readWholeFile(path);
    const settings::IniFile source(path);
    const std::vector<KnownKey> keys = knownKeys();
    std::set<std::size_t> takenLines;
    std::set<std::size_t> invalidLines;
    std::error_code error;
    std::filesystem::remove(mergePath, error);
    if (std::filesystem::exists(settingsPath)) {
        std::filesystem::copy_file(settingsPath, mergePath, error);
    }
    const settings::IniFile merged(mergePath);
    try {
        for (const KnownKey& known : keys) {
            const auto place = settings::ini::findKey(imported.bytes, known.section, known.key);
            if (!place.keyLine) {
                continue;
            }
            if (known.number && !holdsNumber(source, known)) {
                invalidLines.insert(place.keyLine->begin);
                continue;
            }
            merged.writeString(known.section, known.key,
                               source.readString(known.section, known.key, U""));
            takenLines.insert(place.keyLine->begin);
        }
    } catch (const settings::WriteError& failure) {
        return reply("0\n" + std::string(failure.what()) + "\n");
    }
    if (!takenLines.empty()) {
        std::filesystem::rename(mergePath, settingsPath, error);
        if (error) {
            return reply("0\n" + error.message() + "\n");
        }
    }
    std::string report = std::to_string(takenLines.size()) + "\n";
    for (const KeyLine& line : linesOf(imported.bytes)) {
        if (takenLines.contains(line.begin)) {
            continue;
        }
        const bool invalid = invalidLines.contains(line.begin);
        report += skippedLine(line, invalid ? "ungültiger Wert" : "unbekannt") + "\n";
    }
    return reply(report);
}

} // extern "C"
