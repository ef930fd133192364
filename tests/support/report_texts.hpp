#pragma once

// The German combat reports that the tests, the benchmark and the fuzz seeds share. The
// reports of a few KB are stored in tests/data/reports/; the large ones (the alliance battle
// pasted with blanks, the 2 MB repeated reports) are made from them on demand, so the
// repository holds no megabytes of repeated text.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarvolin::test {

// The bytes of a report (UTF-8, "\n" line ends): a stored one by its file name, or a large
// one made from the stored ones (see madeReportNames). Throws std::runtime_error naming the
// file when a stored report is missing or empty, so the test that needs it fails at once.
std::string reportText(std::string_view name);

// The file names of every stored report, sorted.
std::vector<std::string> storedReportNames();

// The names of the large reports that reportText makes instead of reading them.
const std::vector<std::string>& madeReportNames();

// The text with every tab made a single blank, as a browser that drops the table cells
// pastes it.
std::string blankSeparated(std::string text);

// The piece repeated until the text holds at least `size` elements. An empty piece would
// never get there, so it throws std::invalid_argument.
template <typename Text> Text repeatedTo(const Text& piece, std::size_t size) {
    if (piece.empty()) {
        throw std::invalid_argument("repeatedTo: an empty piece never reaches the size");
    }
    Text text;
    text.reserve(size + piece.size());
    while (text.size() < size) {
        text += piece;
    }
    return text;
}

} // namespace tarvolin::test
