#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarvolin::settings {

// One colour slot of section "Farben" with its two factory values.
struct ColourSlot {
    std::u32string_view name;
    std::u32string_view bbcodeDefault;
    std::u32string_view rapitforumDefault;
};

inline constexpr std::u32string_view coloursSection = U"Farben";

// The 23 colour slots in the order the slot chooser lists them and "Standard" writes them.
extern const std::array<ColourSlot, 23> colourSlots;

// A colour text that does not yield a hexadecimal number; what() is the message the user
// reads, "'$…' ist kein gültiger Integerwert".
class ColourConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Platform colour: 24-bit value laid out BBGGRR (red in the low byte).
using PlatformColour = std::uint32_t;

// "#" followed by RRGGBB in upper case.
std::u32string ColorToHtmlColor(PlatformColour colour);
// Drops the first character, reads the next six as RRGGBB; throws ColourConversionError.
PlatformColour HtmlColorToColor(std::u32string_view text);

} // namespace tarvolin::settings
