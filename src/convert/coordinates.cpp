// Coordinates and side labels: every fleet's coordinates, "(1:55:8)", are kept and padded,
// masked, emptied, or, in the first round, replaced by a smiley or a short text that marks
// the attacker and the defender. Other text in parentheses (the battle's date, a player's
// name, a smiley) is left as it stands.

#include "characters.hpp"
#include "markup.hpp"
#include "stages.hpp"

#include <utility>

namespace tarvolin::convert {
namespace {

constexpr TextView mask = U" x:xxx:xx )";

// The label that follows the "(" of a side's heading; ")" alone when the side has none.
Text sideLabel(const SideLabel& side, const Markup& markup, TextView smileys) {
    switch (side.marker) {
    case SideMarker::Smiley:
        return markup.smiley(side.smiley, smileys) + U")";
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
    const Text smileys = smileyFolder(options.smileyAddress);
    if (attacker > 0 && paren > attacker) {
        return sideLabel(options.attacker, markup, smileys);
    }
    if (paren > defender) {
        return sideLabel(options.defender, markup, smileys);
    }
    return U")";
}

// Where the rest's next coordinates stand: the 1-based position of their "(" (0 when the rest
// holds none) and their length through the ")".
struct Coordinates {
    std::ptrdiff_t at = 0;
    std::ptrdiff_t length = 0;
};

// Length of "(" digits ":" digits ":" digits ")" at the front of the text; 0 when the text
// does not begin with coordinates.
std::ptrdiff_t coordinatesLength(TextView text) {
    std::size_t end = 1;
    for (const char32_t closing : {U':', U':', U')'}) {
        const std::size_t digits = end;
        while (end < text.size() && isDecimalDigit(text[end])) {
            ++end;
        }
        if (end == digits || end == text.size() || text[end] != closing) {
            return 0;
        }
        ++end;
    }
    return static_cast<std::ptrdiff_t>(end);
}

Coordinates nextCoordinates(const Rest& rest) {
    const TextView text = rest.view();
    for (auto at = text.find(U'('); at != TextView::npos; at = text.find(U'(', at + 1)) {
        if (const auto length = coordinatesLength(text.substr(at)); length > 0) {
            return {static_cast<std::ptrdiff_t>(at) + 1, length};
        }
    }
    return {};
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
    for (auto found = nextCoordinates(rest); found.at > 0; found = nextCoordinates(rest)) {
        moveToHead(rest, head, found.at);
        head.append(U" ");
        // The digits and colons, without the ")".
        moveToHead(rest, head, found.length - 2);
        rest.drop(1);
        head.append(U"  )\r\n");
    }
    return head.append(rest.view());
}

// Each round moves the text through the "(" of the next coordinates to the head and deletes
// the coordinates through their ")". The side of a label is decided by where the nearest
// "Angreifer" and "Verteidiger" stand in the rest, against that "(".
Text replaceFirstRound(TextView buffer, const Options& options) {
    Rest rest(buffer);
    Text head;
    head.reserve(buffer.size());
    for (auto found = nextCoordinates(rest); found.at > 0; found = nextCoordinates(rest)) {
        const auto attacker = rest.pos(U"Angreifer");
        const auto defender = rest.pos(U"Verteidiger");
        moveToHead(rest, head, found.at);
        rest.drop(found.length - 1);
        switch (options.coordinates) {
        case CoordinateDisplay::Mask:
            head.append(mask).append(U"\r\n");
            break;
        case CoordinateDisplay::Empty:
            head.append(U")\r\n");
            break;
        default:
            head.append(labelFor(attacker, defender, found.at, options));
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
    for (auto found = nextCoordinates(rest); found.at > 0; found = nextCoordinates(rest)) {
        // In label mode the parentheses go with the coordinates; otherwise the "(" stays.
        const auto kept = labels ? found.at - 1 : found.at;
        moveToHead(rest, head, kept);
        rest.drop(found.at + found.length - 1 - kept);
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
