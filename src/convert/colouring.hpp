#pragma once

// Services the stages share: the colour tag pair of a slot, ship-name colouring
// (`colorize`) and digit grouping (`points`).

#include "colour_source.hpp"
#include "options.hpp"
#include "text.hpp"

namespace tarvolin::convert {

struct TagPair {
    Text open;
    Text close;
};

// The tags that give a text the colour value in the given format; both empty for
// Messenger or an empty value.
TagPair colourTags(TextView value, MarkupFormat format);

// The text in the emphasised (bold) colour of the slot when colouring is on; the plain
// text otherwise. Bold never stands without a colour.
Text emphasise(TextView text, TextView slot, const Options& options, const ColourSource& colours);

// One fleet table entry: the count and the type name (or the name alone), in the type's
// colour when colouring is on and the type has a colour slot.
Text colorize(TextView name, TextView count, const Options& options, const ColourSource& colours);

// Groups the digits of a number in threes with "."; a number already grouped stays as it is.
Text points(TextView number);

} // namespace tarvolin::convert
