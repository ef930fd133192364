// Result lines: the loot, the units each side lost and the debris field. Every amount gets
// its digits grouped; the losses and the debris stand out in bold and in their slot's colour.

#include "colouring.hpp"
#include "stages.hpp"

#include <initializer_list>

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

Text rewriteLoot(TextView buffer) {
    Rest rest(buffer);
    Text head;
    head.reserve(buffer.size());
    moveThrough(rest, head, U"Er erbeutet", 12);
    const auto cutAmount = [&](TextView marker, std::ptrdiff_t extra, TextView literal) {
        const Text amount(rest.before(marker));
        rest.drop(rest.pos(marker) + extra);
        head.append(points(amount)).append(literal);
    };
    cutAmount(U" Metall", 8, U" Metall, ");
    cutAmount(U" Kristall", 13, U" Kristall und ");
    cutAmount(U" Deuterium", 11, U" Deuterium");
    return head.append(rest.view());
}

Text rewriteLosses(TextView buffer, const Options& options, const ColourSource& colours) {
    Rest rest(buffer);
    Text head;
    head.reserve(buffer.size());
    moveThrough(rest, head, U" insgesamt ", 10);
    head.append(emphasise(points(takeAmount(rest, U" Units")), U"Units Verlust", options, colours));
    moveThrough(rest, head, U" insgesamt ", 10);
    head.append(emphasise(points(takeAmount(rest, U" Units")), U"Units Verlust", options, colours));
    return head.append(rest.view());
}

Text rewriteDebris(TextView buffer, const Options& options, const ColourSource& colours) {
    Rest rest(buffer);
    Text head;
    head.reserve(buffer.size());
    moveThrough(rest, head, U" liegen nun ", 11);
    head.append(emphasise(points(takeAmount(rest, U" Metall")), U"TF Metall", options, colours));
    moveThrough(rest, head, U" und ", 4);
    head.append(emphasise(points(takeAmount(rest, U" Kristall")), U"TF Kristall", options, colours));
    return head.append(rest.view());
}

} // namespace

Text rewriteResultLines(Text buffer, const Options& options, const ColourSource& colours) {
    Text text = std::move(buffer);
    if (pos(U"Er erbeutet", text) > 0) {
        text = rewriteLoot(text);
    }
    if (holdsInOrder(text, {U" insgesamt ", U" Units", U" insgesamt ", U" Units"})) {
        text = rewriteLosses(text, options, colours);
    }
    if (holdsInOrder(text, {U" liegen nun ", U" Metall", U" und ", U" Kristall"})) {
        text = rewriteDebris(text, options, colours);
    }
    return text;
}

} // namespace tarvolin::convert
