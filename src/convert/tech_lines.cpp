// Technology lines: a fleet's technology levels ("Waffen: ... Hülle: 120%") mean nothing to
// forum readers, so on request they go. Where they stay in a paste without tabs, every hull
// value gets a line break, so a "Typ" row pasted onto the same line starts a line of its own.

#include "stages.hpp"

namespace tarvolin::convert {

Text removeTechLines(Text buffer) {
    constexpr TextView weapons = U"Waffen:";
    Rest rest(buffer);
    Text head;
    head.reserve(buffer.size());
    while (rest.holds(weapons) && (rest.holds(U"Hülle:") || rest.holds(U"%"))) {
        const auto weaponsAt = rest.absolute(rest.pos(weapons));
        head.append(rest.before(weapons));
        rest.dropThrough(U"Hülle:");
        rest.dropThrough(U"%");
        // A hull value standing before "Waffen:" must not make the next round find the
        // same "Waffen:" and copy the text before it a second time.
        rest.skipPast(weaponsAt + weapons.size());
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
