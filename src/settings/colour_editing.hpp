#pragma once

#include "convert/options.hpp"
#include "settings/colour_table.hpp"
#include "settings/ini_file.hpp"

#include <optional>
#include <string>
#include <string_view>

// The rules behind the buttons of tab "Farben": what "Farbe speichern" stores and which
// factory table "Standard" writes. The window only reads its controls and calls these.
namespace tarvolin::settings {

// Whether the format's colours are "#RRGGBB" codes, which the colour dialog makes: bbcode's,
// and Discord's, which its posts show as the nearest of Discord's ANSI colours.
bool usesHexadecimalColours(convert::MarkupFormat format);

// "Farbe speichern" stores the format choice first, as "Optionen speichern" does: "bbcode",
// then "Messenger", then "Discord" when Discord is chosen or the file has the key, so the
// next start restores the format that was selected.
void saveFormatChoice(const IniFile& file, convert::MarkupFormat format);

// The colour text as "Farbe speichern" stores it: with bbcode or Discord, a text that is not
// empty and holds no "#" anywhere gets one in front; otherwise (names of rapitforum, anything with
// Messenger) it stays as typed.
std::u32string colourTextToStore(std::u32string_view edited, convert::MarkupFormat format);

// When the caption of the colour text is written: at start-up, or when a format is chosen.
enum class CaptionMoment { StartUp, FormatChosen };

// The caption of the colour text: "Hex:" for the hexadecimal codes, "Farbcode" for
// rapitforum's names. Start-up writes the names' caption with a colon, "Farbcode:", choosing
// rapitforum without: the two have always differed, and both are meant.
std::u32string colourTextCaption(convert::MarkupFormat format, CaptionMoment moment);

// The table "Standard" writes for a format (Discord's is bbcode's); Messenger has no colours,
// so none.
std::optional<FactoryColours> factoryTableFor(convert::MarkupFormat format);

} // namespace tarvolin::settings
