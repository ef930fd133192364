/*
 * Converts every stored report, plus one more, with each flag combination. Each result must equal
 * the engine's in-process post for factory options changed the same way, with colours read from
 * one shared settings file. Each Combination pairs its flags with a lambda that makes the
 * equivalent changes to Options, so the two must be kept in step; a difference shows up as a post
 * mismatch named by report and combination.
 */
#include "converter_fixture.hpp"

#include "report_texts.hpp"
#include "settings/ini_colour_source.hpp"
#include "settings/ini_file.hpp"
#include "settings/option_model.hpp"

#include <functional>

namespace tarvolin::cli::test {
namespace {

using convert::Alignment;
using convert::CoordinateDisplay;
using convert::FleetLayout;
using convert::MarkupFormat;
using convert::Options;
using convert::Shortening;

using ConverterFixtures = ConverterTest;

struct Combination {
    const char* name;
    std::vector<std::string> flags;
    // Must mirror the flags exactly; otherwise a correct converter fails the comparison.
    std::function<void(Options&)> change; // applied to the factory options
};

// The first entry, with no flags and no change, is the baseline.
const std::vector<Combination> combinations = {
    {"factory options", {}, [](Options&) {}},
    {"rapitforum summary in colour",
     {"--format=rapitforum", "--colour", "--shorten=summary"},
     [](Options& o) {
         o.format = MarkupFormat::Rapitforum;
         o.colour = true;
         o.shortening = Shortening::Summary;
     }},
    {"messenger, masked, old school",
     {"--format=messenger", "--coords=mask", "--remove-techs", "--remove-counts",
      "--layout=oldschool", "--colour"},
     [](Options& o) {
         o.format = MarkupFormat::Messenger;
         o.coordinates = CoordinateDisplay::Mask;
         o.removeTechs = o.removeCounts = o.colour = true;
         o.layout = FleetLayout::OldSchool;
     }},
    {"bbcode wrapped, list, text labels",
     {"--coords=label", "--attacker=text:Wir", "--defender=smiley:9", "--layout=list", "--quote",
      "--align=center", "--link=http://kb.example/7", "--shorten=none", "--colour"},
     [](Options& o) {
         // The text-marker flag sets the whole marker entry. The smiley flag for the other side
         // changes only its number.
         o.attacker = {convert::SideMarker::Text, 3, U"Wir"};
         o.defender.smiley = 9;
         o.layout = FleetLayout::List;
         // One chained assignment sets all four switches.
         o.quote = o.align = o.link = o.colour = true;
         o.alignment = Alignment::Center;
         o.linkAddress = U"http://kb.example/7";
         o.shortening = Shortening::None;
     }},
    {"empty coordinates, no layout",
     {"--coords=empty", "--layout=none", "--text="},
     [](Options& o) {
         o.coordinates = CoordinateDisplay::Empty;
         o.layout = FleetLayout::None;
         // "--text=" with nothing after it clears the shortening text instead of being ignored.
         o.shorteningText.clear();
     }},
};

TEST_F(ConverterFixtures, EveryReportConvertsAsTheEngineDoesWithTheseOptions) {
    // The same file is passed to the converter and read in-process, so both sides use one colour
    // table.
    const std::filesystem::path settingsPath =
        writeFile("tarvolin.ini", "[Farben]\nKreuzer=#17BF8C\nL.J\xC3\xA4ger=#D50071\n"
                                  "Units Verlust=#00FF40\nVernichtet=#FF0000\nMond=#FF0000\n"
                                  "TF Metall=#3EBDFF\nTF Kristall=#9686FF\n");
    // The colour source reads the settings file the converter is given, so any colour difference
    // comes from the converter, not the expectation.
    const settings::IniColourSource colours{settings::IniFile(settingsPath)};
    std::vector<std::string> reports = tarvolin::test::storedReportNames();
    // Added by name because it is not among the stored report names.
    reports.push_back("acs_16v16_six_rounds_blanks_all_types.txt");
    // Guards against an empty or shrunken report list silently passing.
    ASSERT_GE(reports.size(), 10u);

    for (const std::string& report : reports) {
        const std::string input = fixture(report);
        // The report is passed as a file path argument, so run gets no standard input.
        const std::filesystem::path reportPath = writeFile(report, input);
        for (const Combination& combination : combinations) {
            SCOPED_TRACE(report + ", " + combination.name);
            std::vector<std::string> args = {"--settings=" + settingsPath.string(),
                                             reportPath.string()};
            args.insert(args.end(), combination.flags.begin(), combination.flags.end());
            Options options = settings::factoryOptions().conversion;
            combination.change(options);

            const ProcessResult result = run(args);
            EXPECT_EQ(result.exitStatus, 0);
            EXPECT_EQ(result.err, "");
            // Exact comparison: one wrong character in any report/combination pair fails.
            EXPECT_EQ(result.out, expectedPost(input, options, colours));
        }
    }
}

} // namespace
} // namespace tarvolin::cli::test
