/*
 * Restores the window's options from a settings file and writes them back, plus two keys that are
 * saved on their own. Loading starts from the design-time model and applies one restore step per
 * group, in a fixed order, because a radio key read as checked overrides earlier choices of its
 * group and may give the sides markers. Saving flattens the model into an ordered list of keys and
 * writes each one as an integer or as a text.
 */
#include "settings/option_model.hpp"

#include "convert/characters.hpp"
#include "convert/text.hpp"

#include <algorithm>
#include <climits>
#include <optional>
#include <variant>
#include <vector>

namespace tarvolin::settings {
namespace {

using convert::Alignment;
using convert::CoordinateDisplay;
using convert::FleetLayout;
using convert::MarkupFormat;
using convert::Shortening;
using convert::SideLabel;
using convert::SideMarker;

using convert::attackerDefaultSmiley;
using convert::defenderDefaultSmiley;
using convert::firstSmiley;
using convert::lastSmiley;

// One radio button, stored as a boolean key of its own in section "Optionen".
template <typename Choice> struct RadioKey {
    std::u32string_view key;
    Choice button;
    // The value readBool falls back to when the key is missing, so a missing key with a true
    // default still selects its button.
    bool checkedByDefault;
};

// Restores one radio button of a group whose selection is `selected`. Checked selects the
// button; true when it was not selected before, so that its click behaviour runs.
// Unchecked only unselects it, leaving the group without a selection.
template <typename Choice>
bool restoreRadio(const IniFile& file, const RadioKey<Choice>& radio, Choice& selected,
                  Choice unselected) {
    // Read as unchecked: the group loses its selection only if this button holds it, and a
    // selection made by an earlier key stays.
    if (!file.readBool(optionsSection, radio.key, radio.checkedByDefault)) {
        if (selected == radio.button) {
            selected = unselected;
        }
        return false;
    }
    // Example: with `selected` == Keep and "Smilie" read as checked, `selected` becomes Label and
    // the call returns true.
    const bool newlySelected = selected != radio.button;
    selected = radio.button;
    return newlySelected;
}

// Fills in only what is empty: a side that already has a marker other than None keeps it, and a
// smiley other than 0 stays.
void giveSideAMarker(SideLabel& side, int defaultSmiley) {
    if (side.marker == SideMarker::None) {
        side.marker = SideMarker::Smiley;
    }
    if (side.smiley == 0) {
        side.smiley = defaultSmiley;
    }
}

// The window as designed, before the settings file is read.
OptionModel designTimeOptions() {
    // Fields not set below keep the values of OptionModel's member initialisers.
    OptionModel model;
    model.autoUpdate = false;
    model.showOptions = false;
    convert::Options& options = model.conversion;
    options.shortening = Shortening::FirstTextLast;
    // loadOptions always overwrites this with the "Text" key, so this value does not survive
    // loading.
    options.shorteningText = U"Kabooom...";
    options.coordinates = CoordinateDisplay::Mask;
    options.attacker = SideLabel{};
    options.defender = SideLabel{};
    options.format = MarkupFormat::Bbcode;
    options.layout = FleetLayout::None;
    return model;
}

void restoreCoordinateDisplay(const IniFile& file, convert::Options& options) {
    // Keys are read in this order, so a later checked key wins. With none of them in the file,
    // Keep is selected by its default, then "Smilie" (default true) selects Label and the sides
    // get markers.
    const std::vector<RadioKey<CoordinateDisplay>> keys = {
        {U"Koords", CoordinateDisplay::Keep, true},
        {U"Koordsxx", CoordinateDisplay::Mask, false},
        {U"Koords()", CoordinateDisplay::Empty, false},
        {U"Smilie", CoordinateDisplay::Label, true},
    };
    for (const auto& radio : keys) {
        // Markers are added only when Label becomes selected by this key, not when it was already
        // selected.
        if (restoreRadio(file, radio, options.coordinates, CoordinateDisplay::None) &&
            radio.button == CoordinateDisplay::Label) {
            giveSidesAMarker(options);
        }
    }
}

int readSmiley(const IniFile& file, std::u32string_view key, int defaultSmiley) {
    // Out-of-range stored values are pulled to the nearest end, so a value above lastSmiley
    // becomes lastSmiley.
    return std::clamp(file.readInteger(smileySection, key, defaultSmiley), firstSmiley, lastSmiley);
}

void restoreSides(const IniFile& file, convert::Options& options) {
    options.attacker.smiley = readSmiley(file, U"Angreifer", attackerDefaultSmiley);
    options.defender.smiley = readSmiley(file, U"Verteidiger", defenderDefaultSmiley);
    options.attacker.text = file.readString(smileySection, U"Text1", U"");
    options.defender.text = file.readString(smileySection, U"Text2", U"");
}

void restoreLayout(const IniFile& file, convert::Options& options) {
    // With no layout key in the file, the true default of "Nebeneinander" selects SideBySide.
    const std::vector<RadioKey<FleetLayout>> keys = {
        {U"Nebeneinander", FleetLayout::SideBySide, true},
        {U"OldSchool", FleetLayout::OldSchool, false},
        {U"Untereinander", FleetLayout::List, false},
    };
    for (const auto& radio : keys) {
        restoreRadio(file, radio, options.layout, FleetLayout::None);
    }
}

void restoreShortening(const IniFile& file, convert::Options& options) {
    // With neither key in the file, "kurz" selects FirstTextLast.
    const std::vector<RadioKey<Shortening>> keys = {
        {U"kurz", Shortening::FirstTextLast, true},
        {U"extremkurz", Shortening::Summary, false},
    };
    for (const auto& radio : keys) {
        restoreRadio(file, radio, options.shortening, Shortening::None);
    }
}

// "rapitforum" has no key: it is selected when neither "bbcode" nor "Messenger" reads
// as checked. "Discord" checked overrides both.
void restoreFormat(const IniFile& file, convert::Options& options) {
    using Selection = std::optional<MarkupFormat>;
    // An empty optional stands for a group without a selection. Example: "bbcode" 0 unselects
    // Bbcode, "Messenger" 0 changes nothing, and the format becomes Rapitforum. If both read 1,
    // Messenger wins as the later key.
    const std::vector<RadioKey<Selection>> keys = {
        {bbcodeKey, MarkupFormat::Bbcode, true},
        {messengerKey, MarkupFormat::Messenger, false},
    };
    Selection selected = options.format;
    for (const auto& radio : keys) {
        restoreRadio(file, radio, selected, Selection{});
    }
    options.format = selected.value_or(MarkupFormat::Rapitforum);
    // Read after the other two with a false default, so a file without "Discord" keeps the format
    // they give.
    if (file.readBool(optionsSection, discordKey, false)) {
        options.format = MarkupFormat::Discord;
    }
}

void restoreGeneral(const IniFile& file, convert::Options& options) {
    options.removeTechs = file.readBool(optionsSection, U"Techs", false);
    restoreLayout(file, options);
    options.colour = file.readBool(optionsSection, U"Format", false);
    options.quote = file.readBool(optionsSection, U"Quote", false);
    options.align = file.readBool(optionsSection, U"Ausrichten", false);
    restoreShortening(file, options);
    // The stored integer is an index, the counterpart of alignmentIndex in storedKeys.
    options.alignment = convert::alignmentAt(file.readInteger(optionsSection, U"Ausrichtung", 0));
    restoreFormat(file, options);
    options.link = file.readBool(optionsSection, U"SaveKB", false);
}

// A stored "Zeichenlimit" as a number: decimal digits only, at most nine of them.
std::optional<std::size_t> storedLimit(std::u32string_view text) {
    // Nine digits keep the value at most 999,999,999, so the loop cannot overflow and the value
    // fits in an int when saved.
    constexpr std::size_t mostDigits = 9;
    if (text.empty() || text.size() > mostDigits ||
        !std::all_of(text.begin(), text.end(), convert::isDecimalDigit)) {
        return std::nullopt;
    }
    std::size_t limit = 0;
    for (const char32_t digit : text) {
        // Example: "250" gives 2, then 25, then 250.
        limit = limit * 10 + static_cast<std::size_t>(digit - U'0');
    }
    return limit;
}

void restoreCharacterLimit(const IniFile& file, OptionModel& model) {
    // A missing key reads as "0", which means no limit and adds no note.
    const std::u32string stored = file.readString(optionsSection, characterLimitKey, U"0");
    const std::optional<std::size_t> limit = storedLimit(stored);
    // Accepts 0 or any value of at least smallestCharacterLimit. Otherwise characterLimit keeps
    // the starting model's value and a German note is appended.
    if (limit && (*limit == 0 || *limit >= convert::smallestCharacterLimit)) {
        model.conversion.characterLimit = *limit;
        return;
    }
    model.loadNotes.push_back(U"Zeichenlimit „" + stored +
                              U"“ aus den Einstellungen gilt nicht (mindestens " +
                              convert::decimal(convert::smallestCharacterLimit) +
                              U" Zeichen, 0 für kein Limit): kein Limit.");
}

// A key and what saving writes for it: a text (a check box's "1" or "0" among them) or a
// number.
struct StoredKey {
    std::u32string_view section;
    std::u32string_view key;
    // int for "Ausrichtung", the two smileys and "Zeichenlimit". Every other key holds text.
    std::variant<std::u32string, int> value;
};

std::u32string flag(bool checked) {
    return checked ? U"1" : U"0";
}

// The option keys in the order "Optionen speichern" writes them.
std::vector<StoredKey> storedKeys(const OptionModel& model) {
    const convert::Options& o = model.conversion;
    const std::u32string_view opt = optionsSection;
    const std::u32string_view smi = smileySection;
    // Each radio button is written as its own flag. Rapitforum and Discord both write "bbcode" and
    // "Messenger" as 0, so reading back gives Rapitforum, which a Discord of 1 then overrides. A
    // limit above INT_MAX is written as INT_MAX.
    return {
        {opt, U"Techs", flag(o.removeTechs)},
        {opt, U"Schiffszahl", flag(o.removeCounts)},
        {opt, U"Nebeneinander", flag(o.layout == FleetLayout::SideBySide)},
        {opt, U"OldSchool", flag(o.layout == FleetLayout::OldSchool)},
        {opt, U"Untereinander", flag(o.layout == FleetLayout::List)},
        {opt, U"Format", flag(o.colour)},
        {opt, U"Quote", flag(o.quote)},
        {opt, U"Ausrichten", flag(o.align)},
        {opt, U"kurz", flag(o.shortening == Shortening::FirstTextLast)},
        {opt, U"extremkurz", flag(o.shortening == Shortening::Summary)},
        {opt, bbcodeKey, flag(o.format == MarkupFormat::Bbcode)},
        {opt, messengerKey, flag(o.format == MarkupFormat::Messenger)},
        {opt, U"SaveKB", flag(o.link)},
        {opt, U"Ausrichtung", convert::alignmentIndex(o.alignment)},
        {opt, U"Text", o.shorteningText},
        {opt, U"Koords", flag(o.coordinates == CoordinateDisplay::Keep)},
        {opt, U"Koordsxx", flag(o.coordinates == CoordinateDisplay::Mask)},
        {opt, U"Koords()", flag(o.coordinates == CoordinateDisplay::Empty)},
        {opt, U"Smilie", flag(o.coordinates == CoordinateDisplay::Label)},
        {smi, U"Angreifer", o.attacker.smiley},
        {smi, U"Verteidiger", o.defender.smiley},
        {smi, U"Text1", o.attacker.text},
        {smi, U"Text2", o.defender.text},
        {opt, U"autoupdate", flag(model.autoUpdate)},
        {opt, U"Bilanz", flag(o.balance)},
        {opt, smileyAddressKey, o.smileyAddress},
        {opt, discordKey, flag(o.format == MarkupFormat::Discord)},
        {opt, characterLimitKey,
         static_cast<int>(std::min<std::size_t>(o.characterLimit, INT_MAX))},
    };
}

} // namespace

void giveSidesAMarker(convert::Options& options) {
    giveSideAMarker(options.attacker, attackerDefaultSmiley);
    giveSideAMarker(options.defender, defenderDefaultSmiley);
}

OptionModel factoryOptions() {
    // Only the member initialisers of OptionModel and convert::Options apply here.
    return OptionModel{};
}

OptionModel loadOptions(const IniFile& file) {
    // Coordinate display is restored before the sides so that the smileys read from the file
    // replace the ones giveSidesAMarker put in, while the markers it set stay.
    OptionModel model = designTimeOptions();
    convert::Options& options = model.conversion;
    restoreCoordinateDisplay(file, options);
    restoreSides(file, options);
    restoreGeneral(file, options);
    // Defaults to true when missing, unlike the design-time false.
    model.autoUpdate = file.readBool(optionsSection, U"autoupdate", true);
    options.removeCounts = file.readBool(optionsSection, U"Schiffszahl", false);
    // Unchecked when missing, so a settings file saved without the key keeps its posts.
    options.balance = file.readBool(optionsSection, U"Bilanz", false);
    // Empty or missing: the build's address (see convert::smileyFolder).
    options.smileyAddress = file.readString(optionsSection, smileyAddressKey, U"");
    model.showOptions = file.readBool(optionsSection, showOptionsKey, false);
    options.shorteningText = file.readString(optionsSection, U"Text", U"Kabooom");
    restoreCharacterLimit(file, model);
    return model;
}

void saveOptions(const IniFile& file, const OptionModel& options) {
    // Keys are written in storedKeys order, each through writeInteger or writeString depending on
    // the alternative it holds.
    for (const StoredKey& stored : storedKeys(options)) {
        if (const int* number = std::get_if<int>(&stored.value)) {
            file.writeInteger(stored.section, stored.key, *number);
        } else {
            file.writeString(stored.section, stored.key, std::get<std::u32string>(stored.value));
        }
    }
}

void saveShowOptions(const IniFile& file, bool shown) {
    file.writeBool(optionsSection, showOptionsKey, shown);
}

bool loadPreviewDarkBackground(const IniFile& file) {
    // A missing key reads as true, so the background is dark until a light one is saved.
    return file.readBool(optionsSection, previewDarkKey, true);
}

void savePreviewDarkBackground(const IniFile& file, bool dark) {
    file.writeBool(optionsSection, previewDarkKey, dark);
}

} // namespace tarvolin::settings
