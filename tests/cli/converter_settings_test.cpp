/*
 * Checks how the converter turns a settings file and flags into conversion options. Each row
 * writes a settings file, or names one that does not exist, and runs the converter. The post must
 * equal the engine's output for factory options changed by the row's lambda, with colours taken
 * from the same path. The contains and excludes lists then pin down the markup proving the option
 * took effect. Further tests check that without --settings the file under XDG_CONFIG_HOME is read
 * on POSIX, and that no run creates a settings file, creates its folder, or rewrites it.
 */
#include "converter_fixture.hpp"
#include "no_colours.hpp"

#include "common/text_codec.hpp"
#include "settings/ini_colour_source.hpp"
#include "settings/ini_file.hpp"
#include "settings/option_model.hpp"

#include <tarvolin/build_config.hpp>

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

namespace tarvolin::cli::test {
namespace {

using convert::Alignment;
using convert::CoordinateDisplay;
using convert::FleetLayout;
using convert::MarkupFormat;
using convert::Options;
using convert::Shortening;
using convert::SideMarker;
using tarvolin::test::NoColours;

using ConverterSettings = ConverterTest;

// A "Farben" section shared by the colour rows; the second key name is written as UTF-8 bytes.
constexpr std::string_view colours = "[Farben]\nKreuzer=#123456\nL.J\xC3\xA4ger=#ABCDEF\n";

// Expected image address of smiley n under the build's smiley base: number 7 gives the base
// followed by "7.gif".
std::string smileyImage(int number) {
    return codec::encodeUtf8(build::smileyBaseUrl) + std::to_string(number) + ".gif";
}

struct SettingsRow {
    const char* name;
    // With no value the row names a path that does not exist, so factory options apply and no
    // colours are found.
    std::optional<std::string> settings; // none: no settings file
    std::vector<std::string> flags;
    // Must describe exactly what the file and flags should change, since the whole post is
    // compared.
    std::function<void(Options&)> expectedChange; // applied to the factory options
    // Substrings that must or must not appear, making the cause of a failure readable beyond the
    // full-post mismatch.
    std::vector<std::string> contains;
    std::vector<std::string> excludes;
};

TEST_F(ConverterSettings, SettingsFileDecidesTheOptionsAndFlagsOverrideIt) {
    const std::string input = fixture("one_round_tabs_attacker_wins_grouped.txt");
    // Rows cover colour keys, the format keys and their precedence, coordinates and markers,
    // smileys, shortening, techs, quote, alignment, layout, the SaveKB link and the smiley folder,
    // each file setting with a flag overriding it.
    const std::vector<SettingsRow> rows = {
        {"no settings file: factory options and no colours",
         std::nullopt,
         {"--colour"},
         [](Options& o) { o.colour = true; },
         {"[size=9]"},
         {"[color=", "[font color="}},
        {"\"Farben\" colours the post with --colour",
         std::string(colours),
         {"--colour"},
         [](Options& o) { o.colour = true; },
         {"[color=#123456]", "[color=#ABCDEF]"},
         {}},
        {"\"Format\" checks \"KB einfärben\"",
         "[Optionen]\nFormat=1\n" + std::string(colours),
         {},
         [](Options& o) { o.colour = true; },
         {"[color=#123456]"},
         {}},
        {"--no-colour overrides \"Format\"",
         "[Optionen]\nFormat=1\n" + std::string(colours),
         {"--no-colour"},
         [](Options&) {},
         {},
         {"123456"}},
        {"bbcode=0 Messenger=0 gives rapitforum",
         "[Optionen]\nFormat=1\nbbcode=0\nMessenger=0\n" + std::string(colours),
         {},
         [](Options& o) { o.colour = true, o.format = MarkupFormat::Rapitforum; },
         {"[font color=#123456]"},
         {"[color="}},
        {"--format=bbcode overrides rapitforum",
         "[Optionen]\nFormat=1\nbbcode=0\nMessenger=0\n" + std::string(colours),
         {"--format=bbcode"},
         [](Options& o) { o.colour = true; },
         {"[color=#123456]"},
         {"[font color="}},
        {"Messenger=1 gives Messenger",
         "[Optionen]\nFormat=1\nbbcode=0\nMessenger=1\n" + std::string(colours),
         {},
         [](Options& o) { o.colour = true, o.format = MarkupFormat::Messenger; },
         {},
         {"123456", "[size=9]"}},
        {"bbcode=1 Messenger=1: Messenger",
         "[Optionen]\nbbcode=1\nMessenger=1\n",
         {},
         [](Options& o) { o.format = MarkupFormat::Messenger; },
         {},
         {"[size=9]"}},
        {"Koords=1 Smilie=0 keeps coordinates, sides without marker",
         "[Optionen]\nKoords=1\nSmilie=0\n",
         {},
         [](Options& o) {
             // Koords=1 keeps coordinates, and Smilie=0 removes both markers, so no ".gif" may
             // appear.
             o.coordinates = CoordinateDisplay::Keep;
             o.attacker.marker = o.defender.marker = SideMarker::None;
         },
         {},
         {".gif"}},
        {"--coords=label gives both sides their stored smileys",
         "[Optionen]\nKoords=1\nSmilie=0\n[Smilie]\nAngreifer=7\nVerteidiger=11\n",
         {"--coords=label"},
         [](Options& o) {
             // --coords=label brings back factory coordinates and markers. Only the smiley numbers
             // come from the file's [Smilie] section.
             o.attacker.smiley = 7;
             o.defender.smiley = 11;
         },
         {smileyImage(7), smileyImage(11)},
         {}},
        {"stored smiley numbers are clamped to 1..15",
         "[Smilie]\nAngreifer=99\nVerteidiger=-4\n",
         {},
         [](Options& o) {
             // Out-of-range values are clamped: 99 becomes 15 and -4 becomes 1.
             o.attacker.smiley = 15;
             o.defender.smiley = 1;
         },
         {smileyImage(15), smileyImage(1)},
         {}},
        {"a side's text from a flag",
         "[Smilie]\nText1=Alt\n",
         {"--attacker=text:J\xC3\xA4ger"},
         [](Options& o) {
             // The flag's UTF-8 bytes must decode to this text, and the flag replaces the file's
             // Text1 entry entirely.
             o.attacker = {SideMarker::Text, 3, U"Jäger"};
         },
         {"J\xC3\xA4ger"},
         {}},
        {"summary with its text",
         "[Optionen]\nkurz=0\nextremkurz=1\nText=Bumm\n",
         {},
         [](Options& o) {
             // kurz=0 with extremkurz=1 selects Summary, using the file's Text.
             o.shortening = Shortening::Summary;
             o.shorteningText = U"Bumm";
         },
         {},
         {}},
        {"--shorten and --text override",
         "[Optionen]\nkurz=0\nextremkurz=1\nText=Bumm\n",
         {"--shorten=rounds", "--text=Puff"},
         [](Options& o) { o.shorteningText = U"Puff"; },
         {"Puff"},
         {"Bumm"}},
        {"techs, quote and alignment from the file",
         "[Optionen]\nTechs=1\nQuote=1\nAusrichten=1\nAusrichtung=1\n",
         {},
         [](Options& o) {
             // Ausrichten=1 turns alignment on, and Ausrichtung=1 picks Center, visible as
             // "[quote][center]".
             o.removeTechs = o.quote = o.align = true;
             // Kept by the next row too: --align=none turns alignment off but leaves the stored
             // direction.
             o.alignment = Alignment::Center;
         },
         {"[quote][center]"},
         {}},
        {"flags uncheck them",
         "[Optionen]\nTechs=1\nQuote=1\nAusrichten=1\nAusrichtung=1\n",
         {"--keep-techs", "--no-quote", "--align=none"},
         [](Options& o) { o.alignment = Alignment::Center; },
         {},
         {"[quote]", "[center]"}},
        {"layout and counts from the file",
         "[Optionen]\nNebeneinander=0\nOldSchool=1\nSchiffszahl=1\n",
         {},
         [](Options& o) {
             // OldSchool=1 with Nebeneinander=0 selects OldSchool, and Schiffszahl=1 removes
             // counts.
             o.layout = FleetLayout::OldSchool;
             o.removeCounts = true;
         },
         {},
         {}},
        {"--layout overrides",
         "[Optionen]\nNebeneinander=0\nOldSchool=1\n",
         {"--layout=list"},
         [](Options& o) { o.layout = FleetLayout::List; },
         {},
         {}},
        {"\"SaveKB\" with the address from --link",
         "[Optionen]\nSaveKB=1\n",
         {"--link=http://kb.example/1"},
         [](Options& o) {
             // SaveKB=1 turns the link on; the address comes only from --link.
             o.link = true;
             o.linkAddress = U"http://kb.example/1";
         },
         {"SaveKB-Link: [url]http://kb.example/1[/url]"},
         {}},
        {"\"SaveKB\" without an address writes no link line",
         "[Optionen]\nSaveKB=1\n",
         {"--link= "},
         [](Options& o) {
             // An address of only a space is kept in the options, but no link line is written.
             o.link = true;
             o.linkAddress = U" ";
         },
         {},
         {"SaveKB-Link"}},
        {"\"SmileyURL\" gives the smileys' folder, a \"/\" added",
         "[Optionen]\nSmileyURL=http://clan.example/s\n",
         {},
         [](Options& o) { o.smileyAddress = U"http://clan.example/s"; },
         {"[img]http://clan.example/s/3.gif[/img]", "[img]http://clan.example/s/1.gif[/img]"},
         {smileyImage(3)}},
        {"--smiley-url overrides it; empty is the build's folder",
         "[Optionen]\nSmileyURL=http://clan.example/s\n",
         {"--smiley-url=http://other.example/k/", "--smiley-url="},
         [](Options& o) { o.smileyAddress = U""; },
         {smileyImage(3), smileyImage(1)},
         {"example/"}},
    };
    for (const SettingsRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The "no settings file" row points at a path that is never written, rather than leaving
        // out --settings.
        const std::filesystem::path path =
            row.settings ? writeFile("tarvolin.ini", *row.settings) : files() / "absent.ini";
        std::vector<std::string> args = {"--settings=" + path.string()};
        args.insert(args.end(), row.flags.begin(), row.flags.end());
        const ProcessResult result = run(args, input);

        Options expected = settings::factoryOptions().conversion;
        row.expectedChange(expected);
        // Reading the same path keeps the expected colours in step; for the absent path it yields
        // no colours, as the first row's excludes confirm.
        const settings::IniColourSource colourSource{settings::IniFile(path)};
        EXPECT_EQ(result.exitStatus, 0);
        EXPECT_EQ(result.out, expectedPost(input, expected, colourSource));
        for (const std::string& part : row.contains) {
            EXPECT_NE(result.out.find(part), std::string::npos) << part;
        }
        for (const std::string& part : row.excludes) {
            EXPECT_EQ(result.out.find(part), std::string::npos) << part;
        }
    }
}

TEST_F(ConverterSettings, ReadsTheUsersSettingsFileWithoutSettingsFlag) {
#ifdef _WIN32
    // Skipped where the user's settings file would lie outside the test folder.
    GTEST_SKIP() << "POSIX only: on Windows the user's settings file is c:\\tarvolin.ini, which "
                    "a test must not touch";
#endif
    const std::string input = fixture("one_round_tabs_attacker_wins_grouped.txt");
    // The environment sets XDG_CONFIG_HOME to home/config, so this is where the user's settings
    // file is looked up.
    std::filesystem::create_directories(home() / "config");
    const std::filesystem::path userFile = home() / "config" / "tarvolin.ini";
    std::filesystem::copy_file(writeFile("user.ini", "[Optionen]\nMessenger=1\n"), userFile);

    Options expected = settings::factoryOptions().conversion;
    expected.format = MarkupFormat::Messenger;
    // The file holds no colours, so NoColours gives the same expectation.
    EXPECT_EQ(run({}, input).out, expectedPost(input, expected, NoColours()));
}

TEST_F(ConverterSettings, NeverWritesTheSettingsFile) {
    const std::string input = fixture("one_round_tabs_attacker_wins_grouped.txt");
    // Plain, logging and --help runs without --settings must leave the empty home folder empty.
    run({}, input);
    run({"--colour", "--log", "--format=rapitforum"}, input);
    run({"--help"});
    EXPECT_TRUE(std::filesystem::is_empty(home())) << "the user's settings file was created";

    const std::filesystem::path inMissingFolder = files() / "fehlt" / "tarvolin.ini";
    // A settings path in a folder that does not exist: the converter must not create the folder.
    run({"--settings", inMissingFolder.string(), "--colour"}, input);
    EXPECT_FALSE(std::filesystem::exists(inMissingFolder.parent_path()));

    // Without "S.Jäger" the window would seed the colours; the command leaves the file alone.
    const std::string unseeded = "[Optionen]\r\nbbcode=0\r\n[Farben]\r\nKreuzer=red\r\n";
    // Written with "\r\n" and colours for only one ship type. The bytes after the run must be
    // identical, proving no colours were added and no line ends were rewritten.
    const std::filesystem::path file = writeFile("tarvolin.ini", unseeded);
    run({"--settings=" + file.string(), "--colour"}, input);
    std::ifstream stream(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stream), {}), unseeded);
}

} // namespace
} // namespace tarvolin::cli::test
