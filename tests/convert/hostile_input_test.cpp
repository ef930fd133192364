// Hostile and broken input of about a megabyte through the whole conversion. Every input,
// under every option set, comes out as a post with the footer, without surplus empty lines,
// and no larger than the markers in it can make it. How long the full-size inputs take is
// measured by scripts/hostile-bench, never here.

#include "common/text_codec.hpp"
#include "convert/conversion.hpp"
#include "convert/discord_markdown.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace tarvolin::convert {
namespace {

using test::crlf;
using test::FactoryColours;
using test::readFixture;
using test::utf8;

constexpr std::size_t megabyte = 1 << 20;
constexpr std::u32string_view footerStart = U"\r\n\r\n[size=9]Bearbeitet mit Tarvolin ";

using tarvolin::test::repeatedTo;

std::u32string repeatedTo(std::u32string_view piece, std::size_t size) {
    return repeatedTo(std::u32string(piece), size);
}

// Bytes no UTF-8 decoder accepts: stray continuation bytes, an overlong NUL, an encoded
// surrogate, a cut-off four-byte sequence and a byte that never occurs in UTF-8.
std::string invalidUtf8Bytes() {
    return repeatedTo(std::string("\x80\xBF\xC0\x80\xED\xA0\x80\xF0\x9F\x98\xFF"), megabyte);
}

std::u32string multiRoundReport() {
    return crlf(readFixture("multi_round_tabs_attacker_wins_defences.txt"));
}

// The report with every line break made a blank: one long line full of markers.
std::u32string reportOnOneLine() {
    std::u32string line = multiRoundReport();
    for (char32_t& c : line) {
        if (c == U'\r' || c == U'\n') {
            c = U' ';
        }
    }
    return repeatedTo(line, megabyte);
}

// Headings of a thousand different players, repeated: each name goes once into the title.
std::u32string distinctFleetHeadings() {
    std::u32string headings;
    for (int player = 0; player < 1000; ++player) {
        const std::string number = std::to_string(player);
        headings +=
            U"Angreifer Spieler " + std::u32string(number.begin(), number.end()) + U" (1:2:3)\r\n";
    }
    return repeatedTo(headings, megabyte);
}

struct HostileInput {
    std::string name;
    std::function<std::u32string()> make;
};

const std::vector<HostileInput>& hostileInputs() {
    static const std::vector<HostileInput> inputs = {
        {"OpeningParentheses", [] { return repeatedTo(U"(", megabyte); }},
        {"WeaponsLabels", [] { return repeatedTo(U"Waffen:", megabyte); }},
        {"TypeLabels", [] { return repeatedTo(U"Typ", megabyte); }},
        {"NoMarkerAtAll",
         [] { return repeatedTo(U"lorem ipsum dolor sit amet\r\n", megabyte) + U"ende"; }},
        {"NulCharacters", [] { return std::u32string(megabyte, U'\0'); }},
        {"InvalidUtf8", [] { return codec::decodeUtf8OrWindows1252(invalidUtf8Bytes()); }},
        {"OneLongLine", reportOnOneLine},
        {"EmptyLines", [] { return repeatedTo(U"\r\n", 2 * 200'000); }},
        {"RepeatedReport", [] { return repeatedTo(multiRoundReport() + U"\r\n", megabyte); }},
        {"ClosingBeforeOpening", [] { return repeatedTo(U") (", megabyte); }},
        {"HullLabelsBeforeOneWeaponsLabel",
         [] { return repeatedTo(U"Hülle: ", megabyte) + U"Waffen: 10% Typ"; }},
        {"ShieldsBeforeOneArmament",
         [] { return repeatedTo(U"Schilde ", megabyte) + U"Bewaff Angreifer"; }},
        {"FleetHeadings",
         [] { return repeatedTo(U"Angreifer x (1:2:3)\r\nVerteidiger y (4:5:6)\r\n", megabyte); }},
        {"DistinctFleetHeadings", distinctFleetHeadings},
        {"LootSentencesCutShort",
         [] {
             return repeatedTo(U"Er erbeutet 1.000 Metall, 2 Kristall und 3 Deuteriu", megabyte);
         }},
        {"LossSentenceWithEndlessNumber",
         [] {
             return U"Der Angreifer hat insgesamt " + repeatedTo(U"1.000", megabyte) +
                    U" Units verloren.";
         }},
        {"DebrisSentenceWithEndlessBlanks",
         [] {
             return U"Auf diesen Raumkoordinaten liegen nun 1" + repeatedTo(U" \t\r\n", megabyte) +
                    U"Metall und 2 Kristal";
         }},
    };
    return inputs;
}

struct OptionSet {
    std::string name;
    Options options;
};

Options colouredOldSchool() {
    Options options = test::coloured(MarkupFormat::Rapitforum);
    options.layout = FleetLayout::OldSchool;
    options.removeTechs = true;
    options.removeCounts = true;
    options.quote = true;
    options.align = true;
    options.alignment = Alignment::Center;
    options.balance = true;
    return options;
}

Options messengerSummary() {
    Options options;
    options.format = MarkupFormat::Messenger;
    options.layout = FleetLayout::List;
    options.shortening = Shortening::Summary;
    options.coordinates = CoordinateDisplay::Mask;
    return options;
}

// Side texts that are markers themselves, in a coloured one-entry-per-line post.
Options markerTexts() {
    Options options = test::coloured(MarkupFormat::Bbcode);
    options.layout = FleetLayout::List;
    options.attacker = {SideMarker::Text, 0, U"(Angreifer) Typ"};
    options.defender = {SideMarker::Text, 0, U"Vernichtet)"};
    options.link = true;
    options.linkAddress = U"Die angreifende Flotte";
    return options;
}

// Discord, the post cut into messages, in the code block and in plain Markdown.
Options discordQuoted(bool colour) {
    Options options;
    options.format = MarkupFormat::Discord;
    options.colour = colour;
    options.quote = true;
    options.balance = true;
    return options;
}

const std::vector<OptionSet>& optionSets() {
    static const std::vector<OptionSet> sets = {
        {"Defaults", Options{}},
        {"ColouredOldSchool", colouredOldSchool()},
        {"MessengerSummary", messengerSummary()},
        {"MarkerTexts", markerTexts()},
        {"DiscordColoured", discordQuoted(true)},
        {"DiscordPlain", discordQuoted(false)},
    };
    return sets;
}

// A post grows by at most one label or colour tag pair per character of the report; a
// smiley label, the longest, has under 80 characters.
constexpr std::size_t growthLimit = 80;
constexpr std::size_t fixedPartLimit = 4096;

class HostileConversion : public testing::TestWithParam<std::tuple<HostileInput, OptionSet>> {};

TEST_P(HostileConversion, EndsAsAPostOfBoundedSize) {
    const auto& [input, set] = GetParam();
    const std::u32string report = input.make();
    const auto result = convertReport(report, set.options, FactoryColours{false});
    const std::u32string& post = result.post;
    EXPECT_NE(post.find(U"Bearbeitet mit Tarvolin "), std::u32string::npos);
    EXPECT_EQ(post.find(U"\r\n\r\n\r\n"), std::u32string::npos);
    EXPECT_LE(post.size(), growthLimit * report.size() + fixedPartLimit);
    if (set.options.format == MarkupFormat::Discord) {
        for (const auto& message : result.messages) {
            ASSERT_LE(discord::utf16Length(message), discord::messageLimit);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, HostileConversion,
                         testing::Combine(testing::ValuesIn(hostileInputs()),
                                          testing::ValuesIn(optionSets())),
                         [](const auto& info) {
                             return std::get<0>(info.param).name + "_" +
                                    std::get<1>(info.param).name;
                         });

// Text without any marker is a single round whose "last round" is all but the first 25
// characters (step 3 of the last-round cut finds no "Schilde des Angreifers"), and every
// later stage leaves it alone.
TEST(HostileInput, TextWithoutMarkersLosesOnlyItsFirst25Characters) {
    for (const auto& name : {"NoMarkerAtAll", "NulCharacters", "InvalidUtf8"}) {
        SCOPED_TRACE(name);
        const auto& inputs = hostileInputs();
        const auto input = std::find_if(inputs.begin(), inputs.end(),
                                        [&](const HostileInput& row) { return row.name == name; });
        const std::u32string report = input->make();
        const auto result = convertReport(report, Options{}, FactoryColours{false});
        EXPECT_TRUE(result.singleRound);
        EXPECT_TRUE(result.post.starts_with(report.substr(25)));
        EXPECT_EQ(result.post.substr(report.size() - 25, footerStart.size()), footerStart);
    }
}

// The first round comes from the first copy and the last round, with the result lines,
// from the last one, so a report pasted many times converts like one copy of it.
TEST(HostileInput, RepeatedReportConvertsLikeOneCopy) {
    const std::u32string once = multiRoundReport();
    const std::u32string repeated = repeatedTo(once + U"\r\n", megabyte) + once;
    for (const auto& set : optionSets()) {
        SCOPED_TRACE(set.name);
        EXPECT_EQ(utf8(convertReport(repeated, set.options, FactoryColours{false}).post),
                  utf8(convertReport(once, set.options, FactoryColours{false}).post));
    }
}

// Every byte of broken UTF-8 becomes one character: nothing is dropped or merged.
TEST(HostileInput, InvalidUtf8KeepsEveryByteAsOneCharacter) {
    const std::string bytes = invalidUtf8Bytes();
    const std::u32string text = codec::decodeUtf8OrWindows1252(bytes);
    ASSERT_EQ(text.size(), bytes.size());
    EXPECT_EQ(codec::encodeWindows1252(text), bytes);
}

} // namespace
} // namespace tarvolin::convert
