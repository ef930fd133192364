#include "settings/option_table.hpp"

#include "convert/characters.hpp"
#include "convert/text.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace tarvolin::settings {
namespace {

using convert::CoordinateDisplay;
using convert::FleetLayout;
using convert::MarkupFormat;
using convert::Options;
using convert::Shortening;

std::u32string flag(bool checked) {
    return checked ? U"1" : U"0";
}

bool isChecked(std::u32string_view value) {
    return value == U"1";
}

std::u32string decimalText(int number) {
    const std::string digits = std::to_string(number);
    return {digits.begin(), digits.end()};
}

// The values reach the rows as loading or the table writes them, so they are decimal.
int numberIn(std::u32string_view value) {
    const std::string digits(value.begin(), value.end());
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

// A stored "Zeichenlimit" as a number: decimal digits only, at most nine of them.
std::optional<std::size_t> storedLimit(std::u32string_view text) {
    constexpr std::size_t mostDigits = 9;
    if (text.empty() || text.size() > mostDigits ||
        !std::all_of(text.begin(), text.end(), convert::isDecimalDigit)) {
        return std::nullopt;
    }
    std::size_t limit = 0;
    for (const char32_t digit : text) {
        limit = limit * 10 + static_cast<std::size_t>(digit - U'0');
    }
    return limit;
}

// A stored limit that is no number, or too small for a part, counts as none, and loading
// notes why.
void restoreCharacterLimit(OptionModel& model, std::u32string_view value) {
    const std::optional<std::size_t> limit = storedLimit(value);
    if (limit && (*limit == 0 || *limit >= convert::smallestCharacterLimit)) {
        model.conversion.characterLimit = *limit;
        return;
    }
    model.conversion.characterLimit = 0;
    model.loadNotes.push_back(U"Zeichenlimit „" + std::u32string(value) +
                              U"“ aus den Einstellungen gilt nicht (mindestens " +
                              convert::decimal(convert::smallestCharacterLimit) +
                              U" Zeichen, 0 für kein Limit): kein Limit.");
}

template <auto field> std::u32string flagValue(const OptionModel& model) {
    return flag(model.conversion.*field);
}

template <auto field> void restoreFlag(OptionModel& model, std::u32string_view value) {
    model.conversion.*field = isChecked(value);
}

template <auto field> std::u32string textValue(const OptionModel& model) {
    return model.conversion.*field;
}

template <auto field> void restoreText(OptionModel& model, std::u32string_view value) {
    model.conversion.*field = value;
}

template <auto field, auto button> std::u32string radioValue(const OptionModel& model) {
    return flag(model.conversion.*field == button);
}

template <auto field, auto button, auto none>
void restoreRadio(OptionModel& model, std::u32string_view value) {
    auto& selected = model.conversion.*field;
    if (isChecked(value)) {
        selected = button;
    } else if (selected == button) {
        selected = none;
    }
}

// Choosing label mode gives the sides without a marker theirs, as the window's click on the
// button does when the loading selects it.
void restoreLabelMode(OptionModel& model, std::u32string_view value) {
    const bool newlySelected =
        isChecked(value) && model.conversion.coordinates != CoordinateDisplay::Label;
    restoreRadio<&Options::coordinates, CoordinateDisplay::Label, CoordinateDisplay::None>(model,
                                                                                           value);
    if (newlySelected) {
        convert::giveSidesAMarker(model.conversion);
    }
}

template <auto side> std::u32string smileyValue(const OptionModel& model) {
    return decimalText((model.conversion.*side).smiley);
}

template <auto side> void restoreSmiley(OptionModel& model, std::u32string_view value) {
    (model.conversion.*side).smiley =
        std::clamp(numberIn(value), convert::firstSmiley, convert::lastSmiley);
}

template <auto side> std::u32string sideTextValue(const OptionModel& model) {
    return (model.conversion.*side).text;
}

template <auto side> void restoreSideText(OptionModel& model, std::u32string_view value) {
    (model.conversion.*side).text = value;
}

using BeforeLoading = std::optional<std::u32string_view>;

template <auto field>
constexpr OptionKey flagKey(std::u32string_view key, std::u32string_view factory) {
    return {optionsSection,    key, OptionKind::Flag, factory, {}, flagValue<field>,
            restoreFlag<field>};
}

// A radio button of the group `field`: `button` is its choice, `none` the group without a
// selection.
template <auto field, auto button, auto none>
constexpr OptionKey radioKey(std::u32string_view key, std::u32string_view factory,
                             BeforeLoading beforeLoading = {}) {
    return {optionsSection,
            key,
            OptionKind::Flag,
            factory,
            beforeLoading,
            radioValue<field, button>,
            restoreRadio<field, button, none>};
}

template <auto button>
constexpr OptionKey layoutKey(std::u32string_view key, std::u32string_view factory,
                              BeforeLoading beforeLoading = {}) {
    return radioKey<&Options::layout, button, FleetLayout::None>(key, factory, beforeLoading);
}

template <auto button>
constexpr OptionKey shorteningKey(std::u32string_view key, std::u32string_view factory) {
    return radioKey<&Options::shortening, button, Shortening::None>(key, factory);
}

// "rapitforum" has no key: it is the format when no key of the group reads as checked.
template <auto button>
constexpr OptionKey formatKey(std::u32string_view key, std::u32string_view factory) {
    return radioKey<&Options::format, button, MarkupFormat::Rapitforum>(key, factory);
}

template <auto button>
constexpr OptionKey coordinateKey(std::u32string_view key, std::u32string_view factory,
                                  BeforeLoading beforeLoading = {}) {
    return radioKey<&Options::coordinates, button, CoordinateDisplay::None>(key, factory,
                                                                            beforeLoading);
}

template <auto side>
constexpr OptionKey smileyKey(std::u32string_view key, std::u32string_view factory) {
    return {smileySection,      key, OptionKind::Number, factory, {}, smileyValue<side>,
            restoreSmiley<side>};
}

template <auto side> constexpr OptionKey sideTextKey(std::u32string_view key) {
    return {smileySection,        key, OptionKind::Text, U"", {}, sideTextValue<side>,
            restoreSideText<side>};
}

// Constant, so that it stands before any code runs, static initialisers included.
constexpr std::array optionKeys = {
    flagKey<&Options::removeTechs>(U"Techs", U"0"),
    flagKey<&Options::removeCounts>(U"Schiffszahl", U"0"),
    // No layout is selected as designed.
    layoutKey<FleetLayout::SideBySide>(U"Nebeneinander", U"1", U"0"),
    layoutKey<FleetLayout::OldSchool>(U"OldSchool", U"0"),
    layoutKey<FleetLayout::List>(U"Untereinander", U"0"),
    flagKey<&Options::colour>(U"Format", U"0"),
    flagKey<&Options::quote>(U"Quote", U"0"),
    flagKey<&Options::align>(U"Ausrichten", U"0"),
    shorteningKey<Shortening::FirstTextLast>(U"kurz", U"1"),
    shorteningKey<Shortening::Summary>(U"extremkurz", U"0"),
    formatKey<MarkupFormat::Bbcode>(bbcodeKey, U"1"),
    formatKey<MarkupFormat::Messenger>(messengerKey, U"0"),
    flagKey<&Options::link>(U"SaveKB", U"0"),
    OptionKey{optionsSection,
              U"Ausrichtung",
              OptionKind::Number,
              U"0",
              {},
              [](const OptionModel& model) {
                  return decimalText(convert::alignmentIndex(model.conversion.alignment));
              },
              [](OptionModel& model, std::u32string_view value) {
                  model.conversion.alignment = convert::alignmentAt(numberIn(value));
              }},
    // The design's text ends in "...", the first start's does not.
    OptionKey{optionsSection, U"Text", OptionKind::Text, U"Kabooom", U"Kabooom...",
              textValue<&Options::shorteningText>, restoreText<&Options::shorteningText>},
    // As designed "(x:x:x)" is selected; a first start selects "(1:1:1)" and then, later in
    // the group, label mode.
    coordinateKey<CoordinateDisplay::Keep>(U"Koords", U"1", U"0"),
    coordinateKey<CoordinateDisplay::Mask>(U"Koordsxx", U"0", U"1"),
    coordinateKey<CoordinateDisplay::Empty>(U"Koords()", U"0"),
    OptionKey{optionsSection, U"Smilie", OptionKind::Flag, U"1", U"0",
              radioValue<&Options::coordinates, CoordinateDisplay::Label>, restoreLabelMode},
    smileyKey<&Options::attacker>(U"Angreifer", U"3"),
    smileyKey<&Options::defender>(U"Verteidiger", U"1"),
    sideTextKey<&Options::attacker>(U"Text1"),
    sideTextKey<&Options::defender>(U"Text2"),
    // Off as designed, so that no update is looked for before the settings are read; on
    // after a first start.
    OptionKey{
        optionsSection, U"autoupdate", OptionKind::Flag, U"1", U"0",
        [](const OptionModel& model) { return flag(model.autoUpdate); },
        [](OptionModel& model, std::u32string_view value) { model.autoUpdate = isChecked(value); }},
    // Unchecked when missing, so a settings file saved without the key keeps its posts.
    flagKey<&Options::balance>(U"Bilanz", U"0"),
    // Empty or missing: the build's address (see convert::smileyFolder).
    OptionKey{optionsSection,
              smileyAddressKey,
              OptionKind::Text,
              U"",
              {},
              textValue<&Options::smileyAddress>,
              restoreText<&Options::smileyAddress>},
    // Written after the format keys, so a file without it keeps the format they give.
    formatKey<MarkupFormat::Discord>(discordKey, U"0"),
    // A number, read as its text so that a stored value which is no limit can be noted.
    OptionKey{optionsSection,
              characterLimitKey,
              OptionKind::Text,
              U"0",
              {},
              [](const OptionModel& model) {
                  return convert::decimal(
                      static_cast<std::int64_t>(model.conversion.characterLimit));
              },
              restoreCharacterLimit},
};

} // namespace

std::span<const OptionKey> optionTable() {
    return optionKeys;
}

} // namespace tarvolin::settings
