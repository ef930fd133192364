#pragma once

// What would make a post that is over the "Zeichenlimit" fit in one part: a few changes of
// the options, each on its own, tried on the same report in a fixed order, from the one
// that loses least of the report to the one that loses most: "KB einfärben" off, "Techs
// entfernen" on, the layout "Nebeneinander", "Bilanz anhängen" off, "Zusammenfassung".
// Only a change that the options leave open is tried, and only one that fits is named. It
// only suggests; nothing is changed.

#include "colour_source.hpp"
#include "options.hpp"
#include "text.hpp"

#include <cstddef>

namespace tarvolin::convert {

// "Zu lang für 12.000 Zeichen (15.825). Passt ohne „KB einfärben“ (10.012) oder mit
// „Zusammenfassung“ (395)." for a post of `length` characters over the options' limit.
Text fitSuggestion(TextView report, const Options& options, const ColourSource& colours,
                   std::size_t length);

} // namespace tarvolin::convert
