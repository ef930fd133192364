#pragma once

// The three text primitives every stage edits with, and the "rest" of a pass.
// Positions are 1-based; a missing marker has position 0, and the boundary rules of
// copy and erase then decide what happens, so no stage ever needs an error path.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvolin::convert {

using Text = std::u32string;
using TextView = std::u32string_view;

// The number of characters of a text, signed like the positions.
inline std::ptrdiff_t lengthOf(TextView text) {
    return static_cast<std::ptrdiff_t>(text.size());
}

// 1-based index of the first occurrence of needle in text; 0 when absent or either is empty.
std::ptrdiff_t pos(TextView needle, TextView text);

// count characters of text from the 1-based start: a start below 1 counts as 1; a start past
// the end or a count of 0 or less gives the empty text; a count past the end stops there.
Text copy(TextView text, std::ptrdiff_t start, std::ptrdiff_t count);
// The same characters as copy, without copying them.
TextView slice(TextView text, std::ptrdiff_t start, std::ptrdiff_t count);

// Deletes count characters at the 1-based start: nothing happens for a start below 1 or past
// the end, or a count of 0 or less; a count past the end stops there.
void erase(Text& text, std::ptrdiff_t start, std::ptrdiff_t count);

// Where a row marker ("Typ", "Bewaff") or a sentence ("Der ...") counts: at the start of a
// line, where the text before it on its line, back to the previous line break or to the
// start of the text, is empty or only gaps (blanks, tabs, no-break spaces). With
// AfterPercent it also counts where that text ends in "%" and gaps: a type row pasted onto
// the line of a hull value ("Hülle: 110% Typ ..."). Anywhere else, inside a player's name
// for instance, the marker is plain text.
enum class LineStart { Only, AfterPercent };

// 1-based position of the first occurrence of needle that starts a line as above; 0 when
// none does.
std::ptrdiff_t posAtLineStart(TextView needle, TextView text, LineStart rule = LineStart::Only);

// Replaces every occurrence of from by to in one left-to-right sweep.
Text replaceAll(TextView text, TextView from, TextView to);

// Replaces the first occurrence of from by to.
Text replaceFirst(TextView text, TextView from, TextView to);

// The number in decimal digits, ungrouped, with "-" in front when negative.
Text decimal(std::int64_t value);

// The text without the characters around it for which `isTrimmed` holds.
TextView trimmed(TextView text, bool (*isTrimmed)(char32_t));

// The length of the text as forums count it: UTF-16 code units, as a browser's form counts
// them, with a line break ("\r\n") one.
std::size_t forumLength(TextView text);

// The part of a text a pass has not processed yet. It only ever loses characters at its
// front, so it is kept as a position into the text; searches remember where each marker
// was found, which keeps every pass linear however often it asks.
class Rest {
  public:
    explicit Rest(TextView text) : text_(text) {}

    // 1-based position of the marker's first occurrence in the rest; 0 when absent.
    std::ptrdiff_t pos(TextView marker);
    bool holds(TextView marker) { return pos(marker) > 0; }
    // The same for an occurrence that starts a line of the rest (see posAtLineStart); the
    // rest's own start counts as a line start.
    std::ptrdiff_t posAtLineStart(TextView marker, LineStart rule = LineStart::Only) const {
        return convert::posAtLineStart(marker, view(), rule);
    }

    // The first n characters (clamped; empty for n of 0 or less).
    TextView first(std::ptrdiff_t n) const;
    // The characters in front of the marker; empty when it is absent.
    TextView before(TextView marker) { return first(pos(marker) - 1); }

    // Deletes the first n characters (clamped; nothing for n of 0 or less).
    void drop(std::ptrdiff_t n);
    // Deletes the first characters through the marker's first character; nothing when absent.
    void dropThroughMarkerStart(TextView marker) { drop(pos(marker)); }

    TextView view() const { return text_.substr(offset_); }
    std::size_t offset() const { return offset_; }

  private:
    struct Found {
        Text marker;
        std::size_t at; // absolute index, or npos when absent from here on
    };

    TextView text_;
    std::size_t offset_ = 0;
    std::vector<Found> found_;
};

} // namespace tarvolin::convert
