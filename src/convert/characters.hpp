#pragma once

// Character classes that the engine and the settings file share: ASCII digits only, as the
// game and the settings file write them, never the digits of other scripts.

namespace tarvolin::convert {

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

} // namespace tarvolin::convert
