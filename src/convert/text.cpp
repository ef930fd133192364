/*
 * Implements the 1-based text primitives, the line-start search, the replacements, decimal output,
 * forum length and the Rest cursor. Positions and counts outside the text are clamped or ignored,
 * never reported. This lets stages feed a 0 from pos straight into copy or erase. Rest only views
 * its text, so that text must outlive it.
 */
#include "text.hpp"

#include "characters.hpp"

#include <algorithm>
#include <string>

namespace tarvolin::convert {

std::ptrdiff_t pos(TextView needle, TextView text) {
    if (needle.empty() || text.empty()) {
        return 0;
    }
    const auto at = text.find(needle);
    return at == TextView::npos ? 0 : static_cast<std::ptrdiff_t>(at) + 1;
}

TextView slice(TextView text, std::ptrdiff_t start, std::ptrdiff_t count) {
    const auto length = static_cast<std::ptrdiff_t>(text.size());
    start = std::max<std::ptrdiff_t>(start, 1);
    if (start > length || count <= 0) {
        return {};
    }
    // For example, "abcdef" with start 5 and count 10 gives substr(4, min(10, 2)), which is "ef".
    return text.substr(start - 1, std::min(count, length - start + 1));
}

Text copy(TextView text, std::ptrdiff_t start, std::ptrdiff_t count) {
    return Text(slice(text, start, count));
}

void erase(Text& text, std::ptrdiff_t start, std::ptrdiff_t count) {
    const auto length = static_cast<std::ptrdiff_t>(text.size());
    if (start < 1 || start > length || count <= 0) {
        return;
    }
    // Clamps the same way as slice, but a start below 1 deletes nothing instead of counting as 1.
    text.erase(start - 1, std::min(count, length - start + 1));
}

namespace {

// Whether the text before `at` on its line makes a line start. Only the gaps right before
// `at` are looked at, so that a search over many occurrences stays linear.
bool startsLine(TextView text, std::size_t at, LineStart rule) {
    // Only gaps are skipped backwards, so the scan stops at the first other character and reaches
    // index 0 only across blanks.
    while (at > 0 && isGap(text[at - 1])) {
        --at;
    }
    if (at == 0) {
        return true;
    }
    const char32_t before = text[at - 1];
    return before == U'\n' || before == U'\r' ||
           (rule == LineStart::AfterPercent && before == U'%');
}

} // namespace

std::ptrdiff_t posAtLineStart(TextView needle, TextView text, LineStart rule) {
    if (needle.empty()) {
        return 0;
    }
    // Searching again from at + 1 also tries overlapping occurrences after one that fails the
    // line-start test.
    for (auto at = text.find(needle); at != TextView::npos; at = text.find(needle, at + 1)) {
        if (startsLine(text, at, rule)) {
            return static_cast<std::ptrdiff_t>(at) + 1;
        }
    }
    return 0;
}

Text replaceAll(TextView text, TextView from, TextView to) {
    Text result;
    result.reserve(text.size());
    std::size_t done = 0;
    // An empty from would match at the same place forever, so it skips the loop and returns a
    // plain copy.
    for (auto at = text.find(from); !from.empty() && at != TextView::npos;
         at = text.find(from, done)) {
        result.append(text.substr(done, at - done)).append(to);
        done = at + from.size();
    }
    result.append(text.substr(done));
    return result;
}

Text replaceFirst(TextView text, TextView from, TextView to) {
    const auto at = pos(from, text);
    if (at == 0) {
        return Text(text);
    }
    // pos is 1-based, so at - 1 is the index where the match begins.
    Text result(text.substr(0, at - 1));
    result.append(to).append(text.substr(at - 1 + from.size()));
    return result;
}

TextView trimmed(TextView text, bool (*isTrimmed)(char32_t)) {
    while (!text.empty() && isTrimmed(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isTrimmed(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

Text decimal(std::int64_t value) {
    const std::string digits = std::to_string(value);
    return Text(digits.begin(), digits.end());
}

std::size_t forumLength(TextView text) {
    std::size_t length = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A "\r" directly followed by "\n" is skipped, so a line break counts once. For example,
        // "a\r\nb" has length 3, and a lone "\r" still counts.
        const bool lineBreakGoesOn =
            text[at] == U'\r' && at + 1 < text.size() && text[at + 1] == U'\n';
        if (!lineBreakGoesOn) {
            length += utf16Units(text[at]);
        }
    }
    return length;
}

std::ptrdiff_t Rest::pos(TextView marker) {
    if (marker.empty() || offset_ >= text_.size()) {
        return 0;
    }
    auto known = std::find_if(found_.begin(), found_.end(),
                              [&](const Found& f) { return f.marker == marker; });
    if (known == found_.end()) {
        known = found_.insert(found_.end(), Found{Text(marker), 0});
        known->at = text_.find(marker, offset_);
    } else if (known->at != TextView::npos && known->at < offset_) {
        known->at = text_.find(marker, offset_);
    }
    if (known->at == TextView::npos) {
        return 0;
    }
    // Converts the absolute index to a 1-based position in the rest. For example, a hit at index
    // 10 with offset 4 gives 7.
    return static_cast<std::ptrdiff_t>(known->at - offset_) + 1;
}

TextView Rest::first(std::ptrdiff_t n) const {
    if (n <= 0) {
        return {};
    }
    return view().substr(0, static_cast<std::size_t>(n));
}

void Rest::drop(std::ptrdiff_t n) {
    if (n > 0) {
        // Never moves past the end, so view() is then empty and pos returns 0.
        offset_ = std::min(text_.size(), offset_ + static_cast<std::size_t>(n));
    }
}

} // namespace tarvolin::convert
