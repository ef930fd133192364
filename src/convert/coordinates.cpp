// Coordinates and side labels: every parenthesised part of a report (normally a fleet's
// coordinates) is kept and padded, masked, emptied, or, in the first round, replaced by a
// smiley or a short text that marks the attacker and the defender.

#include "markup.hpp"
#include "stages.hpp"

#include <tarvolin/build_config.hpp>

#include <utility>

namespace tarvolin::convert {
namespace {

constexpr TextView mask = U" x:xxx:xx )";

// The label that follows the "(" of a side's heading; ")" alone when the side has none.
Text sideLabel(const SideLabel& side, const Markup& markup) {
    switch (side.marker) {
    case SideMarker::Smiley:
        return markup.smiley(side.smiley, build::smileyBaseUrl) + U")";
    case SideMarker::Text:
        return side.text + U")";
    case SideMarker::None:
        break;
    }
    return U")";
}

Text labelFor(std::ptrdiff_t attacker, std::ptrdiff_t defender, std::ptrdiff_t paren,
              const Options& options) {
    const Markup& markup = markupOf(options.format);
    if (!markup.hasSideLabels) {
        return U")";
    }
    if (attacker > 0 && paren > attacker) {
        return sideLabel(options.attacker, markup);
    }
    if (paren > defender) {
        return sideLabel(options.defender, markup);
    }
    return U")";
}

// Moves the first n characters of the rest to the head.
void moveToHead(Rest& rest, Text& head, std::ptrdiff_t n) {
    head.append(rest.first(n));
    rest.drop(n);
}

Text keepCoordinates(TextView buffer) {
    Rest rest(buffer);
    Text head;
    head.reserve(buffer.size());
    while (rest.holds(U"(")) {
        head.append(rest.first(rest.pos(U"("))).append(U" ");
        rest.dropThrough(U"(");
        head.append(rest.first(rest.pos(U")") - 1)).append(U" ");
        rest.dropThrough(U")");
        head.append(U" )\r\n");
    }
    return head.append(rest.view());
}

// Each round moves the text through the next "(" to the head and deletes through the first
// ")" after it. A ")" standing before that "(" (a smiley in a chat line or a player's name)
// is plain text; a "(" that nothing closes ends the pass, its text kept as it is.
Text replaceFirstRound(TextView buffer, const Options& options) {
    Rest rest(buffer);
    Text head;
    head.reserve(buffer.size());
    while (rest.holds(U"(")) {
        const auto attacker = rest.pos(U"Angreifer");
        const auto defender = rest.pos(U"Verteidiger");
        const auto paren = rest.pos(U"(");
        moveToHead(rest, head, paren);
        if (!rest.holds(U")")) {
            break;
        }
        rest.dropThrough(U")");
        switch (options.coordinates) {
        case CoordinateDisplay::Mask:
            head.append(mask).append(U"\r\n");
            break;
        case CoordinateDisplay::Empty:
            head.append(U")\r\n");
            break;
        default:
            head.append(labelFor(attacker, defender, paren, options));
            break;
        }
    }
    return head.append(rest.view());
}

Text replaceLastRound(TextView buffer, const Options& options) {
    Rest rest(buffer);
    Text head;
    head.reserve(buffer.size());
    const bool labels = options.coordinates == CoordinateDisplay::Label;
    while (rest.holds(U"(")) {
        // The rest begins with the "(" in label mode and just after it otherwise.
        moveToHead(rest, head, labels ? rest.pos(U"(") - 1 : rest.pos(U"("));
        if (!rest.holds(U")")) {
            break;
        }
        rest.dropThrough(U")");
        if (labels) {
            head.append(U"\r\n");
        } else if (options.coordinates == CoordinateDisplay::Mask) {
            head.append(mask).append(U"\r\n");
        } else if (options.coordinates == CoordinateDisplay::Empty) {
            head.append(U")\r\n");
        }
    }
    return head.append(rest.view());
}

// Runs the pass of the chosen display; keep mode is the same in both rounds.
Text rewriteWith(Text buffer, const Options& options,
                 Text (*replaceParentheses)(TextView, const Options&)) {
    switch (options.coordinates) {
    case CoordinateDisplay::None:
        return buffer;
    case CoordinateDisplay::Keep:
        return keepCoordinates(buffer);
    default:
        return replaceParentheses(buffer, options);
    }
}

} // namespace

Text rewriteCoordinatesFirstRound(Text buffer, const Options& options) {
    return rewriteWith(std::move(buffer), options, replaceFirstRound);
}

Text rewriteCoordinatesLastRound(Text buffer, const Options& options) {
    return rewriteWith(std::move(buffer), options, replaceLastRound);
}

} // namespace tarvolin::convert
