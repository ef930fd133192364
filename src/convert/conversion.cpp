// The conversion run: drops an empty first line, cuts the report into its first and last
// round, sends both buffers through the stages in a fixed order, joins them and assembles
// the post. Each stage finds what it needs by searching the text, so a marker that is
// missing never stops the run.

#include "conversion.hpp"

#include "balance.hpp"
#include "colouring.hpp"
#include "fit_suggestions.hpp"
#include "markup.hpp"
#include "post_count.hpp"
#include "stages.hpp"
#include "thread_title.hpp"

#include <utility>

namespace tarvolin::convert {
namespace {

// An empty input counts as well, so an empty paste also logs the deleted empty line.
bool startsWithEmptyLine(TextView text) {
    return text.empty() || text.starts_with(U"\r\n");
}

// The stage order is fixed. Result lines and the moon sentence exist only in the last round, so
// only that buffer passes through those stages. Both buffers are kept in the result after
// joinRounds has read them, which is why the moves into the result come last.
ConversionResult convertPost(std::u32string input, const Options& options,
                             const ColourSource& colours) {
    ConversionResult result;
    auto& log = result.log;

    if (startsWithEmptyLine(input)) {
        erase(input, 1, 2);
        log.emplace_back(U"Leerzeile am Anfang... gelöscht!");
    }

    // The balance and the title read the report as pasted, before any stage changes it.
    const BattleFigures figures = readBattleFigures(input);
    result.threadTitle = threadTitle(input, figures, options.titleLimit);

    const Markup& markup = markupOf(options.format);
    // From here on the safe report replaces the pasted one, and joinRounds later receives this
    // version.
    input = markup.safeReport(input, coloursApply(options));

    Rounds rounds = extractRounds(input);
    log.emplace_back(rounds.singleRound ? U"Es gibt offensichtlich nur eine Runde..."
                                        : U"1.Runde erkannt und extrahiert...");
    if (!rounds.singleRound) {
        log.emplace_back(U">1 Runde: Ende erkannt + extrahiert");
    }
    Text& first = rounds.first;
    Text& last = rounds.last;

    first = rewriteCoordinatesFirstRound(std::move(first), options);
    last = rewriteCoordinatesLastRound(std::move(last), options);
    // The log line is written only for the modes other than Keep and None.
    if (options.coordinates != CoordinateDisplay::Keep &&
        options.coordinates != CoordinateDisplay::None) {
        log.emplace_back(U"Koords entfernt");
    }

    if (options.removeTechs) {
        first = removeTechLines(std::move(first));
        log.emplace_back(U"Techs entfernt aus Anfang");
        // The log line for the end is written whether or not the last round held "Hülle:".
        if (pos(U"Hülle:", last) > 0) {
            last = removeTechLines(std::move(last));
        }
        log.emplace_back(U"Techs entfernt aus Ende");
    } else {
        // Without tech removal, only the first round gets its hull values broken onto new lines.
        first = breakAfterHullValues(std::move(first));
    }

    first = removeStructureRowsFirstRound(std::move(first));
    last = removeStructureRowsLastRound(std::move(last));
    log.emplace_back(U"Strukturdaten entfernt");

    last = rewriteResultLines(std::move(last), options, colours);

    first = layOutFleetTables(std::move(first), options, colours);
    last = layOutFleetTables(std::move(last), options, colours);

    // The flags tell markDestruction which buffer it is working on and whether the report had only
    // one round.
    first = markDestruction(std::move(first), true, rounds.singleRound, options, colours);
    last = markDestruction(std::move(last), false, rounds.singleRound, options, colours);
    last = rewriteMoonSentence(std::move(last), options, colours);

    first = breakTypeRows(std::move(first));
    last = breakTypeRows(std::move(last));

    Text balance;
    if (options.balance) {
        // The balance uses the figures read from the pasted report, so the stages above cannot
        // change it.
        balance = balanceBlock(figures, options, colours);
        if (balance.empty()) {
            log.emplace_back(U"Bilanz: kein Ergebnis im KB gefunden");
        }
    }
    result.post = assemblePost(joinRounds(rounds, input, options), options, balance);
    result.messages = markup.messages(markup, result.post, options.characterLimit);
    // rounds is moved only after joinRounds has used it. Moving it earlier would hand joinRounds
    // empty buffers.
    result.firstRound = std::move(rounds.first);
    result.lastRound = std::move(rounds.last);
    result.singleRound = rounds.singleRound;
    return result;
}

// A limit of 0 means no limit and is never refused.
bool limitRefused(std::size_t limit) {
    return limit > 0 && limit < smallestCharacterLimit;
}

} // namespace

ConversionResult convertReport(std::u32string input, const Options& options,
                               const ColourSource& colours) {
    // A refused limit, and any Discord post, converts with no limit. The refusal message is still
    // built from the limit that was asked for.
    Options effective = options;
    if (limitRefused(options.characterLimit) || options.format == MarkupFormat::Discord) {
        effective.characterLimit = 0;
    }
    const bool limited = effective.characterLimit > 0;
    // When a limit applies, the input is copied instead of moved, because fitSuggestion needs it
    // afterwards.
    ConversionResult result = convertPost(limited ? input : std::move(input), effective, colours);
    if (limitRefused(options.characterLimit)) {
        result.log.push_back(characterLimitRefusal(options.characterLimit));
    }
    result.countLine = countLine(result.post, result.messages, effective);
    const std::size_t length = forumLength(result.post);
    // A suggestion is made only when a limit applies and the forum length of the post exceeds it.
    if (limited && length > effective.characterLimit) {
        result.fitSuggestion = fitSuggestion(input, effective, colours, length);
    }
    return result;
}

} // namespace tarvolin::convert
