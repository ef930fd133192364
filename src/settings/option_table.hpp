#pragma once

#include "settings/option_model.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tarvolin::settings {

// How a key's value is written: a check box's "1" or "0", a decimal number, or a text.
enum class OptionKind { Flag, Number, Text };

// One key that "Optionen speichern" writes, and the option it holds. Values are the texts
// the settings file holds.
struct OptionKey {
    std::u32string_view section;
    std::u32string_view key;
    OptionKind kind;
    // The value loading takes for a missing key, as a first start without a settings file
    // reads it. A radio button's group may select another button after it: "Koords" reads
    // as checked, then "Smilie" selects label mode.
    std::u32string_view factory;
    // The value the window is designed with and holds before the settings file is read,
    // where it differs from the factory value; its reason stands beside the row.
    std::optional<std::u32string_view> beforeLoading;
    // The key's value as saving writes it.
    std::u32string (*value)(const OptionModel& model);
    // Restores the key's value. A radio button's key read as checked selects its button and
    // unselects the others of its group; read as unchecked it only unselects its own
    // button, so the last checked key of a group wins.
    void (*restore)(OptionModel& model, std::u32string_view value);
};

// Every option key, in the order "Optionen speichern" writes them. Loading reads them in
// the same order: a radio group's keys keep their order, and the coordinate labels come
// before the sides' smileys.
std::span<const OptionKey> optionTable();

} // namespace tarvolin::settings
