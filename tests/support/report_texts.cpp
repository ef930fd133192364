/*
 * Gives the tests their report texts by name: a name found in the table of makers is built from
 * stored reports, and any other name is read from the reports folder. The table and the folder
 * path are static locals, built on first use and shared by every later call. madeReportNames lists
 * the table's keys in the map's sorted order.
 */
#include "report_texts.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

namespace tarvolin::test {
namespace {

// 2 << 20 is 2 097 152 bytes; the maker below asks for one byte more, so its text ends just past
// that.
constexpr std::size_t twoMegabytes = 2 << 20;

const std::filesystem::path& reportsDir() {
    static const std::filesystem::path dir(TARVOLIN_REPORTS_DIR);
    return dir;
}

std::string storedReport(std::string_view name) {
    const std::filesystem::path path = reportsDir() / name;
    std::ifstream file(path, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(file), {});
    // A file that cannot be opened reads as no bytes, so this one empty check covers both a
    // missing and an empty report.
    if (bytes.empty()) {
        throw std::runtime_error("report text " + path.string() + " is missing or empty");
    }
    return bytes;
}

// `count` copies of the report with an empty line between each two.
std::string copiesWithEmptyLines(const std::string& report, std::size_t count) {
    std::string text;
    // One byte is reserved per copy for the line break, though only count - 1 are written: for
    // count 3 that is 3 × size + 3 bytes for a text of 3 × size + 2, so the appends never
    // reallocate.
    text.reserve(count * (report.size() + 1));
    for (std::size_t copy = 0; copy < count; ++copy) {
        if (copy > 0) {
            text += '\n';
        }
        text += report;
    }
    return text;
}

using Maker = std::function<std::string()>;

const std::map<std::string, Maker, std::less<>>& makers() {
    static const std::map<std::string, Maker, std::less<>> table = {
        {"acs_16v16_six_rounds_blanks_all_types.txt",
         [] { return blankSeparated(storedReport("acs_16v16_six_rounds_tabs_all_types.txt")); }},
        // 2187 firing rounds in 2 097 332 bytes.
        {"repeated_report_2mb.txt",
         [] {
             return copiesWithEmptyLines(
                 storedReport("multi_round_tabs_attacker_wins_defences.txt"), 729);
         }},
        // No firing round anywhere, so the last round's text is nearly the whole paste:
        // copies each followed by an empty line until the text is over 2 MB.
        {"repeated_no_round_report_2mb.txt",
         [] {
             return repeatedTo(storedReport("no_round_tabs_attacker_wins_empty_defender.txt") +
                                   "\n",
                               twoMegabytes + 1);
         }},
    };
    return table;
}

} // namespace

std::string reportText(std::string_view name) {
    // The map's std::less<> comparator lets find take the string_view without building a
    // std::string.
    const auto maker = makers().find(name);
    return maker == makers().end() ? storedReport(name) : maker->second();
}

std::vector<std::string> storedReportNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(reportsDir())) {
        if (entry.path().extension() == ".txt") {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

const std::vector<std::string>& madeReportNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> result;
        for (const auto& [name, maker] : makers()) {
            result.push_back(name);
        }
        return result;
    }();
    return names;
}

std::string blankSeparated(std::string text) {
    std::replace(text.begin(), text.end(), '\t', ' ');
    return text;
}

} // namespace tarvolin::test
