/*
 * Tests what the main window shows and writes when it starts. The fixture writes settings as an
 * INI file with CRLF lines and names in Windows-1252. The window reads [Optionen], [Smilie] and
 * [Farben], chooses among radio buttons whose keys compete, and writes the bbcode default into
 * each absent colour slot while leaving present ones alone. Missing smiley bitmaps and an
 * unwritable settings path are reported through the fixture's errors list, and start-up goes on.
 * The automatic update check asks the fixture's update server only after the window is shown, and
 * it is skipped when switched off or when seeding failed.
 */
#include "window_fixture.hpp"

#include "common/text_codec.hpp"
#include "settings/colour_table.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <fstream>
#include <map>
#include <optional>

namespace tarvolin::app::test {
namespace {

using test::PrintTo;

// The file after a first start: the bbcode factory colours and nothing else.
std::string bbcodeColoursFile() {
    // Each slot becomes one Name=value line in colourSlots order; names and defaults are encoded
    // to Windows-1252, the file's encoding.
    std::string bytes = "[Farben]\r\n";
    for (const settings::ColourSlot& slot : settings::colourSlots) {
        bytes += *codec::encodeWindows1252(slot.name) + "=" +
                 *codec::encodeWindows1252(slot.bbcodeDefault) + "\r\n";
    }
    return bytes;
}

// The message expected when a smiley bitmap cannot be opened.
QString cannotOpen(const QString& path) {
    return QStringLiteral("Datei %1 kann nicht geöffnet werden. Die Datei oder ihr Ordner "
                          "existiert nicht.")
        .arg(path);
}

using StartUp = WindowTest;

TEST_F(StartUp, FirstStartWithoutAFileShowsTheFactoryWindow) {
    MainWindow& shown = openWindow();

    // A first start opens the narrow window at the fixed client height.
    EXPECT_EQ(shown.size(), QSize(MainWindow::narrowWidth, MainWindow::clientHeight));
    EXPECT_EQ(shown.windowTitle(), shown.baseCaption());
    // The caption starts with the program name and running version, then a separator followed by
    // more text.
    const QString captionStart = "Tarvolin " + versionText() + "  -  ";
    EXPECT_TRUE(shown.windowTitle().startsWith(captionStart));
    EXPECT_GT(shown.windowTitle().size(), captionStart.size());
    for (const char* unchecked :
         {ui::removeTechsCheckBox, ui::removeShipCountCheckBox, ui::colourizeCheckBox,
          ui::quoteTagsCheckBox, ui::alignCheckBox, ui::reportLinkCheckBox}) {
        EXPECT_FALSE(control<QAbstractButton>(unchecked)->isChecked()) << unchecked;
    }
    for (const char* checked :
         {ui::sideBySideRadio, ui::firstAndLastRoundRadio, ui::bbcodeRadio, ui::sideLabelsRadio,
          ui::attackerSmileyRadio, ui::defenderSmileyRadio, ui::autoUpdateCheckBox}) {
        EXPECT_TRUE(control<QAbstractButton>(checked)->isChecked()) << checked;
    }
    EXPECT_EQ(control<QComboBox>(ui::alignmentList)->currentText(), "left");
    EXPECT_EQ(control<QLineEdit>(ui::shorteningTextEdit)->text(), "Kabooom");
    EXPECT_EQ(control<QSpinBox>(ui::attackerSmileyNumber)->value(), 3);
    EXPECT_EQ(control<QSpinBox>(ui::defenderSmileyNumber)->value(), 1);
    EXPECT_EQ(control<QLineEdit>(ui::attackerTextEdit)->text(), "");
    EXPECT_EQ(control<QLineEdit>(ui::defenderTextEdit)->text(), "");
    EXPECT_EQ(control<QLineEdit>(ui::reportLinkEdit)->text(), "");
    EXPECT_EQ(control<QLabel>(ui::colourTextLabel)->text(), "Hex:");
    // No colour slot is chosen yet, so the choose button stays disabled.
    EXPECT_EQ(control<QComboBox>(ui::colourSlotList)->currentIndex(), -1);
    EXPECT_FALSE(control<QPushButton>(ui::chooseColourButton)->isEnabled()) << "no slot yet";
    EXPECT_FALSE(control<QPushButton>(ui::downloadPageButton)->isVisible());
    EXPECT_EQ(shown.focusWidget(), control<QWidget>(ui::reportMemo));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // Only the [Farben] seeding is written at a first start; no [Optionen] line appears.
    EXPECT_EQ(settingsBytes(), bbcodeColoursFile());
    EXPECT_TRUE(linesOfSection(settingsBytes(), "Optionen").isEmpty());
}

struct RestoreRow {
    std::string name;
    std::string settings;
    std::vector<const char*> selected;
    std::vector<const char*> unselected;
    QString colourLabel = QStringLiteral("Hex:");
    bool chooseEnabled = true;
};

class RestoreRadioGroups : public WindowTest, public testing::WithParamInterface<RestoreRow> {};

// A later checked key of a group overrides an earlier one, and a group whose keys are all zero can
// end with no radio selected.
TEST_P(RestoreRadioGroups, LastCheckedKeyOfAGroupWins) {
    writeSettings("[Optionen]\r\n" + GetParam().settings);
    openWindow();
    for (const char* name : GetParam().selected) {
        EXPECT_TRUE(control<QRadioButton>(name)->isChecked()) << name;
    }
    for (const char* name : GetParam().unselected) {
        EXPECT_FALSE(control<QRadioButton>(name)->isChecked()) << name;
    }
    EXPECT_EQ(control<QLabel>(ui::colourTextLabel)->text(), GetParam().colourLabel);
    // Picking a slot shows whether the format allows choosing a colour; the rapitforum and
    // Messenger rows expect the button to stay disabled.
    control<QComboBox>(ui::colourSlotList)->setCurrentIndex(0); // "Wählen" also waits for a slot
    EXPECT_EQ(control<QPushButton>(ui::chooseColourButton)->isEnabled(), GetParam().chooseEnabled);
}

// With bbcode=1 and Messenger=1, for example, Messenger wins, and adding Discord=1 makes Discord
// win; with both zero, rapitforum is chosen and the label reads Farbcode:.
INSTANTIATE_TEST_SUITE_P(
    Rows, RestoreRadioGroups,
    testing::Values(
        RestoreRow{"BbcodeAndMessengerBothZeroGiveRapitforum",
                   "bbcode=0\r\nMessenger=0\r\n",
                   {ui::rapitforumRadio},
                   {ui::bbcodeRadio, ui::messengerRadio},
                   QStringLiteral("Farbcode:"),
                   false},
        RestoreRow{"BbcodeAndMessengerBothOneGiveMessenger",
                   "bbcode=1\r\nMessenger=1\r\n",
                   {ui::messengerRadio},
                   {ui::bbcodeRadio, ui::rapitforumRadio},
                   QStringLiteral("Hex:"),
                   false},
        RestoreRow{"DiscordOneWinsOverBbcodeAndMessenger",
                   "bbcode=1\r\nMessenger=1\r\nDiscord=1\r\n",
                   {ui::discordRadio},
                   {ui::bbcodeRadio, ui::rapitforumRadio, ui::messengerRadio},
                   QStringLiteral("Hex:"),
                   true},
        RestoreRow{"DiscordZeroKeepsRapitforum",
                   "bbcode=0\r\nMessenger=0\r\nDiscord=0\r\n",
                   {ui::rapitforumRadio},
                   {ui::bbcodeRadio, ui::messengerRadio, ui::discordRadio},
                   QStringLiteral("Farbcode:"),
                   false},
        RestoreRow{"KoordsAndSmilieBothOneGiveTheImageMarkers",
                   "Koords=1\r\nSmilie=1\r\n",
                   {ui::sideLabelsRadio, ui::attackerSmileyRadio, ui::defenderSmileyRadio},
                   {ui::keepCoordinatesRadio, ui::attackerTextRadio, ui::defenderTextRadio}},
        RestoreRow{"AllFourCoordinateKeysZeroSelectNothing",
                   "Koords=0\r\nKoordsxx=0\r\nKoords()=0\r\nSmilie=0\r\n",
                   {},
                   {ui::keepCoordinatesRadio, ui::maskCoordinatesRadio, ui::emptyCoordinatesRadio,
                    ui::sideLabelsRadio, ui::attackerSmileyRadio, ui::attackerTextRadio,
                    ui::defenderSmileyRadio, ui::defenderTextRadio}},
        RestoreRow{"MaskedCoordinatesLeaveTheSidesWithoutMarker",
                   "Koords=0\r\nKoordsxx=1\r\nSmilie=0\r\n",
                   {ui::maskCoordinatesRadio},
                   {ui::keepCoordinatesRadio, ui::sideLabelsRadio, ui::attackerSmileyRadio,
                    ui::defenderSmileyRadio}},
        RestoreRow{"NoLayoutKeyCheckedSelectsNoLayout",
                   "Nebeneinander=0\r\n",
                   {},
                   {ui::sideBySideRadio, ui::oldSchoolRadio, ui::stackedRadio}},
        RestoreRow{"BothShorteningKeysOneGiveTheSummary",
                   "kurz=1\r\nextremkurz=1\r\n",
                   {ui::summaryRadio},
                   {ui::firstAndLastRoundRadio}}),
    [](const auto& info) { return info.param.name; });

struct AlignmentRow {
    std::string name;
    std::string value;
    int index;
};

class RestoreAlignment : public WindowTest, public testing::WithParamInterface<AlignmentRow> {};

// Ausrichtung is an index into the list: 3 and -1 select no entry, while the non-number rechts
// reads as 0, the left entry.
TEST_P(RestoreAlignment, SelectsTheStoredEntryOrNone) {
    writeSettings("[Optionen]\r\nAusrichtung=" + GetParam().value + "\r\n");
    openWindow();
    EXPECT_EQ(control<QComboBox>(ui::alignmentList)->currentIndex(), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Rows, RestoreAlignment,
                         testing::Values(AlignmentRow{"Center", "1", 1},
                                         AlignmentRow{"Right", "2", 2},
                                         AlignmentRow{"PastTheLastEntry", "3", -1},
                                         AlignmentRow{"Negative", "-1", -1},
                                         AlignmentRow{"NotANumberGivesLeft", "rechts", 0}),
                         [](const auto& info) { return info.param.name; });

TEST_F(StartUp, EmptyShorteningTextStaysEmpty) {
    // An empty stored value replaces the Kabooom default rather than falling back to it.
    writeSettings("[Optionen]\r\nText=\r\n");
    openWindow();
    EXPECT_EQ(control<QLineEdit>(ui::shorteningTextEdit)->text(), "");
}

TEST_F(StartUp, ShowKeyOpensTheWideWindow) {
    writeSettings("[Optionen]\r\nShow=1\r\n");
    EXPECT_EQ(openWindow().width(), MainWindow::wideWidth);
}

// A missing picture must not stop the loading: every option after it still arrives, so a
// later "Optionen speichern" cannot overwrite the stored values with design-time ones. All
// missing pictures are named in one message.
TEST_F(StartUp, MissingSmileyFolderIsReportedAndLoadingGoesOn) {
    // A smiley folder that does not exist makes both the defender's default smiley 1 and the
    // stored attacker smiley 5 fail, and both are named in one message.
    smileyFolder = folder.filePath(QStringLiteral("nowhere"));
    writeSettings("[Optionen]\r\nbbcode=0\r\nSchiffszahl=1\r\nText=Hallo\r\nShow=1\r\n"
                  "autoupdate=0\r\n[Smilie]\r\nAngreifer=5\r\n");
    MainWindow& shown = openWindow();

    const QDir smilies(smileyFolder);
    EXPECT_EQ(errors, QStringList{cannotOpen(smilies.filePath("1.bmp")) + "\n" +
                                  cannotOpen(smilies.filePath("5.bmp"))});
    EXPECT_TRUE(control<QCheckBox>(ui::removeShipCountCheckBox)->isChecked());
    EXPECT_FALSE(control<QCheckBox>(ui::autoUpdateCheckBox)->isChecked());
    EXPECT_EQ(control<QLineEdit>(ui::shorteningTextEdit)->text(), "Hallo");
    EXPECT_EQ(control<QSpinBox>(ui::attackerSmileyNumber)->value(), 5);
    EXPECT_EQ(control<QLabel>(ui::colourTextLabel)->text(), "Farbcode:");
    EXPECT_EQ(shown.width(), MainWindow::wideWidth);
    // Colour seeding still writes every slot despite the picture errors.
    EXPECT_EQ(linesOfSection(settingsBytes(), "Farben").size(), settings::colourSlots.size());
}

struct SeedingRow {
    std::string name;
    std::optional<std::string> settings;           // none: no settings file at all
    std::map<std::u32string, std::u32string> kept; // present slots and the value they keep
};

class ColourSeeding : public WindowTest, public testing::WithParamInterface<SeedingRow> {};

// Start-up gives each absent slot its bbcode colour and leaves every present value alone, an
// empty one included: the player may have emptied a slot on purpose.
TEST_P(ColourSeeding, WritesOnlyAbsentSlots) {
    // A row without settings starts with no file at all.
    if (GetParam().settings) {
        writeSettings(*GetParam().settings);
    }
    openWindow();
    // Reads the file back through IniFile; the marker default exposes any slot that was never
    // written.
    const settings::IniFile file(settingsPath());
    for (const settings::ColourSlot& slot : settings::colourSlots) {
        const auto kept = GetParam().kept.find(std::u32string(slot.name));
        const std::u32string expected =
            kept != GetParam().kept.end() ? kept->second : std::u32string(slot.bbcodeDefault);
        EXPECT_EQ(file.readString(settings::coloursSection, slot.name, U"(fehlt)"), expected)
            << codec::encodeUtf8(slot.name);
    }
    // When every slot was present, the file must keep its exact bytes, which shows that start-up
    // wrote nothing.
    if (GetParam().kept.size() == settings::colourSlots.size()) {
        EXPECT_EQ(settingsBytes(), *GetParam().settings) << "nothing absent, nothing written";
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Every slot present with its rapitforum name, "S.Jäger" emptied when asked.
SeedingRow allPresent(std::string name, bool sJaegerEmpty) {
    // Rapitforum defaults, not bbcode ones, make kept values distinguishable from seeded ones.
    SeedingRow row{std::move(name), "[Optionen]\r\nbbcode=0\r\n[Farben]\r\n", {}};
    for (const settings::ColourSlot& slot : settings::colourSlots) {
        const std::u32string value =
            sJaegerEmpty && slot.name == U"S.Jäger" ? U"" : std::u32string(slot.rapitforumDefault);
        *row.settings +=
            *codec::encodeWindows1252(slot.name) + "=" + *codec::encodeWindows1252(value) + "\r\n";
        row.kept[std::u32string(slot.name)] = value;
    }
    return row;
}

// The last row writes its file bytes directly, so the slot name appears in the file's own
// encoding.
INSTANTIATE_TEST_SUITE_P(
    Rows, ColourSeeding,
    testing::Values(SeedingRow{"NoFileGetsEverySlot", std::nullopt, {}},
                    allPresent("AllPresentNothingWritten", false),
                    allPresent("SJaegerEmptiedOnPurposeStaysEmpty", true),
                    SeedingRow{
                        "SomeAbsentAreAddedPresentOnesStay",
                        "[Optionen]\r\nbbcode=0\r\n[Farben]\r\nKreuzer=orange\r\nS.J\xE4ger=\r\n",
                        {{U"Kreuzer", U"orange"}, {U"S.Jäger", U""}}}),
    [](const auto& info) { return info.param.name; });

// A folder path that runs through a regular file cannot hold the settings file, for root too.
TEST_F(StartUp, FailedColourSeedingIsReportedAndTheWindowOpens) {
    // A regular file named datei in the path makes creating the settings file fail, even with root
    // rights.
    std::ofstream(folder.filePath("datei").toStdString()) << "kein Ordner";
    settingsFile = folder.filePath("datei/tarvolin.ini").toStdString();
    MainWindow& shown = openWindow();
    // Lets queued events run, so a deferred update check would already have sent its request.
    processEvents();

    const QString message =
        QStringLiteral("In %1 kann nicht geschrieben werden. Ein Teil des Pfades ist kein Ordner.")
            .arg(QString::fromStdString(settingsFile.string()));
    EXPECT_EQ(errors, QStringList{message});
    EXPECT_TRUE(shown.isVisible());
    EXPECT_EQ(control<QLineEdit>(ui::shorteningTextEdit)->text(), "Kabooom");
    EXPECT_EQ(updateServer.requestCount(), 0) << "the seeding failed, so no automatic check";

    // Saving the options tries the same path again and adds the same message a second time.
    click(ui::saveOptionsButton);
    EXPECT_EQ(errors, QStringList({message, message}));
}

TEST_F(StartUp, AutomaticUpdateCheckRunsOnceTheWindowIsShown) {
    openWindow();
    auto* results = control<QPlainTextEdit>(ui::updateLog);
    // Right after opening, the log is still empty, because the check starts only after the window
    // is shown.
    EXPECT_EQ(results->toPlainText(), "") << "the check must not hold up the window's creation";
    // Waits for two log lines: the search notice and the result.
    ASSERT_TRUE(waitFor([&] { return results->blockCount() == 2; }));
    const QStringList lines = results->toPlainText().split('\n');
    EXPECT_TRUE(lines[0].endsWith(": Suche Updateinformationen")) << lines[0].toStdString();
    // The result line ends with the running program's code.
    EXPECT_TRUE(lines[1].endsWith(
        ": Kein Update verfügbar! (Code: " + QString::number(runningCode()) + ")"))
        << lines[1].toStdString();
    EXPECT_EQ(updateServer.requestCount(), 1);
}

TEST_F(StartUp, NoAutomaticCheckWhenSwitchedOff) {
    writeSettings("[Optionen]\r\nautoupdate=0\r\n");
    openWindow();
    // Processes events for a while, so a check that started by mistake would have had time to
    // reach the server.
    processEvents(200);
    EXPECT_EQ(updateServer.requestCount(), 0);
    EXPECT_EQ(control<QPlainTextEdit>(ui::updateLog)->toPlainText(), "");
}

} // namespace
} // namespace tarvolin::app::test
