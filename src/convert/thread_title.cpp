// The thread title: the players' names from the report's fleet headings and the units both
// sides lost, shortened until a forum's subject line takes it.

#include "thread_title.hpp"

#include "characters.hpp"
#include "colouring.hpp"

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <vector>

namespace tarvolin::convert {
namespace {

constexpr TextView attackerHeading = U"Angreifer ";
constexpr TextView defenderHeading = U"Verteidiger ";
constexpr TextView unknownPlayer = U"Unbekannt";
constexpr TextView nameSeparator = U", ";
constexpr TextView sideSeparator = U" vs. ";
constexpr char32_t ellipsis = U'…';

// The player's name when the line is a fleet heading of the side: "Angreifer NAME (...)", the
// name reaching up to the line's last " (", without the blanks and tabs around it. A heading
// that names no one, such as "Angreifer (1:2:3)", gives an empty name.
std::optional<TextView> headingName(TextView line, TextView sideAndBlank) {
    while (!line.empty() && isBlankOrTab(line.back())) {
        line.remove_suffix(1);
    }
    if (!line.starts_with(sideAndBlank) || !line.ends_with(U')')) {
        return std::nullopt;
    }
    const std::size_t opening = line.rfind(U" (");
    if (opening == TextView::npos) {
        return std::nullopt;
    }
    const std::size_t start = sideAndBlank.size();
    return opening > start ? trimmed(line.substr(start, opening - start), isBlankOrTab)
                           : TextView{};
}

// The players of one side, each once, in the order of their first heading.
class SideNames {
  public:
    void add(TextView name) {
        if (!name.empty() && seen_.emplace(name).second) {
            names_.emplace_back(name);
        }
    }
    TextView first() const { return names_.empty() ? unknownPlayer : TextView(names_.front()); }
    // How many names the side has besides the first.
    std::size_t further() const { return names_.empty() ? 0 : names_.size() - 1; }
    Text joined() const {
        if (names_.empty()) {
            return Text(unknownPlayer);
        }
        Text text = names_.front();
        for (std::size_t index = 1; index < names_.size(); ++index) {
            text.append(nameSeparator).append(names_[index]);
        }
        return text;
    }

  private:
    std::vector<Text> names_;
    std::unordered_set<Text> seen_;
};

struct Sides {
    SideNames attackers;
    SideNames defenders;
    bool anyHeading = false;
};

Sides readSides(TextView report) {
    Sides sides;
    for (std::size_t start = 0; start <= report.size();) {
        const std::size_t lineEnd = report.find(U"\r\n", start);
        const TextView line = report.substr(start, lineEnd - start);
        if (const auto name = headingName(line, attackerHeading)) {
            sides.attackers.add(*name);
            sides.anyHeading = true;
        } else if (const auto name = headingName(line, defenderHeading)) {
            sides.defenders.add(*name);
            sides.anyHeading = true;
        }
        if (lineEnd == TextView::npos) {
            break;
        }
        start = lineEnd + 2;
    }
    return sides;
}

// Whether a name may be cut in front of its character at `at`: not inside a character with its
// marks or an emoji sequence, and not right after a blank, which would stand before the "…".
bool isCutPoint(TextView name, std::size_t at) {
    return at == 0 || (!extendsPrevious(name[at]) && name[at - 1] != zeroWidthJoiner &&
                       !isBlankOrTab(name[at - 1]));
}

// Where the name's first character, with what belongs to it, ends.
std::size_t firstCutPoint(TextView name) {
    std::size_t at = 1;
    while (at < name.size() && !isCutPoint(name, at)) {
        ++at;
    }
    return at;
}

// One side of a shortened title: its first name, maybe cut and then ending in "…", and
// " +K" for its K further names.
class ShortSide {
  public:
    ShortSide(TextView name, std::size_t further)
        : name_(name), kept_(name.size()), keptLength_(forumLength(name)),
          further_(further == 0 ? Text() : U" +" + decimal(static_cast<std::int64_t>(further))),
          firstCutPoint_(firstCutPoint(name)) {}

    std::size_t nameLength() const { return keptLength_ + (isCut() ? utf16Units(ellipsis) : 0); }
    std::size_t length() const { return nameLength() + further_.size(); }

    // Whether the name can lose a character and keep its first one, or keep nothing.
    bool canCut(bool keepFirst) const { return kept_ > (keepFirst ? firstCutPoint_ : 0); }

    // Drops the last character kept, with the marks that belong to it.
    void cut() {
        std::size_t at = kept_ - 1;
        while (!isCutPoint(name_, at)) {
            --at;
        }
        keptLength_ -= forumLength(name_.substr(at, kept_ - at));
        kept_ = at;
    }

    Text text() const {
        Text text(name_.substr(0, kept_));
        if (isCut()) {
            text += ellipsis;
        }
        return text + further_;
    }

  private:
    bool isCut() const { return kept_ < name_.size(); }

    TextView name_;
    std::size_t kept_;       // characters of the name shown
    std::size_t keptLength_; // their length as forums count it
    Text further_;
    std::size_t firstCutPoint_;
};

// Cuts a character off the longer of the two names that can still lose one, the attackers'
// when both are equally long; false when neither can.
bool cutLongerName(ShortSide& attackers, ShortSide& defenders, bool keepFirst) {
    const bool attackersCan = attackers.canCut(keepFirst);
    const bool defendersCan = defenders.canCut(keepFirst);
    if (!attackersCan && !defendersCan) {
        return false;
    }
    const bool attackersLonger = attackers.nameLength() >= defenders.nameLength();
    (attackersCan && (attackersLonger || !defendersCan) ? attackers : defenders).cut();
    return true;
}

// The short title: each side's first name and " +K", the names cut until the title fits in
// the limit or cannot be cut any further; with `keepFirst`, a name keeps its first character.
Text cutTitle(const Sides& sides, TextView units, std::size_t limit, bool keepFirst) {
    ShortSide attackers(sides.attackers.first(), sides.attackers.further());
    ShortSide defenders(sides.defenders.first(), sides.defenders.further());
    const std::size_t fixedLength = sideSeparator.size() + forumLength(units);
    while (attackers.length() + defenders.length() + fixedLength > limit &&
           cutLongerName(attackers, defenders, keepFirst)) {
    }
    return attackers.text() + Text(sideSeparator) + defenders.text() + Text(units);
}

// Shortens the title as the declaration of threadTitle describes.
Text fitTitle(const Sides& sides, TextView units, std::size_t limit) {
    Text full = sides.attackers.joined() + Text(sideSeparator) + sides.defenders.joined();
    full += units;
    if (forumLength(full) <= limit) {
        return full;
    }
    Text title = cutTitle(sides, units, limit, true);
    if (forumLength(title) <= limit) {
        return title;
    }
    title = cutTitle(sides, {}, limit, true);
    if (forumLength(title) <= limit) {
        return title;
    }
    return cutTitle(sides, {}, limit, false);
}

} // namespace

Text threadTitle(TextView report, const BattleFigures& figures, int limit) {
    const Sides sides = readSides(report);
    if (!sides.anyHeading) {
        return {};
    }
    Text units;
    if (figures.attackerLosses || figures.defenderLosses) {
        units = U" (" +
                groupDigits(decimal(figures.attackerLosses.value_or(0) +
                                    figures.defenderLosses.value_or(0))) +
                U" Units)";
    }
    return fitTitle(sides, units, static_cast<std::size_t>(std::max(limit, 0)));
}

} // namespace tarvolin::convert
