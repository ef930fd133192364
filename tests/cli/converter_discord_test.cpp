/*
 * Compares the converter's Discord output with the conversion engine run in-process with the same
 * options. The engine's message list gives the expected bytes. The converter must write all
 * messages separated by a form-feed line, or just one with --part, and put the message count on
 * standard error either way. A part number past the end exits with status 2. For a post that is
 * not split, --part=1 is the whole post and --part=2 fails with the singular "Teil" wording.
 */
#include "converter_fixture.hpp"
#include "no_colours.hpp"

#include "common/text_codec.hpp"
#include "settings/option_model.hpp"

namespace tarvolin::cli::test {
namespace {

using tarvolin::test::NoColours;

using ConverterDiscord = ConverterTest;

// A message as the converter writes it without --crlf.
std::string written(const std::u32string& message) {
    // Erasing at the found position drops the "\r" of each "\r\n", and the next search starts on
    // the kept "\n": "a\r\nb" becomes "a\nb".
    std::string bytes = codec::encodeUtf8(message);
    for (auto at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at)) {
        bytes.erase(at, 1);
    }
    return bytes;
}

// Factory options plus Discord format and colour, with no colour source. These match
// "--format=discord --colour" run with no settings file, since the fixture's home folder holds
// none.
std::vector<std::u32string> engineMessages(const std::string& report) {
    convert::Options options = settings::factoryOptions().conversion;
    options.format = convert::MarkupFormat::Discord;
    options.colour = true;
    return convert::convertReport(pastedReport(report), options, NoColours()).messages;
}

TEST_F(ConverterDiscord, WritesEveryMessageWithAFormFeedLineBetweenAndCountsThem) {
    const std::string report = fixture("acs_16v16_six_rounds_tabs_all_types.txt");
    const auto messages = engineMessages(report);
    // At least two messages are needed, or the separator and --part would go untested.
    ASSERT_GT(messages.size(), 1U);
    std::string all;
    for (std::size_t index = 0; index < messages.size(); ++index) {
        // "\n\f\n" goes only between messages, never before the first or after the last.
        all += (index == 0 ? "" : "\n\f\n") + written(messages[index]);
    }
    // Expected on standard error for the whole run and for every single --part run.
    const std::string count = std::to_string(messages.size()) + " Nachrichten\n";

    const ProcessResult result = run({"--format=discord", "--colour"}, report);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.err, count);
    EXPECT_EQ(result.out, all);

    for (std::size_t part = 1; part <= messages.size(); ++part) {
        const ProcessResult one =
            run({"--format=discord", "--colour", "--part=" + std::to_string(part)}, report);
        EXPECT_EQ(one.exitStatus, 0);
        EXPECT_EQ(one.err, count);
        // part is 1-based, the message vector 0-based.
        EXPECT_EQ(one.out, written(messages[part - 1]));
    }
}

TEST_F(ConverterDiscord, APartBeyondTheLastIsAnError) {
    const std::string report = fixture("acs_16v16_six_rounds_tabs_all_types.txt");
    // The engine's message count decides which part number is first out of range.
    const std::size_t parts = engineMessages(report).size();
    const std::string beyond = std::to_string(parts + 1);
    const ProcessResult result = run({"--format=discord", "--colour", "--part=" + beyond}, report);
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.out, "");
    // The error names the requested number and the real count.
    EXPECT_NE(result.err.find("Nachricht " + beyond + " gibt es nicht, der Beitrag hat " +
                              std::to_string(parts) + " Nachrichten."),
              std::string::npos)
        << result.err;

    // A short report with no limit or Discord format stays one part. --part=1 then equals the full
    // post and writes no count line.
    const std::string shortReport = fixture("one_round_tabs_attacker_wins_grouped.txt");
    const ProcessResult first = run({"--part=1"}, shortReport);
    EXPECT_EQ(first.exitStatus, 0);
    EXPECT_EQ(first.err, "");
    EXPECT_EQ(first.out, run({}, shortReport).out);
    const ProcessResult second = run({"--part=2"}, shortReport);
    EXPECT_EQ(second.exitStatus, 2);
    // With one part the wording is "Teil"/"1 Teil", not "Nachricht".
    EXPECT_NE(second.err.find("Teil 2 gibt es nicht, der Beitrag hat 1 Teil."), std::string::npos)
        << second.err;
}

} // namespace
} // namespace tarvolin::cli::test
