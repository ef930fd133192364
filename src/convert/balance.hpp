#pragma once

// What players work out by hand for every report thread: whether the battle paid off for
// each side ("Bilanz").

#include "colour_source.hpp"
#include "options.hpp"
#include "text.hpp"

#include <cstdint>
#include <optional>

namespace tarvolin::convert {

// The amounts of a report's result sentences; a figure stays empty when its sentence is
// not in the report (or one of its numbers has more than 15 digits).
struct BattleFigures {
    std::optional<std::int64_t> loot;           // metal, crystal and deuterium carried off
    std::optional<std::int64_t> attackerLosses; // units
    std::optional<std::int64_t> defenderLosses; // units
    std::optional<std::int64_t> debris;         // metal and crystal of the debris field

    bool any() const { return loot || attackerLosses || defenderLosses || debris; }
};

// Reads the figures from the report as pasted, each from the first sentence that fits.
BattleFigures readBattleFigures(TextView report);

// The "Bilanz" heading and one line per side, gains and losses without and with the debris
// field; empty when the report gave none of the figures.
Text balanceBlock(const BattleFigures& figures, const Options& options,
                  const ColourSource& colours);

} // namespace tarvolin::convert
