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

TagPair colourTags(TextView value, MarkupFormat format) {
    if (value.empty()) {
        return {};
    }
    switch (format) {
    case MarkupFormat::Bbcode:
        return {U"[color=" + Text(value) + U"]", U"[/color]"};
    case MarkupFormat::Rapitforum:
        return {U"[font color=" + Text(value) + U"]", U"[/font]"};
    case MarkupFormat::Messenger:
        break;
    }
    return {};
}

Text emphasise(TextView text, TextView slot, const Options& options, const ColourSource& colours) {
    if (!options.colour || options.format == MarkupFormat::Messenger) {
        return Text(text);
    }
    const auto tags = colourTags(colours.colour(slot), options.format);
    if (tags.open.empty()) {
        return Text(text);
    }
    return tags.open + U"[b]" + Text(text) + U"[/b]" + tags.close;
}

Text colorize(TextView name, TextView count, const Options& options, const ColourSource& colours) {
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

    if (!options.colour || options.format == MarkupFormat::Messenger || !isColourable(bareName)) {
        return entry;
    }
    const auto tags = colourTags(colours.colour(bareName), options.format);
    return tags.open + entry + tags.close;
}

Text points(TextView number) {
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
