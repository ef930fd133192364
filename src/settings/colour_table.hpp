#pragma once

#include "settings/ini_file.hpp"

#include <array>
#include <cstddef>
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

// The two factory colour tables: hexadecimal codes for bbcode, colour names for rapitforum.
enum class FactoryColours { Bbcode, Rapitforum };

// Writes the factory table into section "Farben", all 23 slots in their order. Throws
// WriteError at the failing slot; slots written before it keep their new values.
void writeFactoryColours(const IniFile& file, FactoryColours table);

// The start-up seeding: every slot key absent from section "Farben" gets its bbcode factory
// value, in the table's order; a present value, an empty one included, is the player's and
// stays. A first start (no file) thus gets all 23, a complete table nothing. Returns how
// many slots it wrote. Throws WriteError at the failing slot.
std::size_t seedAbsentColourSlots(const IniFile& file);

// A colour text that does not yield a hexadecimal number; what() is the message the user
// reads, "'$…' ist kein gültiger Integerwert" (UTF-8).
class ColourConversionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Platform colour: 24-bit value laid out BBGGRR (red in the low byte).
using PlatformColour = std::uint32_t;

// "#" followed by RRGGBB in upper case; bits above the low 24 are ignored.
std::u32string toHtmlColourCode(PlatformColour colour);
// Drops the first character, whatever it is, and reads the next six as RRGGBB (fewer when
// the text is shorter); throws ColourConversionError when they are not hexadecimal.
PlatformColour fromHtmlColourCode(std::u32string_view text);

} // namespace tarvolin::settings
