// Bilanz: the loot, the losses and the debris field are read from the report's result
// sentences. Between the words of a sentence any run of blanks, tabs and line breaks may
// stand, as pastes differ there.

#include "balance.hpp"

#include "characters.hpp"
#include "colouring.hpp"

#include <vector>

namespace tarvolin::convert {
namespace {

// A sentence to look for: literal text, "{s}" for one or more blanks, "{N}" for a number.
constexpr TextView blanksMark = U"{s}";
constexpr TextView numberMark = U"{N}";
constexpr TextView lootSentence =
    U"Er erbeutet{s}{N}{s}Metall,{s}{N}{s}Kristall{s}und{s}{N}{s}Deuterium";
constexpr TextView attackerLossSentence = U"Der Angreifer hat insgesamt{s}{N}{s}Units verloren";
constexpr TextView defenderLossSentence = U"Der Verteidiger hat insgesamt{s}{N}{s}Units verloren";
constexpr TextView debrisSentence =
    U"Auf diesen Raumkoordinaten liegen nun{s}{N}{s}Metall und{s}{N}{s}Kristall";

// More digits than this are no amount of the game; the limit also keeps every sum in range.
constexpr int maxDigits = 15;

bool isBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n';
}

// A number at `at`: digits, maybe grouped by dots in threes after the first group
// ("1234", "1.234.567"); its value without the dots. On success `at` moves past it.
std::optional<std::int64_t> readNumber(TextView text, std::size_t& at) {
    std::int64_t value = 0;
    int digits = 0;
    int digitsInGroup = 0;
    bool grouped = false;
    std::size_t end = at;
    for (; end < text.size() && (isDecimalDigit(text[end]) || text[end] == U'.'); ++end) {
        if (text[end] == U'.') {
            if (digitsInGroup == 0 || (grouped && digitsInGroup != 3)) {
                return std::nullopt;
            }
            grouped = true;
            digitsInGroup = 0;
            continue;
        }
        if (++digits > maxDigits) {
            return std::nullopt;
        }
        value = value * 10 + (text[end] - U'0');
        ++digitsInGroup;
    }
    if (digits == 0 || (grouped && digitsInGroup != 3)) {
        return std::nullopt;
    }
    at = end;
    return value;
}

// The numbers of the sentence when it stands in the text at `at`. A run of blanks and a
// number are each taken whole: in these sentences a number is always followed by a blank
// and a run of blanks by a digit or a word, so the longest run is the only one that can fit,
// and no character is looked at twice.
std::optional<std::vector<std::int64_t>> matchAt(TextView sentence, TextView text, std::size_t at) {
    std::vector<std::int64_t> numbers;
    while (!sentence.empty()) {
        if (sentence.starts_with(blanksMark)) {
            const std::size_t start = at;
            while (at < text.size() && isBlank(text[at])) {
                ++at;
            }
            if (at == start) {
                return std::nullopt;
            }
            sentence.remove_prefix(blanksMark.size());
        } else if (sentence.starts_with(numberMark)) {
            const std::optional<std::int64_t> number = readNumber(text, at);
            if (!number) {
                return std::nullopt;
            }
            numbers.push_back(*number);
            sentence.remove_prefix(numberMark.size());
        } else {
            const TextView words = sentence.substr(0, sentence.find(U'{'));
            if (!text.substr(at).starts_with(words)) {
                return std::nullopt;
            }
            at += words.size();
            sentence.remove_prefix(words.size());
        }
    }
    return numbers;
}

// The sum of the numbers of the sentence's first occurrence; empty when it does not occur.
// Every try starts at a new occurrence of the sentence's opening words, which cannot stand
// inside the blanks and numbers a failed try has read, so the search stays linear.
std::optional<std::int64_t> sumOfFirst(TextView sentence, TextView text) {
    const TextView opening = sentence.substr(0, sentence.find(U'{'));
    for (std::size_t at = text.find(opening); at != TextView::npos;
         at = text.find(opening, at + 1)) {
        if (const auto numbers = matchAt(sentence, text, at)) {
            std::int64_t sum = 0;
            for (const std::int64_t number : *numbers) {
                sum += number;
            }
            return sum;
        }
    }
    return std::nullopt;
}

Text grouped(std::int64_t value) {
    return groupDigits(decimal(value));
}

// A gain (zero included) or a loss: the grouped amount, in colour when colouring applies,
// then the word that says which it is.
Text gainOrLoss(std::int64_t value, const Options& options, const ColourSource& colours) {
    const bool gain = value >= 0;
    Text amount = grouped(gain ? value : -value);
    if (coloursApply(options)) {
        const TagPair tags =
            markupOf(options.format).colour(colours.colour(gain ? U"TF Metall" : U"Units Verlust"));
        amount = tags.open + amount + tags.close;
    }
    return amount + (gain ? U" Units Gewinn" : U" Units Verlust");
}

Text sideLine(TextView side, std::int64_t withoutDebris, std::int64_t withDebris,
              const Options& options, const ColourSource& colours) {
    return Text(side) + U": " + gainOrLoss(withoutDebris, options, colours) +
           U", mit Trümmerfeld " + gainOrLoss(withDebris, options, colours);
}

} // namespace

BattleFigures readBattleFigures(TextView report) {
    return {sumOfFirst(lootSentence, report), sumOfFirst(attackerLossSentence, report),
            sumOfFirst(defenderLossSentence, report), sumOfFirst(debrisSentence, report)};
}

Text balanceBlock(const BattleFigures& figures, const Options& options,
                  const ColourSource& colours) {
    if (!figures.any()) {
        return {};
    }
    const std::int64_t loot = figures.loot.value_or(0);
    const std::int64_t attackerLosses = figures.attackerLosses.value_or(0);
    const std::int64_t defenderLosses = figures.defenderLosses.value_or(0);
    const std::int64_t debris = figures.debris.value_or(0);
    return emphasise(U"Bilanz", U"Vernichtet", options, colours) + U"\r\n" +
           sideLine(U"Angreifer", loot - attackerLosses, loot + debris - attackerLosses, options,
                    colours) +
           U"\r\n" +
           sideLine(U"Verteidiger", -(defenderLosses + loot), debris - defenderLosses - loot,
                    options, colours);
}

} // namespace tarvolin::convert
