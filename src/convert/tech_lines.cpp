// Technology lines: a fleet's technology levels ("Waffen: ... Hülle: 120%") mean nothing to
// forum readers, so on request they go. Where they stay in a paste without tabs, every hull
// value gets a line break, so a "Typ" row pasted onto the same line starts a line of its own.

#include "stages.hpp"

namespace tarvolin::convert {

// Each round moves the text before the next "Waffen:" to the head and deletes that
// "Waffen:", the first "Hülle:" after it and the first "%" after that. A hull value pasted
// without its line, or a chat line that names "Waffen:", stays as it is: a "Waffen:" not
// followed by "Hülle:" and "%" ends the pass.
Text removeTechLines(Text buffer) {
    constexpr TextView weapons = U"Waffen:";
    constexpr TextView hull = U"Hülle:";
    Rest rest(buffer);
    Text head;
    head.reserve(buffer.size());
    while (rest.holds(weapons)) {
        head.append(rest.before(weapons));
        rest.drop(rest.pos(weapons) - 1);
        const auto hullAt = rest.pos(hull);
        if (hullAt == 0 || rest.view().find(U'%', hullAt - 1 + hull.size()) == TextView::npos) {
            break;
        }
        rest.dropThroughMarkerStart(hull);
        rest.dropThroughMarkerStart(U"%");
    }
    return head.append(rest.view());
}

Text breakAfterHullValues(Text buffer) {
    if (pos(U"\t", buffer) > 0) {
        return buffer;
    }
    Rest rest(buffer);
    Text head;
    head.reserve(buffer.size());
    while (rest.holds(U"Hülle:")) {
        const auto hull = rest.pos(U"Hülle:");
        head.append(rest.first(hull));
        rest.drop(hull);
        const auto percent = rest.pos(U"%");
        head.append(rest.first(percent)).append(U"\r\n");
        rest.drop(percent);
    }
    return head.append(rest.view());
}

} // namespace tarvolin::convert
