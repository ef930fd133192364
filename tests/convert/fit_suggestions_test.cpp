// What would make an over-long post fit: the single changes that fit, in their order, each
// with the count of its post; none named when none fits.

#include "convert/conversion.hpp"
#include "convert/post_count.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace tarvolin::convert {
namespace {

using test::crlf;
using test::FactoryColours;
using test::readFixture;
using test::utf8;

// Read once when the program starts, and shared by every test in this file.
const std::u32string bigReport = crlf(readFixture("acs_16v16_six_rounds_tabs_all_types.txt"));

// The options are taken by value, so the caller's options stay unchanged. The limit is set to 0
// after the change so that the post is not cut, and forumLength measures the whole post.
std::size_t lengthWith(Options options, const std::function<void(Options&)>& change) {
    change(options);
    options.characterLimit = 0;
    return forumLength(convertReport(bigReport, options, FactoryColours(false)).post);
}

// Groups thousands with dots, inserting from the right so that the positions still to be used stay
// valid. For example, 1234567 becomes "1.234.567", while 999 gives no dot because the start
// position is 0.
std::string grouped(std::size_t number) {
    std::string digits = std::to_string(number);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ".");
    }
    return digits;
}

// Colour and balance are on and the layout is List, so each of the five changes tested below
// differs from these options.
Options colouredWithBalance() {
    Options options;
    options.colour = true;
    options.balance = true;
    options.layout = FleetLayout::List;
    return options;
}

TEST(FitSuggestion, NamesTheChangesThatFitInTheirOrder) {
    // The changes appear in the order the suggestion must list them, each with the German wording
    // it must use.
    const std::vector<std::pair<std::string, std::function<void(Options&)>>> changes = {
        {"ohne „KB einfärben“", [](Options& o) { o.colour = false; }},
        {"mit „Techs entfernen“", [](Options& o) { o.removeTechs = true; }},
        {"mit „Nebeneinander“", [](Options& o) { o.layout = FleetLayout::SideBySide; }},
        {"ohne „Bilanz anhängen“", [](Options& o) { o.balance = false; }},
        {"mit „Zusammenfassung“", [](Options& o) { o.shortening = Shortening::Summary; }},
    };
    Options options = colouredWithBalance();
    // A limit that three of the changes meet.
    std::vector<std::size_t> lengths;
    for (const auto& change : changes) {
        lengths.push_back(lengthWith(options, change.second));
    }
    std::sort(lengths.begin(), lengths.end());
    // Taking the third-smallest length as the limit guarantees that at least three changes fit;
    // ties can let more fit.
    options.characterLimit = lengths[2];
    // The unchanged post must still be too long, otherwise no suggestion would be given.
    ASSERT_LT(options.characterLimit, lengthWith(options, [](Options&) {}));
    std::vector<std::string> fitting;
    for (const auto& [wording, change] : changes) {
        const std::size_t length = lengthWith(options, change);
        if (length <= options.characterLimit) {
            fitting.push_back(wording + " (" + grouped(length) + ")");
        }
    }
    ASSERT_GE(fitting.size(), 3U);
    ASSERT_LT(fitting.size(), changes.size());
    std::string listed = fitting.front();
    // Joins the entries with ", " and puts " oder " before the last one, giving "A, B oder C".
    for (std::size_t index = 1; index < fitting.size(); ++index) {
        listed += (index + 1 == fitting.size() ? " oder " : ", ") + fitting[index];
    }

    const auto result = convertReport(bigReport, options, FactoryColours(false));
    EXPECT_EQ(utf8(result.fitSuggestion), "Zu lang für " + grouped(options.characterLimit) +
                                              " Zeichen (" + grouped(forumLength(result.post)) +
                                              "). Passt " + listed + ".");
}

// A named row whose function sets up the options before the limit is applied.
struct NoFitRow {
    const char* name;
    std::function<void(Options&)> options;
};

class NoFit : public testing::TestWithParam<NoFitRow> {};

TEST_P(NoFit, SaysSoWhenNoSingleChangeFits) {
    Options options;
    GetParam().options(options);
    // 200 is small enough that no single change brings the large report within the limit.
    options.characterLimit = 200;
    const auto result = convertReport(bigReport, options, FactoryColours(false));
    EXPECT_EQ(utf8(result.fitSuggestion), "Zu lang für 200 Zeichen (" +
                                              grouped(forumLength(result.post)) +
                                              "). Keine einzelne Option bringt ihn in einen Teil.");
}

// Two rows: the default options, and options where summary and tech removal are already on.
INSTANTIATE_TEST_SUITE_P(Rows, NoFit,
                         testing::Values(NoFitRow{"Factory", [](Options&) {}},
                                         NoFitRow{"NothingLeftToTry",
                                                  [](Options& o) {
                                                      o.shortening = Shortening::Summary;
                                                      o.removeTechs = true;
                                                  }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FitSuggestion, NoneForAPostThatFitsOrWithoutALimitOrForDiscord) {
    Options options = colouredWithBalance();
    // Three cases must give no suggestion: a limit the post meets, no limit (0), and the Discord
    // format even with a limit.
    options.characterLimit = 100000;
    EXPECT_TRUE(convertReport(bigReport, options, FactoryColours(false)).fitSuggestion.empty());
    options.characterLimit = 0;
    EXPECT_TRUE(convertReport(bigReport, options, FactoryColours(false)).fitSuggestion.empty());
    options.characterLimit = 2000;
    options.format = MarkupFormat::Discord;
    EXPECT_TRUE(convertReport(bigReport, options, FactoryColours(false)).fitSuggestion.empty());
}

} // namespace
} // namespace tarvolin::convert
