/*
 * Tests the command-line parser. parseCommandLine turns an argument list into either a Command
 * (action, files, output switches and option overrides) or a UsageError with a message. Option
 * rows resolve settingsOptions() with the parsed overrides through resolveOptions. They compare
 * the result, via describe, with settingsOptions() changed by the row's lambda, so each row states
 * only what its flags change. Other tables cover input files and actions, repeated and unchecking
 * flags, label mode, and exact German error messages.
 */
#include "cli/command_line.hpp"
#include "options_text.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace tarvolin::cli {

using session::resolveOptions;
namespace {

using convert::Alignment;
using convert::CoordinateDisplay;
using convert::FleetLayout;
using convert::MarkupFormat;
using convert::Options;
using convert::Shortening;
using convert::SideMarker;
using test::describe;

using Args = std::vector<std::string>;
using Change = std::function<void(Options&)>;

// After recording the failure, it returns a default Command, so later checks compare against
// defaults instead of std::get throwing on the error alternative.
Command parsedCommand(const Args& args) {
    ParseResult result = parseCommandLine(args);
    if (const UsageError* error = std::get_if<UsageError>(&result)) {
        ADD_FAILURE() << "usage error: " << error->message;
        return {};
    }
    return std::get<Command>(result);
}

// Options as a settings file might give them: every choice differs from what most rows set.
Options settingsOptions() {
    Options options;
    options.coordinates = CoordinateDisplay::Keep;
    // A smiley number and a text sit behind SideMarker::None. Rows can then show which part a flag
    // replaces: smiley:1 keeps the text Ich, while text:... keeps the number 9.
    options.attacker = {SideMarker::None, 9, U"Ich"};
    options.defender = {SideMarker::None, 12, U"Du"};
    // Right alignment with align left off. This lets --align=none be seen to keep the alignment
    // while only switching align off.
    options.alignment = Alignment::Right;
    return options;
}

struct OptionRow {
    const char* name;
    Args args;
    Change expectedChange; // applied to settingsOptions()
};

// SCOPED_TRACE names the row in any failure. Comparing through describe prints both sides in
// describe's form when they differ.
void checkOptionRows(const std::vector<OptionRow>& rows) {
    for (const OptionRow& row : rows) {
        SCOPED_TRACE(row.name);
        Options expected = settingsOptions();
        row.expectedChange(expected);
        const Options resolved =
            resolveOptions(settingsOptions(), parsedCommand(row.args).overrides);
        EXPECT_EQ(describe(resolved), describe(expected));
    }
}

TEST(CommandLineOptions, EachFlagSetsItsOption) {
    checkOptionRows({
        {"no flag keeps the settings file's options", {}, [](Options&) {}},
        {"format bbcode", {"--format=bbcode"}, [](Options& o) { o.format = MarkupFormat::Bbcode; }},
        {"format rapitforum",
         {"--format=rapitforum"},
         [](Options& o) { o.format = MarkupFormat::Rapitforum; }},
        {"format messenger",
         {"--format=messenger"},
         [](Options& o) { o.format = MarkupFormat::Messenger; }},
        {"shorten rounds",
         {"--shorten=rounds"},
         [](Options& o) { o.shortening = Shortening::FirstTextLast; }},
        {"shorten summary",
         {"--shorten=summary"},
         [](Options& o) { o.shortening = Shortening::Summary; }},
        {"shorten none", {"--shorten=none"}, [](Options& o) { o.shortening = Shortening::None; }},
        {"text", {"--text=Bumm"}, [](Options& o) { o.shorteningText = U"Bumm"; }},
        {"empty text", {"--text="}, [](Options& o) { o.shorteningText.clear(); }},
        {"text with an equals sign", {"--text=a=b"}, [](Options& o) { o.shorteningText = U"a=b"; }},
        {"UTF-8 text", {"--text=B\xC3\xB6mm"}, [](Options& o) { o.shorteningText = U"Bömm"; }},
        {"Windows-1252 text", {"--text=B\xF6mm"}, [](Options& o) { o.shorteningText = U"Bömm"; }},
        {"coords keep",
         {"--coords=keep"},
         [](Options& o) { o.coordinates = CoordinateDisplay::Keep; }},
        {"coords mask",
         {"--coords=mask"},
         [](Options& o) { o.coordinates = CoordinateDisplay::Mask; }},
        {"coords empty",
         {"--coords=empty"},
         [](Options& o) { o.coordinates = CoordinateDisplay::Empty; }},
        {"coords none",
         {"--coords=none"},
         [](Options& o) { o.coordinates = CoordinateDisplay::None; }},
        {"attacker smiley 1",
         {"--attacker=smiley:1"},
         [](Options& o) {
             // Only the marker and number change; the settings text Ich stays.
             o.attacker = {SideMarker::Smiley, 1, U"Ich"};
         }},
        {"attacker smiley 15",
         {"--attacker=smiley:15"},
         [](Options& o) {
             o.attacker = {SideMarker::Smiley, 15, U"Ich"};
         }},
        {"attacker text",
         {"--attacker=text:Der Böse"},
         [](Options& o) {
             // The argument with a space is a single list element, so it reaches the parser whole.
             // The settings number 9 stays.
             o.attacker = {SideMarker::Text, 9, U"Der Böse"};
         }},
        {"attacker empty text",
         {"--attacker=text:"},
         [](Options& o) {
             // An empty text after the colon is accepted and stored as empty.
             o.attacker = {SideMarker::Text, 9, U""};
         }},
        {"attacker none", {"--attacker=none"}, [](Options&) {}},
        {"defender smiley",
         {"--defender=smiley:7"},
         [](Options& o) {
             // The number 7 replaces the settings 12, and the text Du stays.
             o.defender = {SideMarker::Smiley, 7, U"Du"};
         }},
        {"defender text with a colon",
         {"--defender=text:a:b"},
         [](Options& o) {
             // Only the first colon splits the marker from its text, so a:b stays whole.
             o.defender = {SideMarker::Text, 12, U"a:b"};
         }},
        {"layout side", {"--layout=side"}, [](Options& o) { o.layout = FleetLayout::SideBySide; }},
        {"layout oldschool",
         {"--layout=oldschool"},
         [](Options& o) { o.layout = FleetLayout::OldSchool; }},
        {"layout list", {"--layout=list"}, [](Options& o) { o.layout = FleetLayout::List; }},
        {"layout none", {"--layout=none"}, [](Options& o) { o.layout = FleetLayout::None; }},
        {"remove techs", {"--remove-techs"}, [](Options& o) { o.removeTechs = true; }},
        {"remove counts", {"--remove-counts"}, [](Options& o) { o.removeCounts = true; }},
        {"colour", {"--colour"}, [](Options& o) { o.colour = true; }},
        {"quote", {"--quote"}, [](Options& o) { o.quote = true; }},
        {"align left",
         {"--align=left"},
         [](Options& o) { o.align = true, o.alignment = Alignment::Left; }},
        {"align center",
         {"--align=center"},
         [](Options& o) { o.align = true, o.alignment = Alignment::Center; }},
        {"align right",
         {"--align=right"},
         [](Options& o) { o.align = true, o.alignment = Alignment::Right; }},
        {"link",
         {"--link=http://kb.example/1"},
         [](Options& o) { o.link = true, o.linkAddress = U"http://kb.example/1"; }},
        {"link with an empty address", {"--link="}, [](Options& o) { o.link = true; }},
        {"balance", {"--balance"}, [](Options& o) { o.balance = true; }},
        {"the smallest title limit",
         {"--title-limit=" + std::to_string(convert::minimumTitleLimit)},
         [](Options& o) { o.titleLimit = convert::minimumTitleLimit; }},
        {"a title limit with a leading zero",
         {"--title-limit=0250"},
         [](Options& o) { o.titleLimit = 250; }},
        {"the largest title limit",
         {"--title-limit=2147483647"},
         [](Options& o) { o.titleLimit = 2147483647; }},
    });
}

TEST(CommandLineOptions, UncheckingFlagsUncheckWhatTheSettingsFileChecked) {
    const Change allChecked = [](Options& o) {
        // Every switch starts on, with an address set, so that each unchecking flag can be seen to
        // turn its own switch off.
        o.removeTechs = o.removeCounts = o.colour = o.quote = o.align = o.link = o.balance = true;
        o.linkAddress = U"http://kb.example/1";
    };
    // One unchecking flag per switch. For align, the unchecking form is --align=none.
    const Args unchecking = {"--keep-techs", "--keep-counts", "--no-colour", "--no-quote",
                             "--align=none", "--no-link",     "--no-balance"};
    Options fromSettings = settingsOptions();
    allChecked(fromSettings);
    Options expected = fromSettings;
    // Only the switches change. alignment and linkAddress keep the values the settings gave.
    expected.removeTechs = expected.removeCounts = expected.colour = expected.quote =
        expected.align = expected.link = expected.balance = false;
    // The resolve starts from fromSettings, not settingsOptions(), because here the settings
    // themselves have every switch on.
    const Options resolved = resolveOptions(fromSettings, parsedCommand(unchecking).overrides);
    EXPECT_EQ(describe(resolved), describe(expected));
}

TEST(CommandLineOptions, RepeatedFlagsKeepTheirLastValue) {
    // The last flag of each kind wins. Turning a switch off keeps the value an earlier flag set:
    // --align=center then --align=none leaves alignment Center, and --link=a then --no-link keeps
    // address a.
    checkOptionRows({
        {"format",
         {"--format=messenger", "--format=rapitforum"},
         [](Options& o) { o.format = MarkupFormat::Rapitforum; }},
        {"text", {"--text=eins", "--text=zwei"}, [](Options& o) { o.shorteningText = U"zwei"; }},
        {"colour on then off", {"--colour", "--no-colour"}, [](Options& o) { o.colour = false; }},
        {"colour off then on", {"--no-colour", "--colour"}, [](Options& o) { o.colour = true; }},
        {"balance on then off",
         {"--balance", "--no-balance"},
         [](Options& o) { o.balance = false; }},
        {"techs", {"--remove-techs", "--keep-techs"}, [](Options& o) { o.removeTechs = false; }},
        {"alignment then none",
         {"--align=center", "--align=none"},
         [](Options& o) { o.align = false, o.alignment = Alignment::Center; }},
        {"none then alignment",
         {"--align=none", "--align=left"},
         [](Options& o) { o.align = true, o.alignment = Alignment::Left; }},
        {"link then no link",
         {"--link=a", "--no-link"},
         [](Options& o) { o.link = false, o.linkAddress = U"a"; }},
        {"no link then link",
         {"--no-link", "--link=b"},
         [](Options& o) { o.link = true, o.linkAddress = U"b"; }},
        {"attacker text then smiley: the earlier text is gone",
         {"--attacker=text:X", "--attacker=smiley:4"},
         [](Options& o) {
             // A later --attacker replaces the whole earlier choice. The text X is dropped, and
             // the settings text Ich comes back.
             o.attacker = {SideMarker::Smiley, 4, U"Ich"};
         }},
        {"defender smiley then none: the earlier number is gone",
         {"--defender=smiley:4", "--defender=none"},
         [](Options& o) {
             // none drops the number 4 from the earlier flag, and the settings number 12 returns.
             o.defender = {SideMarker::None, 12, U"Du"};
         }},
    });
}

TEST(CommandLineOptions, LabelModeGivesEverySideWithoutMarkerItsSmiley) {
    // Smileys are given only when the final coordinate mode is label. The last row shows that a
    // later --coords leaves both markers at None.
    checkOptionRows({
        {"label from a flag: both sides get their smileys",
         {"--coords=label"},
         [](Options& o) {
             o.coordinates = CoordinateDisplay::Label;
             // Each side keeps its settings number, 9 and 12; only the marker becomes a smiley.
             o.attacker.marker = o.defender.marker = SideMarker::Smiley;
         }},
        {"a side with a text keeps it",
         {"--coords=label", "--attacker=text:A"},
         [](Options& o) {
             o.coordinates = CoordinateDisplay::Label;
             // A text marker is kept, so only the defender turns into a smiley.
             o.attacker = {SideMarker::Text, 9, U"A"};
             o.defender.marker = SideMarker::Smiley;
         }},
        {"a side set to none still gets its smiley",
         {"--attacker=none", "--coords=label"},
         [](Options& o) {
             // An explicit none still becomes a smiley, even though --attacker=none comes before
             // --coords=label.
             o.coordinates = CoordinateDisplay::Label;
             o.attacker.marker = o.defender.marker = SideMarker::Smiley;
         }},
        {"a smiley number from a flag counts",
         {"--defender=smiley:6", "--coords=label"},
         [](Options& o) {
             o.coordinates = CoordinateDisplay::Label;
             o.attacker.marker = SideMarker::Smiley;
             // The defender's flag number 6 is kept, while the attacker gets its settings number
             // 9.
             o.defender = {SideMarker::Smiley, 6, U"Du"};
         }},
        {"label given up: sides keep no marker",
         {"--coords=label", "--coords=mask"},
         [](Options& o) { o.coordinates = CoordinateDisplay::Mask; }},
    });
}

struct CommandRow {
    const char* name;
    Args args;
    Action action;
    // Empty means standard input, whether there is no file argument or a single dash.
    std::optional<std::filesystem::path> inputFile;
    // Empty means --settings was not given.
    std::optional<std::filesystem::path> settingsFile;
    bool crlf;
    bool log;
};

TEST(CommandLineCommand, ReadsFilesActionsAndOutputFlags) {
    // After --, every argument is a file name, even one starting with dashes, though a lone dash
    // still means standard input. --settings without = takes the next argument as its path,
    // whatever it looks like. --help wins over --version in either order, and does not clear a
    // file that was given.
    const std::vector<CommandRow> rows = {
        {"nothing: standard input", {}, Action::Convert, {}, {}, false, false},
        {"a file", {"kb.txt"}, Action::Convert, "kb.txt", {}, false, false},
        {"a dash: standard input", {"-"}, Action::Convert, {}, {}, false, false},
        {"a dash after --: standard input", {"--", "-"}, Action::Convert, {}, {}, false, false},
        {"after --, a flag is a file", {"--", "--log"}, Action::Convert, "--log", {}, false, false},
        {"after --, a dash word is a file", {"--", "-x"}, Action::Convert, "-x", {}, false, false},
        {"flags after the file", {"kb.txt", "--log"}, Action::Convert, "kb.txt", {}, false, true},
        {"crlf and log", {"--crlf", "--log"}, Action::Convert, {}, {}, true, true},
        {"settings with =", {"--settings=my.ini"}, Action::Convert, {}, "my.ini", false, false},
        {"settings with its path after it",
         {"--settings", "my.ini", "kb.txt"},
         Action::Convert,
         "kb.txt",
         "my.ini",
         false,
         false},
        {"the argument after --settings is its path",
         {"--settings", "--log"},
         Action::Convert,
         {},
         "--log",
         false,
         false},
        {"repeated settings: the last",
         {"--settings=a.ini", "--settings", "b.ini"},
         Action::Convert,
         {},
         "b.ini",
         false,
         false},
        {"help", {"--help"}, Action::Help, {}, {}, false, false},
        {"help beside a file", {"kb.txt", "--help"}, Action::Help, "kb.txt", {}, false, false},
        {"version", {"--version"}, Action::Version, {}, {}, false, false},
        {"help before version", {"--help", "--version"}, Action::Help, {}, {}, false, false},
        {"help after version", {"--version", "--help"}, Action::Help, {}, {}, false, false},
        {"short help", {"-h"}, Action::Help, {}, {}, false, false},
        {"short version", {"-V"}, Action::Version, {}, {}, false, false},
        {"short help after short version", {"-V", "-h"}, Action::Help, {}, {}, false, false},
    };
    for (const CommandRow& row : rows) {
        SCOPED_TRACE(row.name);
        const Command command = parsedCommand(row.args);
        EXPECT_EQ(command.action, row.action);
        EXPECT_EQ(command.inputFile, row.inputFile);
        EXPECT_EQ(command.settingsFile, row.settingsFile);
        EXPECT_EQ(command.crlf, row.crlf);
        // The parser returns an action even for --help, so the file and switch fields are checked
        // in every row.
        EXPECT_EQ(command.log, row.log);
    }
}

TEST(CommandLineCommand, PartNamesOneMessage) {
    EXPECT_EQ(parsedCommand({"kb.txt"}).part, std::nullopt);
    // The part is compared with an unsigned 3. The bad-usage rows reject 0 and negatives, so parts
    // start at 1.
    EXPECT_EQ(parsedCommand({"--part=3", "kb.txt"}).part, 3U);
    // The override holds the chosen format before resolving. The value here is one not listed in
    // the unknown-format row's substrings.
    EXPECT_EQ(parsedCommand({"--format=discord"}).overrides.format, convert::MarkupFormat::Discord);
}

TEST(CommandLineCommand, TitleAsksForTheTitleInsteadOfThePost) {
    EXPECT_FALSE(parsedCommand({"kb.txt"}).title);
    EXPECT_TRUE(parsedCommand({"--title", "kb.txt"}).title);
    // --title does not stop --help from winning.
    EXPECT_EQ(parsedCommand({"--title", "--help"}).action, Action::Help);
}

// A value as the messages quote it: „value“.
std::string inQuotes(std::string_view text) {
    return "\xE2\x80\x9E" + std::string(text) + "\xE2\x80\x9C";
}

struct BadUsageRow {
    const char* name;
    Args args;
    std::vector<std::string> named; // what the message must name
};

TEST(CommandLineBadUsage, NamesTheBadFlagOrValue) {
    // Each row lists substrings the message must contain, not the whole message. Examples:
    // 2147483648 is one past the largest title limit accepted above, and a smiley number too large
    // for an integer must still be rejected. --format does not take the next argument as its value
    // the way --settings does, and a bad flag is an error even beside --help.
    const std::vector<BadUsageRow> rows = {
        {"unknown flag", {"--bogus"}, {"unbekannte Option " + inQuotes("--bogus")}},
        {"unknown flag with a value", {"--bogus=1"}, {inQuotes("--bogus")}},
        {"short flag", {"-x"}, {inQuotes("-x")}},
        {"short flags are case-sensitive", {"-v"}, {"unbekannte Option " + inQuotes("-v")}},
        {"short help with a value", {"-h=1"}, {"-h nimmt keinen Wert"}},
        {"flag names are case-sensitive", {"--Format=bbcode"}, {inQuotes("--Format")}},
        {"unknown format",
         {"--format=html"},
         {inQuotes("html"), "--format", "bbcode|rapitforum|messenger"}},
        {"format without value", {"--format"}, {"--format braucht einen Wert"}},
        {"part 0", {"--part=0"}, {inQuotes("0"), "--part", "ab 1"}},
        {"part not a number", {"--part=zwei"}, {inQuotes("zwei"), "--part"}},
        {"part negative", {"--part=-1"}, {inQuotes("-1"), "--part"}},
        {"format value as next argument", {"--format", "bbcode"}, {"--format braucht einen Wert"}},
        {"empty format", {"--format="}, {inQuotes(""), "--format"}},
        {"format in capitals", {"--format=BBCODE"}, {inQuotes("BBCODE")}},
        {"unknown shortening", {"--shorten=short"}, {inQuotes("short"), "--shorten"}},
        {"unknown coordinates", {"--coords=hidden"}, {inQuotes("hidden"), "--coords"}},
        {"unknown layout", {"--layout=table"}, {inQuotes("table"), "--layout"}},
        {"unknown alignment", {"--align=justify"}, {inQuotes("justify"), "--align"}},
        {"smiley 0", {"--attacker=smiley:0"}, {inQuotes("smiley:0"), "--attacker", "1 bis 15"}},
        {"smiley 16", {"--attacker=smiley:16"}, {inQuotes("smiley:16")}},
        {"smiley without number", {"--attacker=smiley:"}, {inQuotes("smiley:")}},
        {"smiley not a number", {"--attacker=smiley:x"}, {inQuotes("smiley:x")}},
        {"smiley negative", {"--attacker=smiley:-3"}, {inQuotes("smiley:-3")}},
        {"smiley with sign", {"--attacker=smiley:+3"}, {inQuotes("smiley:+3")}},
        {"smiley with trailing text", {"--attacker=smiley:3x"}, {inQuotes("smiley:3x")}},
        {"smiley huge", {"--attacker=smiley:99999999999999999999"}, {"--attacker"}},
        {"marker without colon", {"--defender=text"}, {inQuotes("text"), "--defender"}},
        {"unknown marker", {"--defender=smile:3"}, {inQuotes("smile:3"), "--defender"}},
        {"switch with a value", {"--crlf=yes"}, {"--crlf nimmt keinen Wert"}},
        {"no-link with a value", {"--no-link=x"}, {"--no-link nimmt keinen Wert"}},
        {"text without value", {"--text"}, {"--text braucht einen Wert"}},
        {"link without value", {"--link"}, {"--link braucht einen Wert"}},
        {"settings without path", {"--settings"}, {"--settings braucht einen Wert"}},
        {"settings with empty path", {"--settings="}, {"--settings"}},
        {"two files", {"a.txt", "b.txt"}, {inQuotes("a.txt"), inQuotes("b.txt")}},
        {"a file after --", {"a.txt", "--", "b.txt"}, {inQuotes("a.txt"), inQuotes("b.txt")}},
        {"standard input and a file", {"-", "a.txt"}, {inQuotes("-"), inQuotes("a.txt")}},
        {"a bad flag beside --help", {"--help", "--bogus"}, {inQuotes("--bogus")}},
        {"title limit below the smallest",
         {"--title-limit=" + std::to_string(convert::minimumTitleLimit - 1)},
         {inQuotes(std::to_string(convert::minimumTitleLimit - 1)), "--title-limit",
          "mindestens " + std::to_string(convert::minimumTitleLimit)}},
        {"title limit 0", {"--title-limit=0"}, {inQuotes("0"), "--title-limit"}},
        {"title limit negative", {"--title-limit=-100"}, {inQuotes("-100"), "--title-limit"}},
        {"title limit with sign", {"--title-limit=+100"}, {inQuotes("+100"), "--title-limit"}},
        {"title limit not a number",
         {"--title-limit=hundert"},
         {inQuotes("hundert"), "--title-limit"}},
        {"title limit with a unit", {"--title-limit=100z"}, {inQuotes("100z"), "--title-limit"}},
        {"title limit too large", {"--title-limit=2147483648"}, {inQuotes("2147483648")}},
        {"empty title limit", {"--title-limit="}, {inQuotes(""), "--title-limit"}},
        {"title limit without value", {"--title-limit"}, {"--title-limit braucht einen Wert"}},
    };
    for (const BadUsageRow& row : rows) {
        SCOPED_TRACE(row.name);
        const ParseResult result = parseCommandLine(row.args);
        // ASSERT returns from the test, so a row that parses without an error also stops the rows
        // after it.
        ASSERT_TRUE(std::holds_alternative<UsageError>(result));
        const std::string& message = std::get<UsageError>(result).message;
        for (const std::string& part : row.named) {
            // The whole message is streamed on failure, so a missing substring shows what was
            // produced instead.
            EXPECT_NE(message.find(part), std::string::npos) << message;
        }
    }
}

// The whole message of each kind of mistake, word for word.
TEST(CommandLineBadUsage, SaysWhatIsWrongInGerman) {
    // The full texts, compared exactly, so any change in wording, quoting or the listed choices
    // fails here.
    const std::vector<std::pair<Args, std::string>> rows = {
        {{"--foo"}, "unbekannte Option " + inQuotes("--foo")},
        {{"--crlf=1"}, "--crlf nimmt keinen Wert"},
        {{"--title-limit=" + std::to_string(convert::minimumTitleLimit - 1)},
         "ung\xC3\xBCltiger Wert " + inQuotes(std::to_string(convert::minimumTitleLimit - 1)) +
             " f\xC3\xBCr --title-limit; erwartet: N, mindestens " +
             std::to_string(convert::minimumTitleLimit)},
        {{"--attacker=smiley:0"},
         "ung\xC3\xBCltiger Wert " + inQuotes("smiley:0") +
             " f\xC3\xBCr --attacker; erwartet: smiley:N|text:TEXT|none, N von 1 bis 15"},
        {{"--coords=hidden"},
         "ung\xC3\xBCltiger Wert " + inQuotes("hidden") +
             " f\xC3\xBCr --coords; erwartet: keep|mask|empty|label|none"},
        {{"--format"}, "--format braucht einen Wert: --format=bbcode|rapitforum|messenger|discord"},
        {{"--settings"}, "--settings braucht einen Wert: --settings DATEI"},
        {{"a.txt", "b.txt"},
         "mehr als eine Eingabedatei: " + inQuotes("a.txt") + " und " + inQuotes("b.txt")},
    };
    for (const auto& [args, message] : rows) {
        // Each row is named by its first argument; no row has an empty argument list.
        SCOPED_TRACE(args.front());
        const ParseResult result = parseCommandLine(args);
        ASSERT_TRUE(std::holds_alternative<UsageError>(result));
        EXPECT_EQ(std::get<UsageError>(result).message, message);
    }
}

} // namespace
} // namespace tarvolin::cli
