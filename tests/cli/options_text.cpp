/*
 * Turns convert::Options into one line naming every field, so that a failed comparison of options
 * shows which fields differ. Enum fields become names through nameOf, which indexes a table by the
 * enum's numeric value. Each table must therefore list its names in the order of the enum's
 * values.
 */
#include "options_text.hpp"

#include "common/text_codec.hpp"

#include <array>

namespace tarvolin::cli::test {

namespace {

// Casts the enum to an index into the table; an index past the end gives "?" instead of reading
// outside the array.
template <std::size_t N> std::string nameOf(auto value, const std::array<const char*, N>& names) {
    const auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : "?";
}

// Writes marker:smiley:'text'; for instance marker 1, smiley 3 and an empty text give
// "smiley:3:''".
std::string describeSide(const convert::SideLabel& side) {
    return nameOf(side.marker, std::array{"none", "smiley", "text"}) + ":" +
           std::to_string(side.smiley) + ":'" + codec::encodeUtf8(side.text) + "'";
}

std::string flag(bool value) {
    return value ? "1" : "0";
}

} // namespace

// Strings are encoded to UTF-8 and quoted, so an empty text still shows as ''.
std::string describe(const convert::Options& o) {
    return "shorten=" + nameOf(o.shortening, std::array{"none", "rounds", "summary"}) + " text='" +
           codec::encodeUtf8(o.shorteningText) + "'" + " coords=" +
           nameOf(o.coordinates, std::array{"none", "keep", "mask", "empty", "label"}) +
           " attacker=" + describeSide(o.attacker) + " defender=" + describeSide(o.defender) +
           " techs=" + flag(o.removeTechs) + " counts=" + flag(o.removeCounts) +
           " colour=" + flag(o.colour) + " quote=" + flag(o.quote) + " align=" + flag(o.align) +
           ":" + nameOf(o.alignment, std::array{"unselected", "left", "center", "right"}) +
           " format=" + nameOf(o.format, std::array{"bbcode", "rapitforum", "messenger"}) +
           " layout=" + nameOf(o.layout, std::array{"none", "side", "oldschool", "list"}) +
           " link=" + flag(o.link) + ":'" + codec::encodeUtf8(o.linkAddress) + "'" +
           " balance=" + flag(o.balance) + " titleLimit=" + std::to_string(o.titleLimit);
}

} // namespace tarvolin::cli::test
