// Destruction and moon lines: in a coloured post a destroyed fleet's "Vernichtet" and the
// sentence announcing a new moon stand out in bold and in their slot's colour. A fleet
// destroyed without a single shot fired is "Sofort Vernichtet".

#include "colouring.hpp"
#include "stages.hpp"

namespace tarvolin::convert {
namespace {

constexpr TextView destroyed = U"Vernichtet";
constexpr TextView moonSentence = U"Die enormen Mengen an freiem Metall und Kristall ziehen sich "
                                  U"an und formen einen Trabanten um den Planeten.";

// The word in the slot's emphasised colour; the plain word when the slot has no colour,
// also where "Sofort Vernichtet" would have stood.
Text destructionMark(bool immediate, const Options& options, const ColourSource& colours) {
    const auto tags = emphasisTags(destroyed, options, colours);
    if (tags.open.empty()) {
        return Text(destroyed);
    }
    const bool sofort = immediate && markupOf(options.format).rewordsMarks;
    const Text word = sofort ? U"Sofort " + Text(destroyed) : Text(destroyed);
    return tags.open + word + tags.close;
}

} // namespace

Text markDestruction(Text buffer, bool firstRound, bool singleRound, const Options& options,
                     const ColourSource& colours) {
    if (!emphasisApplies(options)) {
        return buffer;
    }
    // In the last round a mark is replaced only while one still starts a line further on.
    const TextView goOnWhile = firstRound ? destroyed : TextView(U"\r\nVernichtet");
    const bool immediate = firstRound && singleRound;
    Rest rest(buffer);
    Text head;
    head.reserve(buffer.size());
    do {
        if (rest.holds(destroyed)) {
            const auto at = rest.pos(destroyed);
            head.append(rest.first(at - 1));
            // The text in front of the word and the word itself.
            rest.drop(at - 1 + lengthOf(destroyed));
            head.append(destructionMark(immediate, options, colours));
        }
    } while (rest.holds(goOnWhile));
    return head.append(rest.view());
}

Text rewriteMoonSentence(Text buffer, const Options& options, const ColourSource& colours) {
    if (!emphasisApplies(options)) {
        return buffer;
    }
    Rest rest(buffer);
    rest.drop(rest.pos(U"Die enormen Mengen") - 1);
    if (!rest.holds(U"Die enormen Mengen") || !rest.holds(U"Planeten.")) {
        return buffer;
    }
    Text head(buffer.substr(0, rest.offset()));
    constexpr TextView sentenceEnd = U"Planeten.";
    const auto sentenceLength = rest.pos(sentenceEnd) - 1 + lengthOf(sentenceEnd);
    const TextView sentence =
        markupOf(options.format).rewordsMarks ? moonSentence : rest.first(sentenceLength);
    head.append(emphasise(sentence, U"Mond", options, colours));
    rest.drop(sentenceLength);
    return head.append(rest.view());
}

} // namespace tarvolin::convert
