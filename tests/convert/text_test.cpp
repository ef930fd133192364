/*
 * Checks the text primitives the conversion stages build on: 1-based character positions (pos,
 * posAtLineStart), copy and erase with clamped bounds, the shrinking Rest view, and
 * replaceAll/replaceFirst. Texts go in through u32 and come back through utf8, so positions count
 * UTF-32 characters, not UTF-8 bytes.
 */
#include "convert/text.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

namespace tarvolin::convert {
namespace {

using test::u32;
using test::utf8;

TEST(LineStart, CountsOnlyAfterGapsAtTheStartOfALine) {
    const struct {
        const char* text;
        std::ptrdiff_t only;
        std::ptrdiff_t afterPercent;
    } rows[] = {
        {"Typ", 1, 1},
        {"x\r\nTyp", 4, 4},
        {"x\n \t\u00A0Typ", 6, 6},
        {"Angreifer Typhon\r\nDerTyp\r\n Typ", 28, 28},
        {"Hülle: 110% Typ", 0, 13},
        {"Hülle: 110%Typ", 0, 12},
        {"110 % x Typ", 0, 0},
        {"Der Typ", 0, 0},
        {"x\rTyp", 3, 3},
        {"", 0, 0},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(posAtLineStart(U"Typ", u32(row.text)), row.only) << row.text;
        EXPECT_EQ(posAtLineStart(U"Typ", u32(row.text), LineStart::AfterPercent), row.afterPercent)
            << row.text;
    }
    // An empty needle gives 0, not 1.
    EXPECT_EQ(posAtLineStart(U"", U"abc"), 0);
}

// Positions count from the rest's current start, and that start counts as a line start even
// mid-line: after dropping 10 characters, "Bewaffnung" is at 1.
TEST(LineStart, TheRestsStartIsALineStart) {
    const std::u32string text = U"Angreifer Bewaffnung\r\nBewaff.";
    Rest rest(text);
    EXPECT_EQ(rest.posAtLineStart(U"Bewaff"), 23);
    rest.drop(10);
    EXPECT_EQ(rest.posAtLineStart(U"Bewaff"), 1);
}

// A missing needle, an empty needle or an empty text each give 0.
TEST(TextPrimitives, PositionIsOneBasedAndZeroWhenAbsentOrEmpty) {
    EXPECT_EQ(pos(U"b", U"abc"), 2);
    EXPECT_EQ(pos(U"abc", U"abc"), 1);
    EXPECT_EQ(pos(U"x", U"abc"), 0);
    EXPECT_EQ(pos(U"", U"abc"), 0);
    EXPECT_EQ(pos(U"a", U""), 0);
    EXPECT_EQ(pos(U"ü", u32("Hülle")), 2) << "one position per character, not per byte";
}

struct CopyRow {
    const char* name;
    std::ptrdiff_t start;
    std::ptrdiff_t count;
    const char* expected;
};

class CopyBoundaries : public testing::TestWithParam<CopyRow> {};

TEST_P(CopyBoundaries, FollowTheRules) {
    const auto& row = GetParam();
    EXPECT_EQ(utf8(copy(U"abcdef", row.start, row.count)), row.expected);
}

// Worked bounds: a start below 1 counts as 1, so (-4, 2) gives "ab"; a count past the end stops at
// the end; a start past the end or a count of zero or below gives an empty text.
INSTANTIATE_TEST_SUITE_P(
    Text, CopyBoundaries,
    testing::Values(CopyRow{"Plain", 2, 3, "bcd"}, CopyRow{"StartBelowOneCountsAsOne", -4, 2, "ab"},
                    CopyRow{"StartZero", 0, 3, "abc"}, CopyRow{"CountPastEndStops", 5, 100, "ef"},
                    CopyRow{"StartPastEnd", 7, 1, ""}, CopyRow{"CountZero", 1, 0, ""},
                    CopyRow{"CountNegative", 1, -3, ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct EraseRow {
    const char* name;
    std::ptrdiff_t start;
    std::ptrdiff_t count;
    const char* expected;
};

class EraseBoundaries : public testing::TestWithParam<EraseRow> {};

TEST_P(EraseBoundaries, FollowTheRules) {
    const auto& row = GetParam();
    std::u32string text = U"abcdef";
    erase(text, row.start, row.count);
    EXPECT_EQ(utf8(text), row.expected);
}

// Unlike copy, a start below 1 erases nothing rather than counting as 1.
INSTANTIATE_TEST_SUITE_P(Text, EraseBoundaries,
                         testing::Values(EraseRow{"Plain", 2, 3, "aef"},
                                         EraseRow{"StartBelowOneDoesNothing", 0, 3, "abcdef"},
                                         EraseRow{"StartPastEndDoesNothing", 7, 1, "abcdef"},
                                         EraseRow{"CountPastEndStops", 4, 100, "abc"},
                                         EraseRow{"CountZeroDoesNothing", 2, 0, "abcdef"}),
                         [](const auto& info) { return std::string(info.param.name); });

// After dropping through ")", "c(d)e" is left, and pos counts in it again from 1; drop(3) leaves
// ")e", so the "(" already passed is gone, and before("e") is ")".
TEST(Rest, KeepsFindingFirstOccurrencesAsItShrinks) {
    Rest rest(U"a(b)c(d)e");
    EXPECT_EQ(rest.pos(U"("), 2);
    rest.dropThroughMarkerStart(U")");
    EXPECT_EQ(utf8(std::u32string(rest.view())), "c(d)e");
    EXPECT_EQ(rest.pos(U"("), 2);
    EXPECT_EQ(rest.pos(U"x"), 0);
    rest.drop(3);
    EXPECT_EQ(rest.pos(U"("), 0) << "a marker already passed is no longer found";
    EXPECT_EQ(utf8(std::u32string(rest.before(U"e"))), ")");
    rest.drop(100);
    EXPECT_TRUE(rest.view().empty());
    EXPECT_EQ(rest.pos(U"e"), 0);
}

// A missing marker, a zero count and a negative count each leave the rest as it was; first with a
// negative count is empty.
TEST(Rest, DropsNothingForMissingMarkersOrNonPositiveCounts) {
    Rest rest(U"abc");
    rest.dropThroughMarkerStart(U"x");
    rest.drop(0);
    rest.drop(-5);
    EXPECT_EQ(utf8(std::u32string(rest.view())), "abc");
    EXPECT_TRUE(rest.first(-1).empty());
}

// replaceAll changes every occurrence and replaceFirst only the first; a text without the marker
// comes back unchanged.
TEST(Replace, AllAndFirst) {
    EXPECT_EQ(utf8(replaceAll(U"1% Typ 2% Typ", U"% Typ", U"%\r\nTyp")), "1%\r\nTyp 2%\r\nTyp");
    EXPECT_EQ(utf8(replaceFirst(U"Sol. Sat Sol. Sat", U"Sol. Sat", U"Sol.Sat")),
              "Sol.Sat Sol. Sat");
    EXPECT_EQ(utf8(replaceFirst(U"abc", U"x", U"y")), "abc");
}

} // namespace
} // namespace tarvolin::convert
