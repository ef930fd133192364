// Whole conversions of the stored reports, compared byte for byte with posts worked out
// independently of this program, step by step from the conversion rules.

#include "convert/conversion.hpp"
#include "settings/colour_table.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>

namespace tarvolin::convert {
namespace {

using test::FactoryColours;

using test::crlf;
using test::MapColours;
using test::readFixture;
using test::utf8;

// A worked-out post with this build's version text and addresses filled in.
std::string readExpected(const std::string& name) {
    // TARVOLIN_TEST_DATA_DIR is defined by the build. The file is read in binary mode so its CRLF
    // line breaks stay as written.
    const std::filesystem::path path = std::filesystem::path(TARVOLIN_TEST_DATA_DIR) / name;
    std::ifstream file(path, std::ios::binary);
    std::string post(std::istreambuf_iterator<char>(file), {});
    // A missing or empty file stops the test with an exception, instead of comparing the post
    // against empty text.
    if (post.empty()) {
        throw std::runtime_error("expected post " + path.string() + " is missing or empty");
    }
    return test::withBuildValues(post);
}

// fixture is the report's base name and combination labels the expected file. choose sets the
// options, and rapitforumColours is passed on to FactoryColours.
struct PostRow {
    const char* fixture;
    const char* combination;
    std::function<void(Options&)> choose;
    bool rapitforumColours = false;
};

class FixturePosts : public testing::TestWithParam<PostRow> {};

TEST_P(FixturePosts, MatchTheWorkedOutPost) {
    const auto& row = GetParam();
    Options options;
    row.choose(options);
    const FactoryColours colours(row.rapitforumColours);
    const auto result =
        convertReport(crlf(readFixture(std::string(row.fixture) + ".txt")), options, colours);
    EXPECT_EQ(utf8(result.post),
              readExpected(std::string(row.fixture) + "__" + row.combination + ".txt"));
}

// The same report can appear under several combinations; the test name joins both parts, so every
// row has its own name.
INSTANTIATE_TEST_SUITE_P(
    Reports, FixturePosts,
    testing::Values(
        PostRow{"multi_round_tabs_attacker_wins_defences", "bbcode_colour",
                [](Options& o) {
                    o.colour = true;
                    o.removeTechs = true;
                }},
        PostRow{"no_round_tabs_attacker_wins_empty_defender", "default", [](Options&) {}},
        PostRow{"no_round_blanks_attacker_wins_zero_loot", "default", [](Options&) {}},
        PostRow{"no_round_blanks_attacker_wins_zero_loot", "mask",
                [](Options& o) { o.coordinates = CoordinateDisplay::Mask; }},
        PostRow{"multi_round_blanks_techs_on_typ_line", "empty_list_messenger_techs",
                [](Options& o) {
                    o.coordinates = CoordinateDisplay::Empty;
                    o.layout = FleetLayout::List;
                    o.format = MarkupFormat::Messenger;
                    o.removeTechs = true;
                }},
        PostRow{"moon_chance_no_moon_blanks_trailing_blanks", "default", [](Options&) {}},
        PostRow{"moon_formed_tabs_grouped", "bbcode_colour", [](Options& o) { o.colour = true; }},
        PostRow{"acs_two_attackers_one_defender_tabs", "rapit_colour_oldschool",
                [](Options& o) {
                    o.format = MarkupFormat::Rapitforum;
                    o.colour = true;
                    o.layout = FleetLayout::OldSchool;
                },
                true},
        PostRow{"defender_wins_blanks_two_rounds", "messenger_list",
                [](Options& o) {
                    o.format = MarkupFormat::Messenger;
                    o.layout = FleetLayout::List;
                    o.coordinates = CoordinateDisplay::Mask;
                    o.link = true;
                    o.linkAddress = U"http://x.example/kb";
                }},
        PostRow{"six_rounds_draw_tabs_grouped", "summary_quote_center",
                [](Options& o) {
                    o.shortening = Shortening::Summary;
                    o.quote = true;
                    o.align = true;
                    o.alignment = Alignment::Center;
                    o.colour = true;
                }},
        PostRow{"tabs_sol_sat_kol_schiff", "keep_nolayout_counts",
                [](Options& o) {
                    o.coordinates = CoordinateDisplay::Keep;
                    o.layout = FleetLayout::None;
                    o.removeCounts = true;
                }}),
    [](const auto& info) {
        return std::string(info.param.fixture) + "__" + info.param.combination;
    });

} // namespace
} // namespace tarvolin::convert
