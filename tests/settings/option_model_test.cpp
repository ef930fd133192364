/*
 * Tests how an OptionModel is loaded from and saved to the settings file. firstStart spells out
 * the state without a file, and both factoryOptions and loading from a fresh folder must equal it.
 * Each LoadRow writes a file, applies its change to firstStart and compares the result with
 * loadOptions, covering the radio-button groups, coordinates, alignment, check boxes, the smiley
 * address and the character limit with its load notes. The SaveOptions tests pin the order of the
 * keys written, the keys left alone, a save and load round trip of several models, and the
 * WriteError message for a path that cannot be written.
 */
#include "settings/option_model.hpp"
#include "temp_settings.hpp"

#include <tarvolin/build_config.hpp>

#include <gtest/gtest.h>
#include <utf8.h>

#include <functional>

namespace tarvolin::settings {
namespace {

using convert::Alignment;
using convert::CoordinateDisplay;
using convert::FleetLayout;
using convert::MarkupFormat;
using convert::Shortening;
using convert::SideLabel;
using convert::SideMarker;
using test::readBytes;
using test::TempFolder;
using test::writeBytes;

// The window after a first start without a settings file, written out option by option.
OptionModel firstStart() {
    OptionModel model;
    convert::Options& o = model.conversion;
    o.shortening = Shortening::FirstTextLast;
    // Kabooom is the shortening text a first start shows.
    o.shorteningText = U"Kabooom";
    o.coordinates = CoordinateDisplay::Label;
    // Label coordinates come with smiley markers on both sides, number 3 for the attacker and 1
    // for the defender, with empty texts.
    o.attacker = SideLabel{SideMarker::Smiley, 3, U""};
    o.defender = SideLabel{SideMarker::Smiley, 1, U""};
    o.removeTechs = false;
    o.removeCounts = false;
    o.colour = false;
    o.quote = false;
    o.align = false;
    o.alignment = Alignment::Left;
    o.format = MarkupFormat::Bbcode;
    o.layout = FleetLayout::SideBySide;
    o.link = false;
    o.linkAddress = U"";
    model.autoUpdate = true;
    model.showOptions = false;
    return model;
}

TEST(OptionModelFactory, IsTheWindowAfterAFirstStart) {
    TempFolder folder;
    // The in-code factory values and a load from a folder without a settings file must give the
    // same first-start state.
    EXPECT_EQ(factoryOptions(), firstStart());
    EXPECT_EQ(loadOptions(IniFile(folder.settingsPath())), firstStart());
}

struct LoadRow {
    const char* name;
    std::string file;
    // A row states its outcome as a change to firstStart, so it names only the fields its file
    // changes; an empty lambda means the file leaves every option as on a first start.
    std::function<void(OptionModel&)> expectedChange; // applied to the first-start state
};

class LoadOptions : public testing::TestWithParam<LoadRow> {
  protected:
    TempFolder folder;
};

TEST_P(LoadOptions, RestoresLikeTheWindow) {
    writeBytes(folder.settingsPath(), GetParam().file);
    OptionModel expected = firstStart();
    GetParam().expectedChange(expected);
    // Because OptionModel is compared whole, a row also fails if its file changes any field the
    // lambda does not mention.
    EXPECT_EQ(loadOptions(IniFile(folder.settingsPath())), expected);
}

// Rows whose coordinates are not Label expect both sides to lose their marker.
void noSideMarkers(convert::Options& o) {
    o.attacker.marker = SideMarker::None;
    o.defender.marker = SideMarker::None;
}

// bbcode and Messenger choose the format: both 0 gives Rapitforum, Messenger 1 gives Messenger
// even without a bbcode key, and Discord 1 wins over both while Discord 0 leaves their choice.
// Section and key names match regardless of case, as the lower-case optionen and BBCODE row shows.
INSTANTIATE_TEST_SUITE_P(
    Format, LoadOptions,
    testing::Values(
        LoadRow{"BothZeroSelectsRapitforum", "[Optionen]\r\nbbcode=0\r\nMessenger=0\r\n",
                [](OptionModel& m) { m.conversion.format = MarkupFormat::Rapitforum; }},
        LoadRow{"BothOneSelectsMessenger", "[Optionen]\r\nbbcode=1\r\nMessenger=1\r\n",
                [](OptionModel& m) { m.conversion.format = MarkupFormat::Messenger; }},
        LoadRow{"MessengerWithBbcodeMissing", "[Optionen]\r\nMessenger=1\r\n",
                [](OptionModel& m) { m.conversion.format = MarkupFormat::Messenger; }},
        LoadRow{"LowerCaseSectionName", "[optionen]\r\nBBCODE=0\r\n",
                [](OptionModel& m) { m.conversion.format = MarkupFormat::Rapitforum; }},
        LoadRow{"DiscordWhateverTheOthersSay",
                "[Optionen]\r\nbbcode=1\r\nMessenger=1\r\nDiscord=1\r\n",
                [](OptionModel& m) { m.conversion.format = MarkupFormat::Discord; }},
        LoadRow{"DiscordZeroKeepsTheOthersChoice",
                "[Optionen]\r\nbbcode=0\r\nMessenger=0\r\nDiscord=0\r\n",
                [](OptionModel& m) { m.conversion.format = MarkupFormat::Rapitforum; }}),
    [](const auto& info) { return info.param.name; });

// Koords, Koordsxx, Koords() and Smilie act as one group: Koords with Smilie 0 gives Keep,
// Koordsxx gives Mask, and Smilie 1 gives Label even when an earlier key is 1; all four at 0 give
// None. Every choice other than Label drops both side markers. Stored smiley numbers load under
// Label, are clamped to the spin edit's range, and fall back to the first-start numbers when
// unparsable or empty.
INSTANTIATE_TEST_SUITE_P(
    Coordinates, LoadOptions,
    testing::Values(
        LoadRow{"KoordsAndSmilieBothOneSelectLabelThenNumbersLoad",
                "[Optionen]\r\nKoords=1\r\nSmilie=1\r\n[Smilie]\r\nAngreifer=5\r\n",
                [](OptionModel& m) { m.conversion.attacker.smiley = 5; }},
        LoadRow{"KoordsOnlyLeavesSidesWithoutMarker", "[Optionen]\r\nKoords=1\r\nSmilie=0\r\n",
                [](OptionModel& m) {
                    m.conversion.coordinates = CoordinateDisplay::Keep;
                    noSideMarkers(m.conversion);
                }},
        LoadRow{"MaskOnly", "[Optionen]\r\nKoords=0\r\nKoordsxx=1\r\nSmilie=0\r\n",
                [](OptionModel& m) {
                    m.conversion.coordinates = CoordinateDisplay::Mask;
                    noSideMarkers(m.conversion);
                }},
        LoadRow{"EmptyThenLabelSelectsLabel",
                "[Optionen]\r\nKoords=0\r\nKoords()=1\r\nSmilie=1\r\n", [](OptionModel&) {}},
        LoadRow{"AllFourZeroSelectsNothing",
                "[Optionen]\r\nKoords=0\r\nKoordsxx=0\r\nKoords()=0\r\nSmilie=0\r\n",
                [](OptionModel& m) {
                    m.conversion.coordinates = CoordinateDisplay::None;
                    noSideMarkers(m.conversion);
                }},
        LoadRow{"StoredNumbers",
                "[Smilie]\r\nAngreifer=12\r\nVerteidiger=7\r\nText1=Ich\r\nText2=Du\r\n",
                [](OptionModel& m) {
                    m.conversion.attacker.smiley = 12;
                    m.conversion.defender.smiley = 7;
                    m.conversion.attacker.text = U"Ich";
                    m.conversion.defender.text = U"Du";
                }},
        LoadRow{"NumbersClampedToTheSpinEditsRange",
                "[Smilie]\r\nAngreifer=99\r\nVerteidiger=0\r\n",
                [](OptionModel& m) {
                    // 99 is cut to the top of the range, 15, and 0 is raised to the bottom, 1.
                    m.conversion.attacker.smiley = 15;
                    m.conversion.defender.smiley = 1;
                }},
        LoadRow{"UnparsableNumbersGiveDefaults", "[Smilie]\r\nAngreifer=drei\r\nVerteidiger=\r\n",
                [](OptionModel&) {}}),
    [](const auto& info) { return info.param.name; });

// Ausrichtung is an index with 0 Left, 1 Center and 2 Right; numbers outside that range, such as 3
// or -1, leave no alignment selected, while text that is not a number keeps the first-start Left.
INSTANTIATE_TEST_SUITE_P(
    Alignment, LoadOptions,
    testing::Values(LoadRow{"TwoIsRight", "[Optionen]\r\nAusrichtung=2\r\n",
                            [](OptionModel& m) { m.conversion.alignment = Alignment::Right; }},
                    LoadRow{"OneIsCenter", "[Optionen]\r\nAusrichtung=1\r\n",
                            [](OptionModel& m) { m.conversion.alignment = Alignment::Center; }},
                    LoadRow{"OutOfRangeIsUnselected", "[Optionen]\r\nAusrichtung=3\r\n",
                            [](OptionModel& m) { m.conversion.alignment = Alignment::Unselected; }},
                    LoadRow{"MinusOneIsUnselected", "[Optionen]\r\nAusrichtung=-1\r\n",
                            [](OptionModel& m) { m.conversion.alignment = Alignment::Unselected; }},
                    LoadRow{"UnparsableIsLeft", "[Optionen]\r\nAusrichtung=rechts\r\n",
                            [](OptionModel&) {}}),
    [](const auto& info) { return info.param.name; });

// Within kurz and extremkurz, and within Nebeneinander, OldSchool and Untereinander, the last key
// set to 1 wins and all zero selects nothing. OldSchool=1 alone beats Nebeneinander, whose
// first-start value is 1, so missing keys count as their first-start values before the group is
// resolved.
INSTANTIATE_TEST_SUITE_P(
    Groups, LoadOptions,
    testing::Values(LoadRow{"ShorteningNoneSelected", "[Optionen]\r\nkurz=0\r\nextremkurz=0\r\n",
                            [](OptionModel& m) { m.conversion.shortening = Shortening::None; }},
                    LoadRow{"ShorteningLastCheckedWins", "[Optionen]\r\nkurz=1\r\nextremkurz=1\r\n",
                            [](OptionModel& m) { m.conversion.shortening = Shortening::Summary; }},
                    LoadRow{"LayoutNoneSelected",
                            "[Optionen]\r\nNebeneinander=0\r\nOldSchool=0\r\nUntereinander=0\r\n",
                            [](OptionModel& m) { m.conversion.layout = FleetLayout::None; }},
                    LoadRow{"OldSchoolAfterDefaultNebeneinander", "[Optionen]\r\nOldSchool=1\r\n",
                            [](OptionModel& m) { m.conversion.layout = FleetLayout::OldSchool; }},
                    LoadRow{"LayoutLastCheckedWins",
                            "[Optionen]\r\nNebeneinander=1\r\nUntereinander=1\r\n",
                            [](OptionModel& m) { m.conversion.layout = FleetLayout::List; }}),
    [](const auto& info) { return info.param.name; });

// An empty Text is taken as empty rather than replaced by Kabooom. Check boxes count as on for
// numbers such as 2 or 0x1, while words like yes or ja keep the first-start value.
INSTANTIATE_TEST_SUITE_P(
    Values, LoadOptions,
    testing::Values(LoadRow{"TextPresentButEmpty", "[Optionen]\r\nText=\r\n",
                            [](OptionModel& m) { m.conversion.shorteningText = U""; }},
                    LoadRow{"TechsYesIsTheDefault", "[Optionen]\r\nTechs=yes\r\n",
                            [](OptionModel&) {}},
                    LoadRow{"CheckBoxes",
                            "[Optionen]\r\nTechs=2\r\nSchiffszahl=0x1\r\nFormat=1\r\nQuote=1\r\n"
                            "Ausrichten=1\r\nSaveKB=1\r\nautoupdate=0\r\nShow=1\r\nBilanz=1\r\n",
                            [](OptionModel& m) {
                                m.conversion.removeTechs = true;
                                m.conversion.removeCounts = true;
                                m.conversion.colour = true;
                                m.conversion.quote = true;
                                m.conversion.align = true;
                                m.conversion.link = true;
                                m.autoUpdate = false;
                                m.showOptions = true;
                                m.conversion.balance = true;
                            }},
                    LoadRow{"BilanzReadLikeTheOtherCheckBoxes", "[Optionen]\r\nBilanz=ja\r\n",
                            [](OptionModel&) {}}),
    [](const auto& info) { return info.param.name; });

// SmileyURL is taken exactly as typed; an empty one leaves smileyAddress at its first-start value,
// which is also what a factory save writes as an empty SmileyURL.
INSTANTIATE_TEST_SUITE_P(SmileyAddress, LoadOptions,
                         testing::Values(LoadRow{"AsTyped",
                                                 "[Optionen]\r\nSmileyURL=http://clan.de/s\r\n",
                                                 [](OptionModel& m) {
                                                     m.conversion.smileyAddress =
                                                         U"http://clan.de/s";
                                                 }},
                                         LoadRow{"EmptyIsTheBuilds", "[Optionen]\r\nSmileyURL=\r\n",
                                                 [](OptionModel&) {}}),
                         [](const auto& info) { return info.param.name; });

// What loading logs for a stored "Zeichenlimit" it cannot take.
std::u32string limitNote(const std::u32string& stored) {
    // The stored text is quoted unchanged inside the note, so an empty value gives empty quotes.
    return U"Zeichenlimit „" + stored +
           U"“ aus den Einstellungen gilt nicht (mindestens 200 Zeichen, 0 für kein Limit): "
           U"kein Limit.";
}

// Zeichenlimit accepts 0 for no limit or any number from 200 up. Smaller positive numbers,
// negative numbers, words and empty values leave the limit at none and add exactly one load note
// naming the stored text.
INSTANTIATE_TEST_SUITE_P(
    CharacterLimit, LoadOptions,
    testing::Values(LoadRow{"Taken", "[Optionen]\r\nZeichenlimit=12000\r\n",
                            [](OptionModel& m) { m.conversion.characterLimit = 12000; }},
                    LoadRow{"TheSmallest", "[Optionen]\r\nZeichenlimit=200\r\n",
                            [](OptionModel& m) { m.conversion.characterLimit = 200; }},
                    LoadRow{"ZeroIsNone", "[Optionen]\r\nZeichenlimit=0\r\n", [](OptionModel&) {}},
                    LoadRow{"BelowTheSmallest", "[Optionen]\r\nZeichenlimit=199\r\n",
                            [](OptionModel& m) { m.loadNotes = {limitNote(U"199")}; }},
                    LoadRow{"One", "[Optionen]\r\nZeichenlimit=1\r\n",
                            [](OptionModel& m) { m.loadNotes = {limitNote(U"1")}; }},
                    LoadRow{"NotANumber", "[Optionen]\r\nZeichenlimit=viel\r\n",
                            [](OptionModel& m) { m.loadNotes = {limitNote(U"viel")}; }},
                    LoadRow{"Negative", "[Optionen]\r\nZeichenlimit=-5000\r\n",
                            [](OptionModel& m) { m.loadNotes = {limitNote(U"-5000")}; }},
                    LoadRow{"Empty", "[Optionen]\r\nZeichenlimit=\r\n",
                            [](OptionModel& m) { m.loadNotes = {limitNote(U"")}; }}),
    [](const auto& info) { return info.param.name; });

class SaveOptions : public testing::Test {
  protected:
    TempFolder folder;
    // file is declared after folder, so members are initialised in that order and the path exists
    // to build it from.
    IniFile file{folder.settingsPath()};
};

// Into a fresh file, saveOptions writes every Optionen key in this fixed order, without Show, and
// then the Smilie section.
TEST_F(SaveOptions, WritesTheKeysInTheirOrder) {
    saveOptions(file, factoryOptions());
    EXPECT_EQ(readBytes(folder.settingsPath()),
              "[Optionen]\r\nTechs=0\r\nSchiffszahl=0\r\nNebeneinander=1\r\nOldSchool=0\r\n"
              "Untereinander=0\r\nFormat=0\r\nQuote=0\r\nAusrichten=0\r\nkurz=1\r\n"
              "extremkurz=0\r\nbbcode=1\r\nMessenger=0\r\nSaveKB=0\r\nAusrichtung=0\r\n"
              "Text=Kabooom\r\nKoords=0\r\nKoordsxx=0\r\nKoords()=0\r\nSmilie=1\r\n"
              "autoupdate=1\r\nBilanz=0\r\nSmileyURL=\r\nDiscord=0\r\nZeichenlimit=0\r\n"
              "[Smilie]\r\nAngreifer=3\r\nVerteidiger=1\r\nText1=\r\nText2=\r\n");
}

// Show and the whole Farben section stay as they were: the saved keys go after Show, the Smilie
// section is appended after Farben, and the stored Show=1 still loads.
TEST_F(SaveOptions, LeavesShowAndColoursAlone) {
    const std::string farben = "[Farben]\r\nMond=#FF0000\r\n";
    writeBytes(folder.settingsPath(), "[Optionen]\r\nShow=1\r\n" + farben);
    saveOptions(file, factoryOptions());
    const std::string bytes = readBytes(folder.settingsPath());
    EXPECT_TRUE(bytes.starts_with("[Optionen]\r\nShow=1\r\nTechs=0\r\n")) << bytes;
    EXPECT_NE(bytes.find(farben + "[Smilie]\r\n"), std::string::npos) << bytes;
    EXPECT_TRUE(loadOptions(file).showOptions);
}

// saveShowOptions writes only the Show key, creating its section when needed.
TEST_F(SaveOptions, ShowIsWrittenByTheToggle) {
    saveShowOptions(file, true);
    EXPECT_EQ(readBytes(folder.settingsPath()), "[Optionen]\r\nShow=1\r\n");
}

// Models whose every option the file can restore: side markers are not stored (label mode
// gives both sides "Smilie"), nor is the link address.
std::vector<OptionModel> restorableModels() {
    OptionModel everythingOn = firstStart();
    convert::Options& on = everythingOn.conversion;
    on.shortening = Shortening::Summary;
    // A text mixing Windows-1252 and non-Windows-1252 characters checks both encodings on the way
    // back.
    on.shorteningText = U"Gauß und Łódź ✓";
    on.coordinates = CoordinateDisplay::Keep;
    on.attacker = SideLabel{SideMarker::None, 15, U"Jäger"};
    on.defender = SideLabel{SideMarker::None, 7, U"Verteidiger ✓"};
    // balance and smileyAddress are set as well, so the keys beyond the window's first-start ones
    // also take part in the round trip.
    on.removeTechs = on.removeCounts = on.colour = on.quote = on.align = on.link = on.balance =
        true;
    on.alignment = Alignment::Center;
    on.format = MarkupFormat::Rapitforum;
    on.layout = FleetLayout::OldSchool;
    on.smileyAddress = U"http://clan.example.net/smilies";
    everythingOn.autoUpdate = false;

    // Messenger, empty groups and no alignment check that every choice of nothing restores.
    OptionModel nothingSelected = firstStart();
    convert::Options& off = nothingSelected.conversion;
    off.shortening = Shortening::None;
    off.shorteningText = U"";
    off.coordinates = CoordinateDisplay::None;
    off.attacker.marker = off.defender.marker = SideMarker::None;
    off.alignment = Alignment::Unselected;
    off.format = MarkupFormat::Messenger;
    off.layout = FleetLayout::None;

    OptionModel maskAndList = firstStart();
    maskAndList.conversion.coordinates = CoordinateDisplay::Mask;
    maskAndList.conversion.attacker.marker = SideMarker::None;
    maskAndList.conversion.defender.marker = SideMarker::None;
    maskAndList.conversion.layout = FleetLayout::List;
    maskAndList.conversion.alignment = Alignment::Right;

    // Smiley number 9 must survive the round trip under Label coordinates.
    OptionModel emptyAndLabel = firstStart();
    emptyAndLabel.conversion.attacker.smiley = 9;
    emptyAndLabel.conversion.shortening = Shortening::FirstTextLast;
    // Discord with a limit of 15000 checks the Discord key and an accepted Zeichenlimit together.
    OptionModel discord = firstStart();
    discord.conversion.format = MarkupFormat::Discord;
    discord.conversion.characterLimit = 15000;
    // firstStart itself closes the list, so the factory state also makes the round trip.
    return {everythingOn, nothingSelected, maskAndList, emptyAndLabel, discord, firstStart()};
}

// Discord is stored in its own key with bbcode and Messenger both 0, which on their own load as
// Rapitforum.
TEST_F(SaveOptions, DiscordIsWrittenWithBbcodeAndMessengerZero) {
    OptionModel model = firstStart();
    model.conversion.format = MarkupFormat::Discord;
    saveOptions(file, model);
    const std::string bytes = readBytes(folder.settingsPath());
    EXPECT_NE(bytes.find("bbcode=0\r\nMessenger=0\r\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("SmileyURL=\r\nDiscord=1\r\n"), std::string::npos) << bytes;
}

// Every model is saved over the same file, so each save must also reset the keys the model before
// it set.
TEST_F(SaveOptions, SaveThenLoadRestoresEveryOption) {
    for (const OptionModel& model : restorableModels()) {
        saveOptions(file, model);
        EXPECT_EQ(loadOptions(file), model);
    }
}

// As with writeString, saving has no length cap while loading keeps only the first 2047
// characters.
TEST_F(SaveOptions, LongShorteningTextIsSavedWholeAndLoadedCut) {
    OptionModel model = factoryOptions();
    model.conversion.shorteningText = std::u32string(3000, U'K');
    saveOptions(file, model);
    EXPECT_NE(readBytes(folder.settingsPath()).find("Text=" + std::string(3000, 'K') + "\r\n"),
              std::string::npos);
    EXPECT_EQ(loadOptions(file).conversion.shorteningText, std::u32string(2047, U'K'));
}

TEST_F(SaveOptions, AFileThatCannotBeWrittenGivesTheUsersMessage) {
    // A plain file named datei stands where a folder is needed, so the write cannot create
    // tarvolin.ini beneath it.
    writeBytes(folder.path() / "datei", "");
    const auto path = folder.path() / "datei" / "tarvolin.ini";
    try {
        saveOptions(IniFile(path), factoryOptions());
        FAIL() << "no error";
    } catch (const WriteError& error) {
        EXPECT_EQ(error.what(), "In " + path.string() +
                                    " kann nicht geschrieben werden. Ein Teil des Pfades ist "
                                    "kein Ordner.");
    }
}

} // namespace
} // namespace tarvolin::settings
