#pragma once

// Services the stages share: the colour tag pair of a slot, ship-name colouring
// (`colorize`) and digit grouping (`points`).

#include "colour_source.hpp"
#include "markup.hpp"
#include "options.hpp"
#include "text.hpp"

#include <array>

namespace tarvolin::convert {

// The ship and defence types that `colorize` colours, each through the colour slot of the
// same name. "Kol.Schiff." keeps its full stop: it is the slot's name in every settings file,
// so a table cell "Kol. Schiff." joined to "Kol.Schiff." finds its colour.
inline constexpr std::array<TextView, 18> colourableTypes{
    U"Gr.Trans",    U"L.Jäger", U"Kreuzer",    U"Schlachts.", U"Zerst.",  U"S.Jäger",
    U"Kol.Schiff.", U"Recy.",   U"Spio.Sonde", U"Bomber",     U"Sol.Sat", U"Rip",
    U"Schlachtkr.", U"Rak.",    U"L.Laser",    U"Gauß",       U"Ion.W",   U"Plasma"};

// Whether the post is coloured: "KB einfärben" checked and a format that has colours.
bool coloursApply(const Options& options);

// Whether emphasised items stand out: in colour, or in bold where the format has bold
// without colours.
bool emphasisApplies(const Options& options);

// The tags of an emphasised item: the slot's emphasised (bold) colour when the post is
// coloured, bold alone where the format has it, none otherwise. In the forum formats bold
// never stands without a colour.
TagPair emphasisTags(TextView slot, const Options& options, const ColourSource& colours);

// The text within the emphasis tags of the slot.
Text emphasise(TextView text, TextView slot, const Options& options, const ColourSource& colours);

// One fleet table entry: the count and the type name (or the name alone), in the type's
// colour when colouring is on and the type has a colour slot.
Text colorize(TextView name, TextView count, const Options& options, const ColourSource& colours);

// Groups the digits of a number in threes with "." (`points`); a number already grouped stays
// as it is.
Text groupDigits(TextView number);

} // namespace tarvolin::convert
