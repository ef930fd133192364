/*
 * End-to-end tests of the tarvolin-convert command line: help and version text, the prompt at a
 * terminal, exit status 2 with a message for bad usage, status 1 for unreadable input, reading
 * from a file, standard input or "-", and input that is no report. Each test starts the program
 * through the fixture's run or runAtTerminal and checks exit status, standard output and standard
 * error together. German messages are compared as UTF-8, built with encodeUtf8 or written as byte
 * escapes.
 */
#include "converter_fixture.hpp"
#include "no_colours.hpp"

#include "common/text_codec.hpp"
#include "common/utf8_path.hpp"
#include "settings/option_model.hpp"

#include <tarvolin/build_config.hpp>

#include <fstream>

namespace tarvolin::cli::test {
namespace {

using tarvolin::test::NoColours;

using ConverterUsage = ConverterTest;

// The fixture report that tests write to a file when they need a valid input.
constexpr std::string_view report = "one_round_tabs_attacker_wins_grouped.txt";

TEST_F(ConverterUsage, HelpListsEveryFlagWithItsCaptionInTheWindow) {
    // The help must go to standard output with status 0, start with the usage line, end with the
    // line of exit statuses, and hold each flag and each caption.
    const ProcessResult result = run({"--help"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(result.out.starts_with("Aufruf: tarvolin-convert [OPTIONEN] [DATEI]\n"))
        << result.out;
    EXPECT_TRUE(result.out.ends_with(codec::encodeUtf8(
        U"Rückgabewert: 0 umgewandelt, 1 Eingabe nicht lesbar, 2 falscher Aufruf.\n")))
        << result.out;
    const std::vector<std::string> flags = {
        "--settings",      "--format",      "--shorten",       "--text",         "--coords",
        "--attacker",      "--defender",    "--layout",        "--remove-techs", "--keep-techs",
        "--remove-counts", "--keep-counts", "--colour",        "--no-colour",    "--quote",
        "--no-quote",      "--align",       "--link",          "--no-link",      "--balance",
        "--no-balance",    "--title",       "--title-limit=N", "--part",         "--crlf",
        "--log",           "-h, --help",    "-V, --version",   "--smiley-url"};
    // Each flag is looked for with two leading spaces, as the start of an indented help entry, so
    // a mention inside another entry's text does not count.
    for (const std::string& flag : flags) {
        EXPECT_NE(result.out.find("  " + flag), std::string::npos) << flag;
    }
    const std::vector<std::u32string> captions = {U"„bbcode“",
                                                  U"„rapitforum“",
                                                  U"„Messenger“",
                                                  U"„Discord“",
                                                  U"„Kürzen“",
                                                  U"„1. Rund+Text+letzte Runde“",
                                                  U"„Zusammenfassung“",
                                                  U"„Text:“",
                                                  U"„Darstellung“",
                                                  U"„(1:1:1)“",
                                                  U"„(x:x:x)“",
                                                  U"„()“",
                                                  U"„(        / Text)“",
                                                  U"„Angreifer“",
                                                  U"„Verteidiger“",
                                                  U"„Smilie“",
                                                  U"„Smiley-Adresse:“",
                                                  U"„Text“",
                                                  U"„Typenanzeige“",
                                                  U"„Nebeneinander“",
                                                  U"„Old School“",
                                                  U"„Untereinander“",
                                                  U"„Techs entfernen“",
                                                  U"„Schiffszahl entfernen“",
                                                  U"„KB einfärben“",
                                                  U"„KB in Quote-Tags“",
                                                  U"„ausrichten:“",
                                                  U"„left“",
                                                  U"„center“",
                                                  U"„right“",
                                                  U"„SaveKB-Link:“",
                                                  U"„Bilanz anhängen“",
                                                  U"„Bearbeiten & Kopieren“",
                                                  U"„Farben“"};
    // Captions are encoded to UTF-8 before the search, since the help is compared as bytes.
    for (const std::u32string& caption : captions) {
        EXPECT_NE(result.out.find(codec::encodeUtf8(caption)), std::string::npos)
            << codec::encodeUtf8(caption);
    }
}

TEST_F(ConverterUsage, VersionPrintsTheProgramsVersion) {
    // Both spellings must print exactly the program name, the version from the build configuration
    // and a line feed, with nothing on standard error.
    for (const char* flag : {"--version", "-V"}) {
        SCOPED_TRACE(flag);
        const ProcessResult result = run({flag});
        EXPECT_EQ(result.exitStatus, 0);
        EXPECT_EQ(result.out, "tarvolin-convert " + codec::encodeUtf8(build::versionText) + "\n");
        EXPECT_EQ(result.err, "");
    }
}

TEST_F(ConverterUsage, ShortHelpFlagPrintsTheHelp) {
    const ProcessResult result = run({"-h"});
    EXPECT_EQ(result.exitStatus, 0);
    // The short flag must give the same text as the long one, not just some help.
    EXPECT_EQ(result.out, run({"--help"}).out);
    EXPECT_EQ(result.err, "");
}

TEST_F(ConverterUsage, AtATerminalSaysWhatItWaitsFor) {
#ifdef _WIN32
    GTEST_SKIP() << "POSIX only: the test types at a pseudo-terminal";
#endif
    const std::string input = "Der Angreifer hat die Schlacht gewonnen!\n";
    const std::string prompt = "Kampfbericht einf\xC3\xBCgen, Ende mit Strg+D\n";
    const std::string expected =
        expectedPost(input, settings::factoryOptions().conversion, NoColours());
    // Reading standard input at a terminal, with no argument or with "-", writes the prompt to
    // standard error and still gives the post.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, std::vector<std::string>{"-"}}) {
        const ProcessResult result = runAtTerminal(args, input);
        EXPECT_EQ(result.exitStatus, 0);
        EXPECT_EQ(result.err, prompt);
        EXPECT_EQ(result.out, expected);
    }
    // A named file is read without the prompt, even when standard input is a terminal.
    const std::string file = writeFile("kb.txt", input).string();
    const ProcessResult fromFile = runAtTerminal({file}, "");
    EXPECT_EQ(fromFile.exitStatus, 0);
    EXPECT_EQ(fromFile.err, "");
    EXPECT_EQ(fromFile.out, expected);
}

// A name or value as the messages quote it: „name“.
std::string inQuotes(std::string_view text) {
    return "\xE2\x80\x9E" + std::string(text) + "\xE2\x80\x9C";
}

// Each row pairs a call with the text its message must contain. A flag that takes no value is
// named bare; the other rows quote the offending word or value. Two files give a reason instead.
// --help followed by an unknown flag still fails, so the help does not win over the error.
TEST_F(ConverterUsage, BadUsageExitsWithTwoNamesTheFlagAndWritesNoPost) {
    const std::string file = writeFile("kb.txt", fixture(std::string(report))).string();
    const std::vector<std::pair<std::vector<std::string>, std::string>> rows = {
        {{"--bogus", file}, inQuotes("--bogus")},
        {{"--format=html", file}, inQuotes("html")},
        {{"--attacker=smiley:16", file}, inQuotes("smiley:16")},
        {{"--crlf=1", file}, "--crlf"},
        {{"--title", "--title-limit=39", file}, inQuotes("39")},
        {{file, file}, "mehr als eine Eingabedatei"},
        {{"--help", "--bogus"}, inQuotes("--bogus")},
    };
    for (const auto& [args, named] : rows) {
        SCOPED_TRACE(args.front());
        const ProcessResult result = run(args);
        // Every bad call exits with 2, writes no post and ends its message by pointing to --help.
        EXPECT_EQ(result.exitStatus, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_TRUE(result.err.starts_with("tarvolin-convert: ")) << result.err;
        EXPECT_NE(result.err.find(named), std::string::npos) << result.err;
        EXPECT_TRUE(result.err.ends_with("\nMehr dazu zeigt " +
                                         inQuotes("tarvolin-convert --help") + ".\n"))
            << result.err;
    }
}

TEST_F(ConverterUsage, UnreadableInputExitsWithOneNamingFileAndReason) {
    // A path that does not exist and the test's own folder, which exists but is no file, give
    // different reasons.
    const std::string missing = (files() / "fehlt.txt").string();
    const std::string folder = files().string();
    const std::vector<std::pair<std::string, std::string>> rows = {
        {missing, "Die Datei oder ihr Ordner existiert nicht."},
        {folder, "Das ist ein Ordner, keine Datei."},
    };
    for (const auto& [path, reason] : rows) {
        SCOPED_TRACE(path);
        const ProcessResult result = run({path});
        EXPECT_EQ(result.exitStatus, 1);
        EXPECT_EQ(result.out, "");
        // The whole message is compared: program name, the fixed words, the path in quotes and the
        // reason.
        EXPECT_EQ(result.err, "tarvolin-convert: Eingabe nicht lesbar: " + inQuotes(path) + ": " +
                                  reason + "\n");
    }
}

// Five ways of giving the same report must give the same post with nothing on standard error. They
// include a path whose folder and file names hold non-ASCII letters, and a file after "--".
TEST_F(ConverterUsage, ReadsAFileOrStandardInputAlike) {
    const std::string input = fixture(std::string(report));
    const std::string file = writeFile("kb.txt", input).string();
    // Named in UTF-8 on the command line; Windows passes the name on in its wide form.
    const auto umlautFolder = files() / codec::pathFromUtf8("Berichte f\xC3\xBCr J\xC3\xA4ger");
    std::filesystem::create_directory(umlautFolder);
    const auto umlautFile = umlautFolder / codec::pathFromUtf8("Kampfbericht \xC3\x9F.txt");
    // Writing through the path object in binary mode makes the file hold exactly the input bytes
    // on every system.
    std::ofstream(umlautFile, std::ios::binary) << input;
    const std::string expected =
        expectedPost(input, settings::factoryOptions().conversion, NoColours());
    // Each run starts while the vector is built, before any of the checks below.
    const std::vector<std::pair<const char*, ProcessResult>> runs = {
        {"file", run({file})},
        {"file with umlauts in its path", run({codec::utf8FromPath(umlautFile)})},
        {"file after --", run({"--", file})},
        {"standard input", run({}, input)},
        {"dash", run({"-"}, input)},
    };
    for (const auto& [name, result] : runs) {
        SCOPED_TRACE(name);
        EXPECT_EQ(result.exitStatus, 0);
        EXPECT_EQ(result.out, expected);
        EXPECT_EQ(result.err, "");
    }
}

// Empty input, every byte value from 0 to 255 and 100000 opening parentheses must each give status
// 0 and some post in valid UTF-8; what the post says is not checked.
TEST_F(ConverterUsage, InputThatIsNoReportStillGivesAPost) {
    std::string junk;
    for (int byte = 0; byte < 256; ++byte) {
        junk += static_cast<char>(byte);
    }
    const std::vector<std::pair<const char*, std::string>> rows = {
        {"empty", ""},
        {"every byte", junk},
        {"only parentheses", std::string(100000, '(')},
    };
    for (const auto& [name, input] : rows) {
        SCOPED_TRACE(name);
        const ProcessResult result = run({}, input);
        EXPECT_EQ(result.exitStatus, 0);
        EXPECT_FALSE(result.out.empty());
        EXPECT_TRUE(codec::isValidUtf8(result.out));
    }
}

} // namespace
} // namespace tarvolin::cli::test
