/*
 * Checks how fleet entries, digit groups and emphasised values come out of the colouring
 * functions, through parameterised rows and a few direct calls. Each call gets Options from the
 * test helpers and a MapColours table from test support, which also counts its lookups. Colour is
 * written as format-specific tags for Bbcode and Rapitforum, never for Messenger, and only when
 * colouring is on and the name has a colour.
 */
#include "convert/colouring.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

namespace tarvolin::convert {
namespace {

using test::coloured;
using test::MapColours;
using test::u32;
using test::utf8;

// One colorize case: name becomes the test name through the lambda below, type and count go
// through u32, and expected is the UTF-8 result.
struct ColorizeRow {
    const char* name;
    Options options;
    const char* type;
    const char* count;
    const char* expected;
};

// Options is taken by value, so these helpers return a changed copy and can wrap coloured(...)
// inside the row list.
Options withLayout(Options options, FleetLayout layout) {
    options.layout = layout;
    return options;
}

Options withoutCounts(Options options) {
    options.removeCounts = true;
    return options;
}

class Colorize : public testing::TestWithParam<ColorizeRow> {};

TEST_P(Colorize, BuildsTheEntry) {
    const auto& row = GetParam();
    // The key "Sol.Sat" has no blank, yet the row with type "Sol. Sat" is coloured, so the lookup
    // uses the name after its blank is removed; "Mond" has a colour here and still stays plain.
    const MapColours colours{{"Sol.Sat", "#FFFF00"}, {"Kreuzer", "#00FF00"}, {"Mond", "#FFFFFF"}};
    EXPECT_EQ(utf8(colorize(u32(row.type), u32(row.count), row.options, colours)), row.expected);
}

// The rows show that a count loses its blanks ("1 234" gives "1234"), case matters ("kreuzer"
// stays plain), removed counts and an empty old-school count leave the bare name, and an empty
// name still yields the count and one blank.
INSTANTIATE_TEST_SUITE_P(
    Colouring, Colorize,
    testing::Values(ColorizeRow{"BbcodeJoinsNameBlank", coloured(MarkupFormat::Bbcode), "Sol. Sat",
                                "3", "[color=#FFFF00]3 Sol.Sat[/color]"},
                    ColorizeRow{"Rapitforum", coloured(MarkupFormat::Rapitforum), "Sol. Sat", "3",
                                "[font color=#FFFF00]3 Sol.Sat[/font]"},
                    ColorizeRow{"MessengerNeverColours", coloured(MarkupFormat::Messenger),
                                "Sol. Sat", "3", "3 Sol.Sat"},
                    ColorizeRow{"ColouringOff", Options{}, "Kreuzer", "12", "12 Kreuzer"},
                    ColorizeRow{"EmptySlotStaysPlain", coloured(MarkupFormat::Bbcode), "L.Jäger",
                                "4", "4 L.Jäger"},
                    ColorizeRow{"NameOutsideTheListIsNeverColoured", coloured(MarkupFormat::Bbcode),
                                "Mond", "1", "1 Mond"},
                    ColorizeRow{"LowerCaseIsNotColourable", coloured(MarkupFormat::Bbcode),
                                "kreuzer", "1", "1 kreuzer"},
                    ColorizeRow{"CountsRemoved", withoutCounts(coloured(MarkupFormat::Bbcode)),
                                "Kreuzer", "12", "[color=#00FF00]Kreuzer[/color]"},
                    ColorizeRow{"OldSchoolBareName",
                                withLayout(coloured(MarkupFormat::Bbcode), FleetLayout::OldSchool),
                                "Kreuzer", "", "[color=#00FF00]Kreuzer[/color]"},
                    ColorizeRow{"BlanksLeaveTheCount", Options{}, "Kreuzer", "1 234",
                                "1234 Kreuzer"},
                    ColorizeRow{"EmptyNameGivesCountAndBlank", Options{}, "", "5", "5 "}),
    [](const auto& info) { return std::string(info.param.name); });

// Neither a name that may not be coloured nor colouring switched off asks the table for a colour;
// only the third call makes one lookup.
TEST(Colorize, LooksUpOnlyColourableNamesWhileColouring) {
    const MapColours colours;
    colorize(U"Mond", U"1", coloured(MarkupFormat::Bbcode), colours);
    colorize(U"Kreuzer", U"1", Options{}, colours);
    EXPECT_EQ(colours.lookups, 0);
    colorize(U"Kreuzer", U"1", coloured(MarkupFormat::Bbcode), colours);
    EXPECT_EQ(colours.lookups, 1);
}

// A dot goes before every third digit from the right, so "1234567" becomes "1.234.567"; numbers
// that already hold dots and the empty string come back unchanged.
TEST(GroupDigits, GroupsDigitsInThrees) {
    const std::pair<const char*, const char*> rows[] = {
        {"", ""},           {"100", "100"},        {"999", "999"},
        {"1000", "1.000"},  {"100000", "100.000"}, {"1234567", "1.234.567"},
        {"1.000", "1.000"}, {"12.345", "12.345"}};
    for (const auto& [number, grouped] : rows) {
        EXPECT_EQ(utf8(groupDigits(u32(number))), grouped) << number;
    }
}

// Bold sits inside the colour tag; a name without a colour, Messenger or colouring off leave the
// value bare.
TEST(Emphasise, BoldOnlyTogetherWithAColour) {
    const MapColours colours{{"Units Verlust", "#FF0000"}};
    EXPECT_EQ(utf8(emphasise(U"12.000", U"Units Verlust", coloured(MarkupFormat::Bbcode), colours)),
              "[color=#FF0000][b]12.000[/b][/color]");
    EXPECT_EQ(
        utf8(emphasise(U"500", U"Units Verlust", coloured(MarkupFormat::Rapitforum), colours)),
        "[font color=#FF0000][b]500[/b][/font]");
    EXPECT_EQ(utf8(emphasise(U"500", U"TF Metall", coloured(MarkupFormat::Bbcode), colours)),
              "500");
    EXPECT_EQ(utf8(emphasise(U"500", U"Units Verlust", coloured(MarkupFormat::Messenger), colours)),
              "500");
    EXPECT_EQ(utf8(emphasise(U"500", U"Units Verlust", Options{}, colours)), "500");
}

} // namespace
} // namespace tarvolin::convert
