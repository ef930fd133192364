#include "settings/option_table.hpp"

#include <algorithm>
#include <array>
#include <charconv>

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

// A radio button of the group `field`: `button` is its choice, `none` the group without a
// selection.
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

template <auto button>
constexpr OptionKey coordinateKey(std::u32string_view key, std::u32string_view factory,
                                  std::optional<std::u32string_view> beforeLoading) {
    return {optionsSection,
            key,
            OptionKind::Flag,
            factory,
            beforeLoading,
            radioValue<&Options::coordinates, button>,
            restoreRadio<&Options::coordinates, button, CoordinateDisplay::None>};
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

constexpr std::u32string_view opt = optionsSection;
constexpr std::u32string_view smi = smileySection;
constexpr auto flagKind = OptionKind::Flag;

const std::array optionKeys = {
    OptionKey{opt,
              U"Techs",
              flagKind,
              U"0",
              {},
              flagValue<&Options::removeTechs>,
              restoreFlag<&Options::removeTechs>},
    OptionKey{opt,
              U"Schiffszahl",
              flagKind,
              U"0",
              {},
              flagValue<&Options::removeCounts>,
              restoreFlag<&Options::removeCounts>},
    // No layout is selected as designed.
    OptionKey{opt, U"Nebeneinander", flagKind, U"1", U"0",
              radioValue<&Options::layout, FleetLayout::SideBySide>,
              restoreRadio<&Options::layout, FleetLayout::SideBySide, FleetLayout::None>},
    OptionKey{opt,
              U"OldSchool",
              flagKind,
              U"0",
              {},
              radioValue<&Options::layout, FleetLayout::OldSchool>,
              restoreRadio<&Options::layout, FleetLayout::OldSchool, FleetLayout::None>},
    OptionKey{opt,
              U"Untereinander",
              flagKind,
              U"0",
              {},
              radioValue<&Options::layout, FleetLayout::List>,
              restoreRadio<&Options::layout, FleetLayout::List, FleetLayout::None>},
    OptionKey{opt,
              U"Format",
              flagKind,
              U"0",
              {},
              flagValue<&Options::colour>,
              restoreFlag<&Options::colour>},
    OptionKey{opt,
              U"Quote",
              flagKind,
              U"0",
              {},
              flagValue<&Options::quote>,
              restoreFlag<&Options::quote>},
    OptionKey{opt,
              U"Ausrichten",
              flagKind,
              U"0",
              {},
              flagValue<&Options::align>,
              restoreFlag<&Options::align>},
    OptionKey{opt,
              U"kurz",
              flagKind,
              U"1",
              {},
              radioValue<&Options::shortening, Shortening::FirstTextLast>,
              restoreRadio<&Options::shortening, Shortening::FirstTextLast, Shortening::None>},
    OptionKey{opt,
              U"extremkurz",
              flagKind,
              U"0",
              {},
              radioValue<&Options::shortening, Shortening::Summary>,
              restoreRadio<&Options::shortening, Shortening::Summary, Shortening::None>},
    // "rapitforum" has no key: it is the format when no key of the group reads as checked.
    OptionKey{opt,
              bbcodeKey,
              flagKind,
              U"1",
              {},
              radioValue<&Options::format, MarkupFormat::Bbcode>,
              restoreRadio<&Options::format, MarkupFormat::Bbcode, MarkupFormat::Rapitforum>},
    OptionKey{opt,
              messengerKey,
              flagKind,
              U"0",
              {},
              radioValue<&Options::format, MarkupFormat::Messenger>,
              restoreRadio<&Options::format, MarkupFormat::Messenger, MarkupFormat::Rapitforum>},
    OptionKey{
        opt, U"SaveKB", flagKind, U"0", {}, flagValue<&Options::link>, restoreFlag<&Options::link>},
    OptionKey{opt,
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
    OptionKey{opt, U"Text", OptionKind::Text, U"Kabooom", U"Kabooom...",
              textValue<&Options::shorteningText>, restoreText<&Options::shorteningText>},
    // As designed "(x:x:x)" is selected; a first start selects "(1:1:1)" and then, later in
    // the group, label mode.
    coordinateKey<CoordinateDisplay::Keep>(U"Koords", U"1", U"0"),
    coordinateKey<CoordinateDisplay::Mask>(U"Koordsxx", U"0", U"1"),
    coordinateKey<CoordinateDisplay::Empty>(U"Koords()", U"0", {}),
    OptionKey{opt, U"Smilie", flagKind, U"1", U"0",
              radioValue<&Options::coordinates, CoordinateDisplay::Label>, restoreLabelMode},
    OptionKey{smi,
              U"Angreifer",
              OptionKind::Number,
              U"3",
              {},
              smileyValue<&Options::attacker>,
              restoreSmiley<&Options::attacker>},
    OptionKey{smi,
              U"Verteidiger",
              OptionKind::Number,
              U"1",
              {},
              smileyValue<&Options::defender>,
              restoreSmiley<&Options::defender>},
    OptionKey{smi,
              U"Text1",
              OptionKind::Text,
              U"",
              {},
              sideTextValue<&Options::attacker>,
              restoreSideText<&Options::attacker>},
    OptionKey{smi,
              U"Text2",
              OptionKind::Text,
              U"",
              {},
              sideTextValue<&Options::defender>,
              restoreSideText<&Options::defender>},
    // Off as designed, so that no update is looked for before the settings are read; on
    // after a first start.
    OptionKey{
        opt, U"autoupdate", flagKind, U"1", U"0",
        [](const OptionModel& model) { return flag(model.autoUpdate); },
        [](OptionModel& model, std::u32string_view value) { model.autoUpdate = isChecked(value); }},
    // Unchecked when missing, so a settings file saved without the key keeps its posts.
    OptionKey{opt,
              U"Bilanz",
              flagKind,
              U"0",
              {},
              flagValue<&Options::balance>,
              restoreFlag<&Options::balance>},
    // Empty or missing: the build's address (see convert::smileyFolder).
    OptionKey{opt,
              smileyAddressKey,
              OptionKind::Text,
              U"",
              {},
              textValue<&Options::smileyAddress>,
              restoreText<&Options::smileyAddress>},
    // Written last, so a file without it keeps the format the two keys above give.
    OptionKey{opt,
              discordKey,
              flagKind,
              U"0",
              {},
              radioValue<&Options::format, MarkupFormat::Discord>,
              restoreRadio<&Options::format, MarkupFormat::Discord, MarkupFormat::Rapitforum>},
};

} // namespace

std::span<const OptionKey> optionTable() {
    return optionKeys;
}

} // namespace tarvolin::settings
