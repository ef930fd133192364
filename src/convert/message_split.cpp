#include "message_split.hpp"

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <utility>

namespace tarvolin::convert {
namespace {

// A line of the text, or what is left of it after a cut inside it: `lead` and the text
// from `start` on.
struct Line {
    TextView text; // with its line break, in the text being split
    std::size_t length = 0;
    Seam seam; // of a cut after the line
    std::size_t start = 0;
    Text lead;
    std::vector<Stretch> stretches; // found when the line must be cut inside

    void appendTo(Text& body) const { body.append(lead).append(text, start); }
};

std::vector<Line> linesOf(TextView text, const SplitRules& rules) {
    std::vector<Line> lines;
    for (std::size_t start = 0; start < text.size();) {
        const auto lineBreak = text.find(U'\n', start);
        const auto end = lineBreak == TextView::npos ? text.size() : lineBreak + 1;
        const TextView line = text.substr(start, end - start);
        lines.push_back({line, rules.length(line), rules.seamAfter(line), 0, {}, {}});
        start = end;
    }
    return lines;
}

void dropFinalLineBreak(Text& text) {
    if (text.ends_with(U'\n')) {
        text.pop_back();
    }
    if (text.ends_with(U'\r')) {
        text.pop_back();
    }
}

// Fills one part after another, each heading taking the room of the widest heading.
class Splitter {
  public:
    Splitter(const SplitRules& rules, std::vector<Line> lines, std::size_t headingRoom)
        : rules_(rules), lines_(std::move(lines)), headingRoom_(headingRoom) {}

    std::vector<Text> bodies() {
        while (next_ < lines_.size()) {
            fillPart();
        }
        return std::move(bodies_);
    }

  private:
    void fillPart() {
        Text body = before_.reopen;
        std::size_t used = headingRoom_ + rules_.length(before_.reopen);
        std::size_t cut = next_;
        std::size_t best = lines_.size();
        int bestScore = INT_MIN;
        bool anyFits = false;
        for (; cut < lines_.size(); ++cut) {
            const Line& line = lines_[cut];
            if (used + line.length + rules_.length(line.seam.close) > rules_.limit) {
                break;
            }
            anyFits = true;
            used += line.length;
            const bool roomy = used >= rules_.limit / 2;
            const int score =
                roomy && cut + 1 < lines_.size() ? rules_.cutBefore(lines_[cut + 1].text) : INT_MIN;
            if (score >= bestScore) {
                best = cut;
                bestScore = score;
            }
        }
        if (!anyFits) {
            cutInsideLine(body, used);
            return;
        }
        const std::size_t last = cut == lines_.size() ? cut - 1 : best;
        for (std::size_t index = next_; index <= last; ++index) {
            lines_[index].appendTo(body);
        }
        if (last + 1 < lines_.size()) {
            dropFinalLineBreak(body);
            body += lines_[last].seam.close;
        }
        before_ = lines_[last].seam;
        next_ = last + 1;
        bodies_.push_back(std::move(body));
    }

    // The next line alone is too long for a part: the part takes as much of it as fits up
    // to a place where its stretches let it be cut, at least up to the first such place, and
    // the next part goes on with the rest.
    void cutInsideLine(Text& body, std::size_t used) {
        Line& line = lines_[next_];
        if (line.stretches.empty()) {
            line.stretches = stretchesOf(next_);
        }
        body += line.lead;
        used += rules_.length(line.lead);
        const Place place = placeToCut(line, used);
        const TextView rest = line.text.substr(line.start, place.at - line.start);
        // A line break left alone would make a part of its own; it goes with the cut.
        const bool wholeLine = line.text.find_first_not_of(U"\r\n", place.at) == TextView::npos;
        if (wholeLine) {
            body.append(line.text, line.start);
            before_ = line.seam;
            ++next_;
            if (next_ < lines_.size()) {
                dropFinalLineBreak(body);
                body += line.seam.close;
            }
        } else {
            body.append(rest);
            const Seam& seam = line.stretches[place.stretch].seam;
            body += seam.close;
            before_ = seam;
            const std::size_t oldLead = rules_.length(line.lead);
            line.lead = rules_.continuation(line.text);
            line.start = place.at;
            line.length = line.length - oldLead - rules_.length(rest) + rules_.length(line.lead);
        }
        bodies_.push_back(std::move(body));
    }

