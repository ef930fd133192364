/*
 * Keeps the 23 colour slots with their bbcode and rapitforum factory values and writes them into
 * section "Farben". The slots are written either all at once or only where a key is absent. It
 * also converts between "#RRGGBB" text and the platform's BBGGRR value. The two conversions swap
 * the byte order in opposite directions, so a value written by one reads back unchanged through
 * the other.
 */
#include "settings/colour_table.hpp"

#include "common/text_codec.hpp"
#include "convert/characters.hpp"

#include <algorithm>

namespace tarvolin::settings {

// Each entry is name, bbcode default, rapitforum default; both writers below walk the slots in
// this order.
const std::array<ColourSlot, 23> colourSlots = {{
    {U"Gr.Trans", U"#FFBF00", U"orange"},       {U"L.Jäger", U"#D50071", U"skyblue"},
    {U"S.Jäger", U"#CF74A7", U"purple"},        {U"Kreuzer", U"#17BF8C", U"green"},
    {U"Schlachts.", U"#9766FF", U"red"},        {U"Zerst.", U"#BBBBBB", U"teal"},
    {U"Kol.Schiff.", U"#FF4200", U"orangered"}, {U"Recy.", U"#FFA200", U"indigo"},
    {U"Spio.Sonde", U"#25FF00", U"darkblue"},   {U"Bomber", U"#00A4FF", U"tomato"},
    {U"Sol.Sat", U"#D2BFFF", U"limegreen"},     {U"Rip", U"#ACBF5F", U"deeppink"},
    {U"Schlachtkr.", U"#1B6F3E", U"Sienna"},    {U"Rak.", U"#999999", U"blue"},
    {U"L.Laser", U"#0040FF", U"darkblue"},      {U"Gauß", U"#A2C100", U"green"},
    {U"Ion.W", U"#DF920D", U"purple"},          {U"Plasma", U"#AF0007", U"red"},
    {U"Mond", U"#FF0000", U"darkblue"},         {U"Vernichtet", U"#FF0000", U"red"},
    {U"Units Verlust", U"#00FF40", U"red"},     {U"TF Metall", U"#3EBDFF", U"green"},
    {U"TF Kristall", U"#9686FF", U"green"},
}};

namespace {

// Up to two characters from first on, fewer at the end of the text and none when first is past it,
// so a short text yields fewer digits instead of an out-of-range substr.
std::u32string_view pairOf(std::u32string_view text, std::size_t first) {
    return first < text.size() ? text.substr(first, 2) : std::u32string_view{};
}

} // namespace

void writeFactoryColours(const IniFile& file, FactoryColours table) {
    for (const ColourSlot& slot : colourSlots) {
        // Any table value other than Bbcode picks the rapitforum column.
        file.writeString(coloursSection, slot.name,
                         table == FactoryColours::Bbcode ? slot.bbcodeDefault
                                                         : slot.rapitforumDefault);
    }
}

std::size_t seedAbsentColourSlots(const IniFile& file) {
    std::size_t written = 0;
    for (const ColourSlot& slot : colourSlots) {
        if (!file.hasKey(coloursSection, slot.name)) {
            file.writeString(coloursSection, slot.name, slot.bbcodeDefault);
            ++written;
        }
    }
    return written;
}

std::u32string toHtmlColourCode(PlatformColour colour) {
    constexpr std::u32string_view digits = U"0123456789ABCDEF";
    std::u32string html = U"#";
    // The low byte comes first: 0x0000FF, red in BBGGRR, gives "#FF0000"; the shifts stop at 16,
    // so bits 24 and up never reach the text.
    for (int shift : {0, 8, 16}) {
        const unsigned byte = (colour >> shift) & 0xFF;
        html += digits[byte >> 4];
        html += digits[byte & 0xF];
    }
    return html;
}

PlatformColour fromHtmlColourCode(std::u32string_view text) {
    const std::u32string_view rest = text.empty() ? text : text.substr(1);
    std::u32string digits;
    // The pairs are taken in reverse, BB then GG then RR, so the digits spell BBGGRR: "#FF0000"
    // yields "0000FF" and thus 0xFF.
    digits += pairOf(rest, 4);
    digits += pairOf(rest, 2);
    digits += pairOf(rest, 0);
    // A text of one character or none gives no digits and fails here, as does "#12G456".
    const bool isHexadecimal =
        !digits.empty() && std::all_of(digits.begin(), digits.end(), convert::isHexadecimalDigit);
    if (!isHexadecimal) {
        throw ColourConversionError("'$" + codec::encodeUtf8(digits) +
                                    "' ist kein gültiger Integerwert");
    }
    // At most six hexadecimal digits are accumulated, which fit in 24 bits, so the 32-bit value
    // cannot overflow.
    PlatformColour colour = 0;
    for (char32_t c : digits) {
        colour = colour * 16 + static_cast<PlatformColour>(convert::hexadecimalDigitValue(c));
    }
    return colour;
}

} // namespace tarvolin::settings
