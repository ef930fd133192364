#pragma once

// Cuts a text that is too long for one message (or one forum post) into parts: at line
// breaks, at the places the rules prefer where the part has room, each part headed by its
// number and valid on its own, because markup that is open at a cut is closed at the end of
// the part and opened again at the start of the next.

#include "text.hpp"

#include <cstddef>
#include <functional>
#include <vector>

namespace tarvolin::convert {

// What a cut after a line has to close, and what the next part has to open again.
struct Seam {
    Text close;  // appended to the part that ends at the cut
    Text reopen; // put in front of the next part, after its heading
};

// A stretch of a line, up to `end` (an offset into the line, past its last character), with
// the seam of a cut inside it or right after it.
struct Stretch {
    std::size_t end = 0;
    Seam seam;
    bool cutInside = true; // a cut may go between two of its characters
    bool cutAfter = true;  // a cut may go right after it
};

// How good a cut in front of a line is, for the lines that say where a report's sections
// start: in front of a fleet's heading, a round or the shortening text is best, in front of
// an empty line good. `content` is the line without what the format puts in front of it and
// without its line break.
enum CutQuality { poorCut = -1, anyCut = 0, emptyLineCut = 1, sectionCut = 2 };
int sectionCutQuality(TextView content);

struct SplitRules {
    // The longest part, heading and seams included, as `length` counts.
    std::size_t limit = 0;
    std::function<std::size_t(TextView)> length;
    // The first line of part `part` of `parts` (counted from 1), with its line break.
    std::function<Text(std::size_t part, std::size_t parts)> heading;
    // Called once for every line (with its line break), in order: the seam of a cut after it.
    std::function<Seam(TextView line)> seamAfter;
    // How good a cut is in front of the line: the higher, the better.
    std::function<int(TextView line)> cutBefore;
    // What the rest of a line that was cut in the middle, because it alone does not fit,
    // starts with in the next part.
    std::function<Text(TextView line)> continuation;
    // The stretches of a line that alone is too long for a part, given the seam in front of
    // the line; the last ends at the line's end. Unset: one stretch that may be cut anywhere,
    // with the seam in front of the line.
    std::function<std::vector<Stretch>(TextView line, const Seam& before)> stretches;
};

// The text as it stands when it fits the limit; otherwise its parts, each within the limit
// (unless the limit leaves no room beside a part's heading and seams), none empty.
std::vector<Text> splitIntoParts(TextView text, const SplitRules& rules);

} // namespace tarvolin::convert