    struct Place {
        std::size_t at = 0;      // offset into the line
        std::size_t stretch = 0; // the stretch whose seam the cut takes
    };

    std::vector<Stretch> stretchesOf(std::size_t index) const {
        const Seam before = index == 0 ? Seam{} : lines_[index - 1].seam;
        const TextView text = lines_[index].text;
        if (rules_.stretches) {
            return rules_.stretches(text, before);
        }
        return {Stretch{text.size(), before, true, true}};
    }

    // The farthest place after the line's start where the part, its seam's closing included,
    // stays within the limit; the first place when none does; the line's end when it has no
    // place left.
    Place placeToCut(const Line& line, std::size_t used) const {
        const TextView text = line.text;
        std::optional<Place> first;
        std::optional<Place> farthest;
        std::size_t at = line.start;
        // The stretches before the line's start were used up by earlier parts.
        const auto firstLeft = std::upper_bound(
            line.stretches.begin(), line.stretches.end(), line.start,
            [](std::size_t start, const Stretch& stretch) { return start < stretch.end; });
        for (auto index = static_cast<std::size_t>(firstLeft - line.stretches.begin());
             index < line.stretches.size(); ++index) {
            const Stretch& stretch = line.stretches[index];
            const std::size_t closing = rules_.length(stretch.seam.close);
            while (at < stretch.end) {
                used += rules_.length(text.substr(at++, 1));
                if (used > rules_.limit && first) {
                    return farthest ? *farthest : *first;
                }
                if (!(at < stretch.end ? stretch.cutInside : stretch.cutAfter)) {
                    continue;
                }
                if (!first) {
                    first = Place{at, index};
                }
                if (used + closing <= rules_.limit) {
                    farthest = Place{at, index};
                }
            }
        }
        if (farthest || first) {
            return farthest ? *farthest : *first;
        }
        return Place{text.size(), line.stretches.size() - 1};
    }

    const SplitRules& rules_;
    std::vector<Line> lines_;
    std::size_t headingRoom_;
    std::size_t next_ = 0;
    Seam before_;
    std::vector<Text> bodies_;
};

} // namespace

int sectionCutQuality(TextView content) {
    // A fleet's heading, a round, the shortening text.
    constexpr std::array<TextView, 4> sectionStarts{U"Angreifer", U"Verteidiger",
                                                    U"Die angreifende Flotte", U"="};
    if (content.empty()) {
        return emptyLineCut;
    }
    for (const TextView start : sectionStarts) {
        if (content.starts_with(start)) {
            return sectionCut;
        }
    }
    return anyCut;
}

std::vector<Text> splitIntoParts(TextView text, const SplitRules& rules) {
    if (rules.length(text) <= rules.limit) {
        return {Text(text)};
    }
    const std::vector<Line> lines = linesOf(text, rules);
    // A heading grows with the number of parts, which is known only after the split: split
    // again with room for the wider heading until the number of parts fits the room.
    std::size_t expected = 2;
    for (;;) {
        const std::size_t room = rules.length(rules.heading(expected, expected));
        std::vector<Text> parts = Splitter(rules, lines, room).bodies();
        if (rules.length(rules.heading(parts.size(), parts.size())) <= room) {
            for (std::size_t index = 0; index < parts.size(); ++index) {
                parts[index].insert(0, rules.heading(index + 1, parts.size()));
            }
            return parts;
        }
        expected = parts.size();
    }
}

} // namespace tarvolin::convert
