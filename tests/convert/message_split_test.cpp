// Cutting a text into parts: within the limit, at line breaks, at the preferred places,
// open markup closed and reopened at every cut, a line too long for a part cut inside.

#include "convert/message_split.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvolin::convert {
namespace {

using test::u32;
using test::utf8;

// Parts headed "[k/n]" that keep a "{" open across a cut: closed by "}", reopened by "{".
// Lines starting with "#" are the best places to cut; the rest of a cut line starts "+".
SplitRules braceRules(std::size_t limit) {
    SplitRules rules;
    rules.limit = limit;
    rules.length = [](TextView text) { return text.size(); };
    rules.heading = [](std::size_t part, std::size_t parts) {
        return U"[" + u32(std::to_string(part)) + U"/" + u32(std::to_string(parts)) + U"]\n";
    };
    rules.seamAfter = [open = false](TextView line) mutable -> Seam {
        if (line.starts_with(U"{")) {
            open = true;
        } else if (line.starts_with(U"}")) {
            open = false;
        }
        return open ? Seam{U"\n}", U"{\n"} : Seam{};
    };
    rules.cutBefore = [](TextView line) { return line.starts_with(U"#") ? 1 : 0; };
    rules.continuation = [](TextView) { return Text(U"+"); };
    return rules;
}

struct SplitCase {
    const char* name;
    std::size_t limit;
    const char* text;
    std::vector<std::string> parts;
};

class MessageSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(MessageSplit, CutsIntoPartsWithinTheLimit) {
    const auto& row = GetParam();
    const auto parts = splitIntoParts(u32(row.text), braceRules(row.limit));
    std::vector<std::string> written;
    for (const auto& part : parts) {
        written.push_back(utf8(part));
        EXPECT_LE(part.size(), row.limit) << utf8(part);
    }
    EXPECT_EQ(written, row.parts);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MessageSplit,
    testing::Values(SplitCase{"Fits", 9, "abc\ndef", {"abc\ndef"}},
                    SplitCase{"AtLineBreaks",
                              16,
                              "aaaa\nbbbb\ncccc\ndddd",
                              {"[1/2]\naaaa\nbbbb", "[2/2]\ncccc\ndddd"}},
                    SplitCase{"BeforeAPreferredLine",
                              16,
                              "aaaa\n#bbb\ncccc\ndddd\neeee",
                              {"[1/3]\naaaa", "[2/3]\n#bbb\ncccc", "[3/3]\ndddd\neeee"}},
                    SplitCase{
                        "ClosesAndReopens",
                        14,
                        "{\naa\nbb\ncc\n}\ndd",
                        {"[1/4]\n{\naa\n}", "[2/4]\n{\nbb\n}", "[3/4]\n{\ncc\n}", "[4/4]\ndd"}},
                    SplitCase{"InsideALineTooLong",
                              10,
                              "abcdefghij\nk",
                              {"[1/4]\nabcd", "[2/4]\n+efg", "[3/4]\n+hij", "[4/4]\nk"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Twenty parts need wider headings than the first estimate: the split is redone with room
// for them, and every part still fits.
TEST(MessageSplit, MakesRoomForWiderHeadings) {
    Text text;
    for (char32_t letter = U'a'; letter <= U't'; ++letter) {
        text.append(1, letter).append(U"\n");
    }
    text.pop_back();
    const auto parts = splitIntoParts(text, braceRules(10));
    ASSERT_EQ(parts.size(), 20U);
    EXPECT_EQ(utf8(parts.front()), "[1/20]\na");
    EXPECT_EQ(utf8(parts.back()), "[20/20]\nt");
    for (const auto& part : parts) {
        EXPECT_LE(part.size(), 10U);
    }
}

} // namespace
} // namespace tarvolin::convert
