/*
 * Runs the built converter on stored reports and checks the balance block and the --title output.
 * The balance block comes from a settings file's "Bilanz" key and from --balance / --no-balance,
 * and the title output is shaped by --title-limit. Every table row is one run, named by
 * SCOPED_TRACE so a failure points at its case. Balance rows only look for the block's text in
 * standard output. Title rows compare standard output exactly and expect an empty standard error.
 */
#include "converter_fixture.hpp"

#include "common/text_codec.hpp"

namespace tarvolin::cli::test {
namespace {

using ConverterBalance = ConverterTest;

// Report fixture shared by the balance rows and the first title row.
constexpr std::string_view report = "multi_round_tabs_attacker_wins_defences.txt";
// The exact block expected in the post for that report. It runs on into the start of the
// "[size=9]" footer, so a match also proves the block sits directly before the footer. On both
// lines the "mit Trümmerfeld" figure differs from the plain one by 146.400 (423.390 - 276.990 and
// 1.914.990 - 1.768.590).
constexpr std::string_view balance =
    "\n\nBilanz\n"
    "Angreifer: 276.990 Units Gewinn, mit Trümmerfeld 423.390 Units Gewinn\n"
    "Verteidiger: 1.914.990 Units Verlust, mit Trümmerfeld 1.768.590 Units Verlust\n\n"
    "[size=9]Bearbeitet mit Tarvolin ";

// One case: the settings file's contents, flags added after --settings, and whether the block must
// appear.
struct BalanceRow {
    const char* name;
    std::string settings;
    std::vector<std::string> flags;
    bool balanced;
};

TEST_F(ConverterBalance, SettingsFileDecidesAndFlagsOverride) {
    const std::string input = fixture(std::string(report));
    // Covers an absent key, the key set, the flag alone, a flag overriding the file, and a later
    // flag overriding an earlier one.
    const std::vector<BalanceRow> rows = {
        {"no key: unchecked", "[Optionen]\nFormat=0\n", {}, false},
        {"\"Bilanz\" checks it", "[Optionen]\nBilanz=1\n", {}, true},
        {"--balance", "", {"--balance"}, true},
        {"--no-balance over the settings file", "[Optionen]\nBilanz=1\n", {"--no-balance"}, false},
        {"the last flag wins", "", {"--no-balance", "--balance"}, true},
    };
    for (const BalanceRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row passes --settings, even with empty contents, so the result never depends on
        // another settings file; each row writes the same file name with its own contents.
        std::vector<std::string> args = {"--settings=" +
                                         writeFile("tarvolin.ini", row.settings).string()};
        args.insert(args.end(), row.flags.begin(), row.flags.end());
        const ProcessResult result = run(args, input);
        EXPECT_EQ(result.exitStatus, 0);
        // Only the presence of the block is tested, so other changes to the post leave these rows
        // alone.
        EXPECT_EQ(result.out.find(balance) != std::string::npos, row.balanced) << result.out;
    }
}

// Input with no report in it: --balance adds no block, the exit status stays 0, and --log writes
// the "kein Ergebnis" note.
TEST_F(ConverterBalance, NothingFoundIsLogged) {
    const ProcessResult result = run({"--balance", "--log"}, "Hallo Welt\n");
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.out.find("Bilanz"), std::string::npos);
    // ends_with lets other log lines come before the note, as long as it is the last one.
    EXPECT_TRUE(result.err.ends_with("Bilanz: kein Ergebnis im KB gefunden\n")) << result.err;
}

struct TitleRow {
    const char* name;
    std::string input;
    std::string title;
};

// Each row runs twice, once with --title alone and once with --balance and --crlf before it.
// Identical bytes prove the title output ignores both flags: no block, and "\n" rather than
// "\r\n".
TEST_F(ConverterBalance, TitlePrintsOnlyTheTitle) {
    const std::string moon = fixture("moon_formed_tabs_grouped.txt");
    // Re-encodes a UTF-8 fixture as Windows-1252 to show the converter decodes such input. The
    // ASSERT stops the test if a character has no Windows-1252 form.
    const std::optional<std::string> moonWindows1252 =
        codec::encodeWindows1252(codec::decodeUtf8OrWindows1252(moon));
    ASSERT_TRUE(moonWindows1252.has_value());
    // Input without a fleet heading, even empty input, still gives one line break and no error
    // text.
    const std::vector<TitleRow> rows = {
        {"a report", fixture(std::string(report)), "Raumpirat vs. Tante Emma (1.638.000 Units)\n"},
        {"a Windows-1252 report, written in UTF-8", *moonWindows1252,
         "Ares vs. Mondsüchtig (19.095.000 Units)\n"},
        {"no fleet heading: an empty line", "Hallo Welt\n", "\n"},
        {"no input at all", "", "\n"},
    };
    for (const TitleRow& row : rows) {
        SCOPED_TRACE(row.name);
        for (const auto& flags : {std::vector<std::string>{"--title"},
                                  std::vector<std::string>{"--balance", "--crlf", "--title"}}) {
            const ProcessResult result = run(flags, row.input);
            EXPECT_EQ(result.exitStatus, 0);
            EXPECT_EQ(result.out, row.title);
            EXPECT_EQ(result.err, "");
        }
    }
}

struct TitleLimitRow {
    const char* name;
    std::vector<std::string> flags;
    std::string title;
};

// --title-limit must change only the --title line. The post written without --title stays byte for
// byte the same as with no flag.
TEST_F(ConverterBalance, TitleLimitShortensTheTitleNotThePost) {
    const std::string input = fixture("acs_16v16_six_rounds_tabs_all_types.txt");
    const std::vector<TitleLimitRow> rows = {
        {"without the flag: 100", {}, "Nebelkrähe +15 vs. Bastion +15 (1.185.467.000 Units)\n"},
        {"the smallest limit", {"--title-limit=40"}, "N… +15 vs. Ba… +15 (1.185.467.000 Units)\n"},
        {"the last flag wins",
         {"--title-limit=40", "--title-limit=60"},
         "Nebelkrähe +15 vs. Bastion +15 (1.185.467.000 Units)\n"},
    };
    // Reference post from a run with no flags at all.
    const std::string post = run({}, input).out;
    for (const TitleLimitRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(run(row.flags, input).out, post);
        std::vector<std::string> args = row.flags;
        // --title goes after the limit flags, so the last --title-limit still decides.
        args.push_back("--title");
        const ProcessResult title = run(args, input);
        EXPECT_EQ(title.exitStatus, 0);
        EXPECT_EQ(title.out, row.title);
    }
}

} // namespace
} // namespace tarvolin::cli::test
