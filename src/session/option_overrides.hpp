#pragma once

#include "convert/options.hpp"

#include <cstddef>
#include <optional>
#include <string>

namespace tarvolin::session {

// A side's marker as a flag sets it: the number counts only for a smiley, the text only
// for a text; the other stays as the settings file gave it.
struct SideOverride {
    convert::SideMarker marker = convert::SideMarker::None;
    int smiley = 0;
    std::u32string text;

    bool operator==(const SideOverride&) const = default;
};

// The options the command-line flags set; an empty field leaves the settings file's value.
struct OptionOverrides {
    std::optional<convert::MarkupFormat> format;
    std::optional<convert::Shortening> shortening;
    std::optional<std::u32string> shorteningText;
    std::optional<convert::CoordinateDisplay> coordinates;
    std::optional<SideOverride> attacker;
    std::optional<SideOverride> defender;
    std::optional<convert::FleetLayout> layout;
    std::optional<bool> removeTechs;
    std::optional<bool> removeCounts;
    std::optional<bool> colour;
    std::optional<bool> quote;
    std::optional<bool> align;
    std::optional<convert::Alignment> alignment;
    std::optional<bool> link;
    std::optional<std::u32string> linkAddress;
    std::optional<bool> balance;
    std::optional<std::u32string> smileyAddress;
    std::optional<int> titleLimit;
    std::optional<std::size_t> characterLimit;

    bool operator==(const OptionOverrides&) const = default;
};

// The options of a run: those of the settings file, overridden by the flags. In label mode
// the sides get their markers as choosing "(        / Text)" gives them in the window
// (convert::giveSidesAMarker).
convert::Options resolveOptions(convert::Options fromSettings, const OptionOverrides& flags);

} // namespace tarvolin::session
