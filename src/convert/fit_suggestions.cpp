/*
 * Tries each of the five option changes that the options leave open, one at a time, on a copy of
 * the options. Each converts the same report again and measures the post with forumLength. A
 * change is named, with its length, when that length is within the original "Zeichenlimit". The
 * names are joined into one German sentence after the too-long notice.
 */
#include "fit_suggestions.hpp"

#include "colouring.hpp"
#include "conversion.hpp"
#include "post_count.hpp"

#include <array>
#include <vector>

namespace tarvolin::convert {
namespace {

struct Change {
    TextView wording;
    bool (*open)(const Options&); // whether the options leave the change to be made
    void (*make)(Options&);
};

// Tried and listed in this order, so the sentence names the fitting changes in the same order.
const std::array<Change, 5> changes{{
    {U"ohne „KB einfärben“", coloursApply, [](Options& o) { o.colour = false; }},
    {U"mit „Techs entfernen“", [](const Options& o) { return !o.removeTechs; },
     [](Options& o) { o.removeTechs = true; }},
    {U"mit „Nebeneinander“", [](const Options& o) { return o.layout != FleetLayout::SideBySide; },
     [](Options& o) { o.layout = FleetLayout::SideBySide; }},
    {U"ohne „Bilanz anhängen“", [](const Options& o) { return o.balance; },
     [](Options& o) { o.balance = false; }},
    {U"mit „Zusammenfassung“", [](const Options& o) { return o.shortening != Shortening::Summary; },
     [](Options& o) { o.shortening = Shortening::Summary; }},
}};

Text grouped(std::size_t number) {
    return groupDigits(decimal(number));
}

// "a", "a oder b", "a, b oder c".
Text listed(const std::vector<Text>& items) {
    Text list;
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (index > 0) {
            // For three items, index 1 gets ", " and index 2, the last, gets " oder ", giving "a,
            // b oder c".
            list += index + 1 == items.size() ? U" oder " : U", ";
        }
        list += items[index];
    }
    return list;
}

} // namespace

Text fitSuggestion(TextView report, const Options& options, const ColourSource& colours,
                   std::size_t length) {
    std::vector<Text> fitting;
    for (const Change& change : changes) {
        if (!change.open(options)) {
            continue;
        }
        Options changed = options;
        change.make(changed);
        // The copy's limit is cleared; the comparison below still uses the limit of the unchanged
        // options.
        changed.characterLimit = 0;
        const std::size_t changedLength =
            forumLength(convertReport(Text(report), changed, colours).post);
        if (changedLength <= options.characterLimit) {
            fitting.push_back(Text(change.wording) + U" (" + grouped(changedLength) + U")");
        }
    }
    const Text tooLong =
        U"Zu lang für " + grouped(options.characterLimit) + U" Zeichen (" + grouped(length) + U").";
    // Even when no change fits, the notice still comes first.
    if (fitting.empty()) {
        return tooLong + U" Keine einzelne Option bringt ihn in einen Teil.";
    }
    return tooLong + U" Passt " + listed(fitting) + U".";
}

} // namespace tarvolin::convert
