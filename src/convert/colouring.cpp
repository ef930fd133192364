/*
 * Turns the options and a ColourSource into markup for the stages. coloursApply and
 * emphasisApplies decide from the options and the format's Markup row. emphasisTags and emphasise
 * wrap text in a slot's emphasised colour or in plain bold. colorize builds a fleet entry and
 * colours it by its blank-free type name. groupDigits puts "." between digit groups. Colours are
 * fetched from the ColourSource on every call, so nothing is cached here.
 */
#include "colouring.hpp"

#include <algorithm>
#include <array>

namespace tarvolin::convert {
namespace {

bool isColourable(TextView name) {
    return std::find(colourableTypes.begin(), colourableTypes.end(), name) != colourableTypes.end();
}

Text withoutBlanks(TextView text) {
    Text result(text);
    std::erase(result, U' ');
    return result;
}

} // namespace

// Both must hold: "KB einfärben" alone does not colour a format whose row has no colours.
bool coloursApply(const Options& options) {
    return options.colour && markupOf(options.format).hasColours;
}

bool emphasisApplies(const Options& options) {
    return coloursApply(options) || !markupOf(options.format).plainBold.empty();
}

TagPair emphasisTags(TextView slot, const Options& options, const ColourSource& colours) {
    const Markup& markup = markupOf(options.format);
    if (coloursApply(options)) {
        return markup.emphasisedColour(colours.colour(slot));
    }
    // The same plainBold string serves as opening and closing mark. Where it is empty, both tags
    // are empty and the text stays plain.
    return {Text(markup.plainBold), Text(markup.plainBold)};
}

Text emphasise(TextView text, TextView slot, const Options& options, const ColourSource& colours) {
    const auto tags = emphasisTags(slot, options, colours);
    return tags.open + Text(text) + tags.close;
}

Text colorize(TextView name, TextView count, const Options& options, const ColourSource& colours) {
    // Blanks are removed so that a pasted "Kol. Schiff." matches the slot "Kol.Schiff.". Example
    // with count "12": OldSchool gives "12Kol.Schiff.", the default layout "12 Kol.Schiff.", and
    // removeCounts gives "Kol.Schiff.".
    const Text bareName = withoutBlanks(name);
    const Text bareCount = withoutBlanks(count);

    Text entry;
    if (options.layout == FleetLayout::OldSchool) {
        entry = bareCount + bareName;
    } else if (options.removeCounts) {
        entry = bareName;
    } else {
        entry = bareCount + U" " + bareName;
    }

    // Types not in colourableTypes keep the entry uncoloured even when colours apply.
    if (!coloursApply(options) || !isColourable(bareName)) {
        return entry;
    }
    const auto tags = markupOf(options.format).colour(colours.colour(bareName));
    return tags.open + entry + tags.close;
}

// Examples: "1234567" has 7 % 3 = 1, so the leading group is "1" and the result "1.234.567";
// "123456" leads with 3 and gives "123.456". Any "." anywhere, or 3 characters or fewer, leaves
// the text unchanged.
Text groupDigits(TextView number) {
    if (number.find(U'.') != TextView::npos || number.size() <= 3) {
        return Text(number);
    }
    // The leading group keeps 1 to 3 characters, every further group exactly 3.
    const std::size_t leading = number.size() % 3 == 0 ? 3 : number.size() % 3;
    Text grouped(number.substr(0, leading));
    for (std::size_t at = leading; at < number.size(); at += 3) {
        grouped.append(U".").append(number.substr(at, 3));
    }
    return grouped;
}

} // namespace tarvolin::convert
