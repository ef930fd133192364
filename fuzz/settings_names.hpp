#pragma once

// Section and key names the settings fuzzers use: the program's own, the same in other
// letter cases, names with letters of Windows-1252 and with letters it cannot hold.

#include <array>
#include <string_view>

namespace tarvolin::fuzz {

inline constexpr std::array<std::u32string_view, 8> sectionNames{
    U"Optionen", U"Smilie", U"Farben", U"optionen", U"FARBEN", U"Neu", U"Äußeres", U"Раздел"};

inline constexpr std::array<std::u32string_view, 16> keyNames{
    U"Text",    U"Techs", U"Koords()", U"Units Verlust", U"L.Jäger", U"Gauß",
    U"S.JÄGER", U"Text1", U"Show",     U"Ausrichtung",   U"Œuvre",   U"Ключ",
    U"k",       U"Mond",  U"TEXT",     U"Verteidiger"};

} // namespace tarvolin::fuzz
