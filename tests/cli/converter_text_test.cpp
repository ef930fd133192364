/*
 * End-to-end tests of how the converter program handles input and output text: Windows-1252 input,
 * every kind of line end, a byte-order mark, the --crlf output and the --log lines on standard
 * error. Each test starts the program through the fixture's run and compares what it writes with
 * what expectedPost or convertReport give in-process for the same report and options, so the
 * program and the library must agree byte for byte. The helpers replaced and windows1252 build the
 * variant inputs from a UTF-8 fixture.
 */
#include "converter_fixture.hpp"
#include "no_colours.hpp"

#include "common/text_codec.hpp"
#include "settings/option_model.hpp"

namespace tarvolin::cli::test {
namespace {

using tarvolin::test::NoColours;

using ConverterText = ConverterTest;

// The options the program uses when no flag changes them; tests copy them and set only the fields
// that their flags set.
const convert::Options factory = settings::factoryOptions().conversion;

// Replaces every occurrence, going on searching after the inserted text so that a replacement
// holding the searched text is not replaced again: replaced("a\nb", "\n", "\r\n") goes on after
// the "\r\n" and returns "a\r\nb" instead of looping.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// When a character has no Windows-1252 byte, the encoder gives nullopt; that fails the test, and
// the function then returns an empty string.
std::string windows1252(std::string_view utf8) {
    const std::optional<std::string> bytes =
        codec::encodeWindows1252(codec::decodeUtf8OrWindows1252(utf8));
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or("");
}

TEST_F(ConverterText, Windows1252InputConvertsLikeItsUtf8) {
    const std::vector<std::string> reports = {"one_round_tabs_attacker_wins_grouped.txt",
                                              "six_rounds_draw_tabs_grouped.txt",
                                              "defender_wins_blanks_two_rounds.txt"};
    for (const std::string& name : reports) {
        SCOPED_TRACE(name);
        const std::string utf8 = fixture(name);
        const std::string legacy = windows1252(utf8);
        // Both checks make sure the legacy input really differs from the UTF-8 one, else the test
        // would only compare a UTF-8 report with itself.
        ASSERT_NE(legacy.find('\xFC'), std::string::npos) << "the report should hold a \"ü\"";
        ASSERT_FALSE(codec::isValidUtf8(legacy));

        const ProcessResult fromUtf8 = run({"--colour"}, utf8);
        const ProcessResult fromLegacy = run({"--colour"}, legacy);
        EXPECT_EQ(fromLegacy.exitStatus, 0);
        EXPECT_EQ(fromLegacy.out, fromUtf8.out);
        // --colour sets only the colour field, so the expected post comes from the factory options
        // with colour on.
        convert::Options options = factory;
        options.colour = true;
        EXPECT_EQ(fromLegacy.out, expectedPost(utf8, options, NoColours()));
    }
}

TEST_F(ConverterText, EveryKindOfLineEndConvertsAlike) {
    const std::string unix = fixture("multi_round_tabs_attacker_wins_defences.txt");
    const std::string expected = expectedPost(unix, factory, NoColours());
    // The "mixed" row turns each "\n\n" into "\r\r\n" and each "%\n" into "%\r", so one input
    // holds lone CRs, CRLFs and LFs; the last row puts a UTF-8 byte-order mark before the report.
    const std::vector<std::pair<const char*, std::string>> rows = {
        {"\\n", unix},
        {"\\r\\n", replaced(unix, "\n", "\r\n")},
        {"\\r", replaced(unix, "\n", "\r")},
        {"mixed", replaced(replaced(unix, "\n\n", "\r\r\n"), "%\n", "%\r")},
        {"byte-order mark", "\xEF\xBB\xBF" + unix},
    };
    for (const auto& [name, input] : rows) {
        SCOPED_TRACE(name);
        const ProcessResult result = run({}, input);
        EXPECT_EQ(result.exitStatus, 0);
        EXPECT_EQ(result.out, expected);
        // Whatever line ends came in, no carriage return may reach the output.
        EXPECT_EQ(result.out.find('\r'), std::string::npos);
    }
}

// With --crlf the output is the converted post encoded unchanged, with its "\r\n" line ends;
// turning those back with unixLineEnds must give the output of a run without the flag.
TEST_F(ConverterText, CrLfWritesThePostExactlyAsConverted) {
    const std::string input = fixture("one_round_tabs_attacker_wins_grouped.txt");
    const convert::ConversionResult converted =
        convert::convertReport(pastedReport(input), factory, NoColours());

    const ProcessResult result = run({"--crlf"}, input);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.out, codec::encodeUtf8(converted.post));
    EXPECT_NE(result.out.find("\r\n"), std::string::npos);
    EXPECT_EQ(unixLineEnds(result.out), run({}, input).out);
}

TEST_F(ConverterText, LoneCarriageReturnsOfThePostBecomeLineFeeds) {
    const std::string input = fixture("one_round_tabs_attacker_wins_grouped.txt");
    convert::Options options = factory;
    // A lone carriage return in the shortening text puts one into the post. Without --crlf the
    // program turns it into a line feed, so the expected output is the in-process post with each
    // "\r" replaced.
    options.shorteningText = U"a\rb";
    const ProcessResult result = run({"--text=a\rb"}, input);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.out, replaced(expectedPost(input, options, NoColours()), "\r", "\n"));
    EXPECT_EQ(result.out.find('\r'), std::string::npos);
}

TEST_F(ConverterText, LogWritesTheRunsLinesToStandardError) {
    const std::string input = fixture("leading_empty_line_tabs_attacker_wins.txt");
    convert::Options options = factory;
    options.removeTechs = true;
    const convert::ConversionResult converted =
        convert::convertReport(pastedReport(input), options, NoColours());
    std::string expectedLog;
    for (const std::u32string& line : converted.log) {
        expectedLog += codec::encodeUtf8(line) + "\n";
    }
    // The fixture must give the leading-empty-line message first; otherwise the comparisons below
    // would not show that the log is written.
    ASSERT_EQ(expectedLog.rfind("Leerzeile am Anfang... gel\xC3\xB6scht!\n", 0), 0u);

    // The log reaches standard error with "\n" line ends even with --crlf.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--log", "--remove-techs"},
          std::vector<std::string>{"--log", "--remove-techs", "--crlf"}}) {
        SCOPED_TRACE(args.back());
        const ProcessResult result = run(args, input);
        EXPECT_EQ(result.exitStatus, 0);
        EXPECT_EQ(result.err, expectedLog);
        EXPECT_NE(result.err.find("Techs entfernt aus Ende\nStrukturdaten entfernt\n"),
                  std::string::npos);
    }
    // Without --log, standard error stays empty.
    EXPECT_EQ(run({"--remove-techs"}, input).err, "");
}

} // namespace
} // namespace tarvolin::cli::test
