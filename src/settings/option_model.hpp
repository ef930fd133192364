#pragma once

#include "convert/options.hpp"
#include "settings/ini_file.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace tarvolin::settings {

inline constexpr std::u32string_view optionsSection = U"Optionen";
inline constexpr std::u32string_view smileySection = U"Smilie";
// The markup format's keys; "rapitforum" has none and is all of them holding "0".
inline constexpr std::u32string_view bbcodeKey = U"bbcode";
inline constexpr std::u32string_view messengerKey = U"Messenger";
// "Smiley-Adresse:", the folder of the posts' smileys; empty means the build's.
inline constexpr std::u32string_view smileyAddressKey = U"SmileyURL";
// Discord: "1" selects it whatever "bbcode" and "Messenger" say; while it is chosen both of
// them are written "0". A file without the key keeps the format the other two give.
inline constexpr std::u32string_view discordKey = U"Discord";
// "Zeichenlimit": a number, 0 for none; a value below the smallest limit or not a number
// counts as 0, and loading says so.
inline constexpr std::u32string_view characterLimitKey = U"Zeichenlimit";
// Written on their own, never by "Optionen speichern": the options panel toggle and the
// preview's background.
inline constexpr std::u32string_view showOptionsKey = U"Show";
inline constexpr std::u32string_view previewDarkKey = U"VorschauDunkel";

// Every option the settings file keeps, as the window holds it in its controls.
struct OptionModel {
    convert::Options conversion;
    bool autoUpdate = true;   // "Automatisch nach Updates suchen"
    bool showOptions = false; // "Show": options panel shown (wide window)
    // What loading found unusable and replaced, as German lines for the log.
    std::vector<std::u32string> loadNotes;

    bool operator==(const OptionModel&) const = default;
};

// The window's state after a first start without a settings file.
OptionModel factoryOptions();

// The window as designed, before the settings file is read (see the option table's values
// before loading).
OptionModel optionsBeforeLoading();

// Restores the options from the settings file key by key in the order of optionTable(),
// starting from the window's design-time selection, with its radio-group rules: a key read
// as checked selects its button and unselects the others of its group, a key read as
// unchecked only unselects its own button, so the last checked key of a group wins.
OptionModel loadOptions(const IniFile& file);

// "Optionen speichern": writes the option keys in their order. Throws WriteError
// at the failing key; keys written before it stay written. Writes neither "Show" nor colours.
void saveOptions(const IniFile& file, const OptionModel& options);

// The options panel toggle: writes "Show" at once.
void saveShowOptions(const IniFile& file, bool shown);

// The preview's background, "VorschauDunkel": dark unless the user chose light. It is
// written only when the user flips the switch, never by "Optionen speichern".
bool loadPreviewDarkBackground(const IniFile& file);
void savePreviewDarkBackground(const IniFile& file, bool dark);

} // namespace tarvolin::settings
