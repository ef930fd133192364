// Round extraction and shortening: a report lists every fleet again after each firing
// round. Only the first round (header and fleets before the first shot) and the last one
// (fleets after the last shot, then the result lines) are kept, and later joined into
// the post with the player's shortening text, or cut to a summary of the result lines.

#include "stages.hpp"

namespace tarvolin::convert {
namespace {

constexpr TextView firingLine = U"Die angreifende Flotte";
constexpr TextView separatorLine = U"=================";

Text firstRoundOf(TextView report, bool& singleRound) {
    // The first round ends before the line break in front of the first firing line.
    if (const auto p = pos(firingLine, report); p > 0) {
        return copy(report, 1, p - 3);
    }
    singleRound = true;
    std::ptrdiff_t p = 0;
    if (pos(U"Der Angreifer hat die Schlacht", report) > 0) {
        p = pos(U"Der Angreifer hat", report);
    } else if (pos(U"Der Verteidiger hat die Schlacht", report) > 0) {
        p = pos(U"Der Verteidiger hat", report);
    } else {
        p = pos(U"Die Schlacht endet", report);
    }
    return copy(report, 1, p - 3);
}

Text lastRoundOf(TextView report) {
    Rest rest(report);
    while (rest.holds(firingLine)) {
        rest.dropThroughMarkerStart(firingLine);
    }
    // The phrase and the start of the word after it (" abs" of "absorbieren") go, so that
    // the "Angreifer" inside it is not taken for the heading of the last attacker listing.
    constexpr TextView shieldsPhrase = U"Schilde des Angreifers";
    constexpr TextView absorbStart = U" abs";
    rest.drop(rest.pos(shieldsPhrase) - 1 + lengthOf(shieldsPhrase) + lengthOf(absorbStart));
    rest.drop(rest.pos(U"Angreifer") - 1);
    return Text(rest.view());
}

// The summary starts at the first sentence that begins a line with "Der" (the winner's
// sentence or the first loss), not at a "Der" inside a player's name ("Derek", "DerBoss");
// only a text without such a line starts at its first "Der".
Text summaryOf(TextView lastRound) {
    auto start = posAtLineStart(U"Der", lastRound);
    if (start == 0) {
        start = pos(U"Der", lastRound);
    }
    Text summary = copy(lastRound, start, static_cast<std::ptrdiff_t>(lastRound.size()));
    // Cut after the full stop of the debris sentence, the last result line a summary keeps.
    summary = copy(summary, 1, pos(U"Kristall.", summary) + 8);
    erase(summary, pos(U"\r\n\r\n", summary), 2);
    return summary;
}

} // namespace

Rounds extractRounds(TextView report) {
    Rounds rounds;
    rounds.first = firstRoundOf(report, rounds.singleRound);
    rounds.last = lastRoundOf(report);
    return rounds;
}

Text joinRounds(const Rounds& rounds, TextView report, const Options& options) {
    switch (options.shortening) {
    case Shortening::FirstTextLast:
        if (rounds.singleRound) {
            const TextView last = rounds.last;
            const auto q = pos(U"Der Angreifer hat", last);
            Text joined;
            joined.reserve(rounds.first.size() + last.size());
            joined.append(rounds.first);
            // From four characters before the outcome sentence, normally the empty line in
            // front of the result lines. The count always reaches the end of the buffer;
            // the 200 is surplus the copy clamps away.
            joined.append(slice(last, q - 4, static_cast<std::ptrdiff_t>(last.size()) - q + 200));
            return joined;
        }
        return rounds.first + U"\r\n" + Text(separatorLine) + U"\r\n" + options.shorteningText +
               U"\r\n" + Text(separatorLine) + U"\r\n" + U"\r\n" + rounds.last;
    case Shortening::Summary:
        return summaryOf(rounds.last);
    case Shortening::None:
        break;
    }
    return Text(report);
}

} // namespace tarvolin::convert
