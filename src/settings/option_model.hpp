#pragma once

#include "convert/options.hpp"
#include "ini_file.hpp"

namespace tarvolin::settings {

// Every option the settings file keeps, as the window holds it in its controls.
struct OptionModel {
    convert::Options conversion;
    bool autoUpdate = true;     // "Automatisch nach Updates suchen"
    bool showOptions = false;   // "Show": options panel shown (wide window)

    bool operator==(const OptionModel&) const = default;
};

// The window's state after a first start without a settings file.
OptionModel factoryOptions();

// Restores the options from the settings file in the order of the start-up loading,
// starting from the window's design-time selection, with its radio-group rules.
OptionModel loadOptions(const IniFile& file);

// "Optionen speichern": writes the 24 option keys in their order. Throws WriteError
// at the failing key; keys written before it stay written.
void saveOptions(const IniFile& file, const OptionModel& options);

} // namespace tarvolin::settings
