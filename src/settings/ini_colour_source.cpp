#include "settings/ini_colour_source.hpp"

#include "settings/colour_table.hpp"

namespace tarvolin::settings {

std::u32string IniColourSource::colour(std::u32string_view slot) const {
    return file_.readString(coloursSection, slot, U"");
}

} // namespace tarvolin::settings
