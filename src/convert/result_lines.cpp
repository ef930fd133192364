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

// Moves the text up to and including the marker and `extra` more characters to the head.
void moveThrough(Rest& rest, Text& head, TextView marker, std::ptrdiff_t extra) {
    const auto n = rest.pos(marker) + extra;
    head.append(rest.first(n));
    rest.drop(n);
}

Text rewriteLoot(Text buffer) {
    Rest rest(buffer);
    Text head;
    moveThrough(rest, head, U"Er erbeutet", 12);
    const auto cutAmount = [&](TextView marker, std::ptrdiff_t extra, TextView literal) {
        const Text amount(rest.before(marker));
        rest.drop(rest.pos(marker) + extra);
        head.append(points(amount)).append(literal);
    };
    cutAmount(U" Metall", 8, U" Metall, ");
    cutAmount(U" Kristall", 13, U" Kristall und ");
    cutAmount(U" Deuterium", 11, U" Deuterium");
    return spliced(std::move(buffer), head, rest);
}

Text rewriteLosses(Text buffer, const Options& options, const ColourSource& colours) {
    Rest rest(buffer);
    Text head;
    moveThrough(rest, head, U" insgesamt ", 10);
    head.append(emphasise(points(takeAmount(rest, U" Units")), U"Units Verlust", options, colours));
    moveThrough(rest, head, U" insgesamt ", 10);
    head.append(emphasise(points(takeAmount(rest, U" Units")), U"Units Verlust", options, colours));
    return spliced(std::move(buffer), head, rest);
}

Text rewriteDebris(Text buffer, const Options& options, const ColourSource& colours) {
    Rest rest(buffer);
    Text head;
    moveThrough(rest, head, U" liegen nun ", 11);
    head.append(emphasise(points(takeAmount(rest, U" Metall")), U"TF Metall", options, colours));
    moveThrough(rest, head, U" und ", 4);
    head.append(
        emphasise(points(takeAmount(rest, U" Kristall")), U"TF Kristall", options, colours));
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
