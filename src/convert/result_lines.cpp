// Result lines: the loot, the units each side lost and the debris field. Every amount gets
// its digits grouped; the losses and the debris stand out in bold and in their slot's colour.

#include "colouring.hpp"
#include "stages.hpp"

#include <initializer_list>
#include <utility>

namespace tarvolin::convert {
namespace {

// True when the markers occur in this order, each after the end of the one before.
bool holdsInOrder(TextView text, std::initializer_list<TextView> markers) {
    std::size_t from = 0;
    for (const TextView marker : markers) {
        const auto at = text.find(marker, from);
        if (at == TextView::npos) {
            return false;
        }
        from = at + marker.size();
    }
    return true;
}

// The buffer with its processed front replaced by the rewritten head. The result lines
// stand near the end of the text, so only a short front changes and the long rest stays
// in place instead of being copied into a new text.
Text spliced(Text buffer, const Text& head, const Rest& rest) {
    buffer.replace(0, rest.offset(), head);
    return buffer;
}

// Takes the amount in front of the marker out of the rest.
Text takeAmount(Rest& rest, TextView marker) {
    Text amount(rest.before(marker));
    rest.drop(static_cast<std::ptrdiff_t>(amount.size()));
    return amount;
}

// How many characters of the rest run up to the end of the marker, plus `beyond` more.
// An absent marker has position 0, so the count is then the marker's length - 1 + beyond:
// the step goes on with the text it has, as the result lines need no error path.
std::ptrdiff_t throughMarker(Rest& rest, TextView marker, std::ptrdiff_t beyond = 0) {
    return rest.pos(marker) - 1 + static_cast<std::ptrdiff_t>(marker.size()) + beyond;
}

// Moves the text up to the end of the marker, and `beyond` more characters, to the head.
void moveThrough(Rest& rest, Text& head, TextView marker, std::ptrdiff_t beyond = 0) {
    const auto n = throughMarker(rest, marker, beyond);
    head.append(rest.first(n));
    rest.drop(n);
}

// The loot line is rebuilt from literals: what stood between the amounts (", " after the
// metal, " und " after the crystal) is dropped with the marker and written anew.
// The two characters after " Deuterium" (".\r" of the line end) are dropped and not put
// back, so the line loses its full stop and keeps a lone "\n". That is meant: posts that
// players already share look this way, so do not "fix" it.
Text rewriteLoot(Text buffer) {
    Rest rest(buffer);
    Text head;
    // "Er erbeutet" and the two characters after it (its line break) stay in front.
    moveThrough(rest, head, U"Er erbeutet", 2);
    const auto cutAmount = [&](TextView marker, std::ptrdiff_t beyond, TextView literal) {
        const Text amount(rest.before(marker));
        rest.drop(throughMarker(rest, marker, beyond));
        head.append(groupDigits(amount)).append(literal);
    };
    cutAmount(U" Metall", 2, U" Metall, ");
    cutAmount(U" Kristall", 5, U" Kristall und ");
    cutAmount(U" Deuterium", 2, U" Deuterium");
    return spliced(std::move(buffer), head, rest);
}

// Moves the text through the marker in front of an amount, then writes the amount grouped
// and emphasised in the slot's colour; the unit after it stays.
void emphasiseAmountAfter(Rest& rest, Text& head, TextView marker, TextView unit, TextView slot,
                          const Options& options, const ColourSource& colours) {
    moveThrough(rest, head, marker);
    head.append(emphasise(groupDigits(takeAmount(rest, unit)), slot, options, colours));
}

Text rewriteLosses(Text buffer, const Options& options, const ColourSource& colours) {
    Rest rest(buffer);
    Text head;
    for (int side = 0; side < 2; ++side) {
        emphasiseAmountAfter(rest, head, U" insgesamt ", U" Units", U"Units Verlust", options,
                             colours);
    }
    return spliced(std::move(buffer), head, rest);
}

Text rewriteDebris(Text buffer, const Options& options, const ColourSource& colours) {
    Rest rest(buffer);
    Text head;
    emphasiseAmountAfter(rest, head, U" liegen nun ", U" Metall", U"TF Metall", options, colours);
    emphasiseAmountAfter(rest, head, U" und ", U" Kristall", U"TF Kristall", options, colours);
    return spliced(std::move(buffer), head, rest);
}

} // namespace

Text rewriteResultLines(Text buffer, const Options& options, const ColourSource& colours) {
    Text text = std::move(buffer);
    if (pos(U"Er erbeutet", text) > 0) {
        text = rewriteLoot(std::move(text));
    }
    if (holdsInOrder(text, {U" insgesamt ", U" Units", U" insgesamt ", U" Units"})) {
        text = rewriteLosses(std::move(text), options, colours);
    }
    if (holdsInOrder(text, {U" liegen nun ", U" Metall", U" und ", U" Kristall"})) {
        text = rewriteDebris(std::move(text), options, colours);
    }
    return text;
}

} // namespace tarvolin::convert
