/*
 * Builds a run's options by starting from the settings file's values and replacing each field that
 * a command-line flag set. A flag left empty keeps the file's value. A side's marker is replaced
 * as one choice, taking over the smiley number or the text only for the marker kind that uses it.
 * After every flag is applied, label coordinate display passes the result to
 * convert::giveSidesAMarker.
 */
#include "session/option_overrides.hpp"

namespace tarvolin::session {

namespace {

// Assigns only when the flag holds a value; an empty optional leaves target untouched, so the
// settings value survives.
template <typename Value> void overrideWith(Value& target, const std::optional<Value>& flag) {
    if (flag) {
        target = *flag;
    }
}

// The marker always follows the flag, but the smiley number is copied only for Smiley and the text
// only for Text; a Text flag, for example, leaves side.smiley as the settings file gave it.
void overrideSide(convert::SideLabel& side, const std::optional<SideOverride>& flag) {
    if (!flag) {
        return;
    }
    side.marker = flag->marker;
    if (flag->marker == convert::SideMarker::Smiley) {
        side.smiley = flag->smiley;
    }
    if (flag->marker == convert::SideMarker::Text) {
        side.text = flag->text;
    }
}

} // namespace

convert::Options resolveOptions(convert::Options fromSettings, const OptionOverrides& flags) {
    convert::Options options = std::move(fromSettings);
    overrideWith(options.format, flags.format);
    overrideWith(options.shortening, flags.shortening);
    overrideWith(options.shorteningText, flags.shorteningText);
    overrideWith(options.coordinates, flags.coordinates);
    overrideSide(options.attacker, flags.attacker);
    overrideSide(options.defender, flags.defender);
    overrideWith(options.layout, flags.layout);
    overrideWith(options.removeTechs, flags.removeTechs);
    overrideWith(options.removeCounts, flags.removeCounts);
    overrideWith(options.colour, flags.colour);
    overrideWith(options.quote, flags.quote);
    overrideWith(options.align, flags.align);
    overrideWith(options.alignment, flags.alignment);
    overrideWith(options.link, flags.link);
    overrideWith(options.linkAddress, flags.linkAddress);
    overrideWith(options.balance, flags.balance);
    overrideWith(options.smileyAddress, flags.smileyAddress);
    overrideWith(options.titleLimit, flags.titleLimit);
    overrideWith(options.characterLimit, flags.characterLimit);
    // Checked after every override, so giveSidesAMarker sees the options with the coordinates flag
    // and both sides' flags already applied.
    if (options.coordinates == convert::CoordinateDisplay::Label) {
        convert::giveSidesAMarker(options);
    }
    return options;
}

} // namespace tarvolin::session
