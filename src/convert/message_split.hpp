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
};

// The text as it stands when it fits the limit; otherwise its parts, each within the limit
// (unless the limit leaves no room beside a part's heading and seams), none empty.
std::vector<Text> splitIntoParts(TextView text, const SplitRules& rules);

} // namespace tarvolin::convert
