// --limit, --count and --part with a forum post in parts, and limits the converter refuses.
#include "converter_fixture.hpp"
#include "no_colours.hpp"

#include "common/text_codec.hpp"
#include "settings/option_model.hpp"

namespace tarvolin::cli::test {
namespace {

using tarvolin::test::NoColours;

using ConverterLimit = ConverterTest;

// Large enough to split into more than two parts at a 2000-character limit.
constexpr const char* bigReport = "acs_16v16_six_rounds_tabs_all_types.txt";

// Unlike the Discord test's helper, this turns every "\r\n" into "\n" with unixLineEnds.
std::string written(const std::u32string& text) {
    return unixLineEnds(codec::encodeUtf8(text));
}

// Factory options with only the character limit changed; 0 gives an unsplit post.
convert::ConversionResult engineResult(const std::string& report, std::size_t limit) {
    convert::Options options = settings::factoryOptions().conversion;
    options.characterLimit = limit;
    return convert::convertReport(pastedReport(report), options, NoColours());
}

TEST_F(ConverterLimit, WritesThePartsTheirNumberTheCountAndWhatWouldFit) {
    const std::string report = fixture(bigReport);
    const auto result = engineResult(report, 2000);
    const auto& parts = result.messages;
    // More than two parts, so the middle parts and separators are all exercised.
    ASSERT_GT(parts.size(), 2U);
    std::string all;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        all += (index == 0 ? "" : "\n\f\n") + written(parts[index]);
    }
    // "N Teile" is the last line on standard error whenever the post is split.
    const std::string number = std::to_string(parts.size()) + " Teile\n";
    const std::string suggestion = written(result.fitSuggestion) + "\n";
    const std::string count = written(result.countLine) + "\n";
    // The count line itself ends with the part count, for example ", 3 Teile".
    EXPECT_TRUE(count.ends_with(", " + number)) << count;

    const ProcessResult whole = run({"--limit=2000", "--count"}, report);
    EXPECT_EQ(whole.exitStatus, 0);
    EXPECT_EQ(whole.out, all);
    // Standard error order is: fit suggestion, count line (only because of --count), then the part
    // number line.
    EXPECT_EQ(whole.err, suggestion + count + number);

    for (std::size_t part = 1; part <= parts.size(); ++part) {
        const ProcessResult one = run({"--limit=2000", "--part=" + std::to_string(part)}, report);
        EXPECT_EQ(one.exitStatus, 0);
        EXPECT_EQ(one.out, written(parts[part - 1]));
        // Without --count the count line is missing, but the suggestion and part number remain.
        EXPECT_EQ(one.err, suggestion + number);
    }
    const ProcessResult beyond =
        run({"--limit=2000", "--part=" + std::to_string(parts.size() + 1)}, report);
    EXPECT_EQ(beyond.exitStatus, 2);
    // The error reuses the "N Teile" text without its line break.
    EXPECT_NE(beyond.err.find("Teil " + std::to_string(parts.size() + 1) +
                              " gibt es nicht, der Beitrag hat " +
                              number.substr(0, number.size() - 1) + "."),
              std::string::npos)
        << beyond.err;
}

TEST_F(ConverterLimit, TheFlagWinsOverTheSettingsFileAndZeroIsNoLimit) {
    const std::string report = fixture(bigReport);
    // A limit given only by a CRLF settings file.
    const auto settings = writeFile("limit.ini", "[Optionen]\r\nZeichenlimit=2000\r\n");
    const std::string post = written(engineResult(report, 0).post);
    const std::string counted = written(engineResult(report, 0).countLine) + "\n";

    const ProcessResult fromFile = run({"--settings=" + settings.string(), "--count"}, report);
    // The file's limit alone splits the post.
    EXPECT_NE(fromFile.out.find("\n\f\n"), std::string::npos);
    const ProcessResult none =
        run({"--settings=" + settings.string(), "--limit=0", "--count"}, report);
    EXPECT_EQ(none.exitStatus, 0);
    EXPECT_EQ(none.out, post);
    EXPECT_EQ(none.err, counted);
    // With no limit the count line mentions no parts.
    EXPECT_EQ(counted.find(" Teil"), std::string::npos);
}

TEST_F(ConverterLimit, RefusesALimitBelowTheSmallest) {
    const std::string report = fixture("one_round_tabs_attacker_wins_grouped.txt");
    // Values from 1 to 199 are refused with status 2, no output, and the message naming the value
    // and the minimum of 200.
    for (const std::string limit : {"1", "150", "199"}) {
        const ProcessResult result = run({"--limit=" + limit}, report);
        EXPECT_EQ(result.exitStatus, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find("Zeichenlimit " + limit +
                                  " ist zu klein: mindestens 200 Zeichen, oder 0 für kein Limit."),
                  std::string::npos)
            << result.err;
    }
    // Negative, non-numeric and empty values are also refused with status 2.
    for (const std::string limit : {"-1", "zwei", ""}) {
        EXPECT_EQ(run({"--limit=" + limit}, report).exitStatus, 2) << limit;
    }
    // 200 is the smallest accepted limit.
    EXPECT_EQ(run({"--limit=200"}, report).exitStatus, 0);
}

} // namespace
} // namespace tarvolin::cli::test
