#pragma once

// Character classes that the engine and the settings file share: ASCII digits only, as the
// game and the settings file write them, never the digits of other scripts; and what a text
// that forums count and cut is made of.

#include <cstddef>

namespace tarvolin::convert {

inline constexpr char32_t zeroWidthJoiner = 0x200D;

constexpr bool isDecimalDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

// The value of a hexadecimal digit, either case; -1 for any other character.
constexpr int hexadecimalDigitValue(char32_t c) {
    if (isDecimalDigit(c)) {
        return static_cast<int>(c - U'0');
    }
    if (c >= U'a' && c <= U'f') {
        return static_cast<int>(c - U'a' + 10);
    }
    if (c >= U'A' && c <= U'F') {
        return static_cast<int>(c - U'A' + 10);
    }
    return -1;
}

constexpr bool isHexadecimalDigit(char32_t c) {
    return hexadecimalDigitValue(c) >= 0;
}

// The characters that make a gap on a line without ending it: blank, tab and no-break space
// (which browsers put into pasted tables).
constexpr bool isGap(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u00A0';
}

// A blank or a tab, without the no-break space that isGap also counts.
constexpr bool isBlankOrTab(char32_t c) {
    return c == U' ' || c == U'\t';
}

// Forums count text in UTF-16 code units: a character beyond the basic plane takes two.
constexpr std::size_t utf16Units(char32_t c) {
    return c > 0xFFFF ? 2 : 1;
}

// A character that belongs to the one before it, so that a text cut in front of it would
// change that character: the combining marks of the Latin, Greek and Cyrillic scripts (a name
// pasted with its umlauts decomposed), and the joiner, selectors, skin tones and tags that
// build up an emoji. A text is cut neither in front of one of these nor after a joiner.
constexpr bool extendsPrevious(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) ||   // combining diacritical marks
           (c >= 0x1AB0 && c <= 0x1AFF) ||   // their extension
           (c >= 0x1DC0 && c <= 0x1DFF) ||   // their supplement
           (c >= 0x20D0 && c <= 0x20FF) ||   // combining marks for symbols
           (c >= 0xFE20 && c <= 0xFE2F) ||   // combining half marks
           c == zeroWidthJoiner ||           // joins two emoji into one
           (c >= 0xFE00 && c <= 0xFE0F) ||   // variation selectors
           (c >= 0x1F3FB && c <= 0x1F3FF) || // skin tones
           (c >= 0xE0020 && c <= 0xE007F) || // tags
           (c >= 0xE0100 && c <= 0xE01EF);   // variation selectors supplement
}

} // namespace tarvolin::convert
