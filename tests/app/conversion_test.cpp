/*
 * Drives the main window's convert button and checks the memo, clipboard, log, title and status
 * line against what the conversion engine itself produces for the same report, options and colour
 * file. engineAnswer builds that reference straight from the engine, so these tests check how the
 * window wires its controls to the engine rather than the engine's own output. Convert adds
 * pasting through the clipboard and typing into line edits. Parameter rows each change one control
 * and name the option fields it must set, while blank memo texts, a folder in place of the
 * settings file and a leading empty line cover the refusal and logging paths.
 */
#include "window_fixture.hpp"

#include "app/memo_text.hpp"
#include "convert/conversion.hpp"
#include "settings/ini_colour_source.hpp"
#include "settings/option_model.hpp"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>

#include <functional>

namespace tarvolin::app::test {
namespace {

using test::PrintTo;

using convert::Options;

// Read once and shared by every test in this file.
const QString report = fixtureReport("multi_round_tabs_attacker_wins_defences.txt");

// The post the engine makes of the report with these options and the file's colours, with
// the "\n" line ends the memo and the clipboard hold.
QString engineAnswer(const QString& input, const Options& options,
                     const std::filesystem::path& settings) {
    // Colours come from the same settings file the window reads, so a coloured run on both sides
    // uses the same colours.
    const settings::IniColourSource colours{settings::IniFile(settings)};
    // The report is turned into engine text, and then each "\n" becomes "\r\n", so the engine
    // always gets CRLF line ends; e.g. U"a\nb" becomes U"a\r\nb".
    std::u32string text = toEngineText(input);
    std::u32string withCrLf;
    for (char32_t c : text) {
        withCrLf += c == U'\n' ? std::u32string(U"\r\n") : std::u32string(1, c);
    }
    return withNewlines(convert::convertReport(withCrLf, options, colours).post);
}

class Convert : public WindowTest {
  protected:
    // Goes through the clipboard and the paste button instead of setting the memo directly, so the
    // window's paste path and its log line are part of each run.
    void pasteReport(const QString& text) {
        putOnClipboard(text);
        click(ui::pasteButton);
    }
    // Selecting everything first makes the typed text replace what the edit held, and key clicks
    // make the edit react as it does to a user's typing.
    void typeInto(const QString& name, const QString& text) {
        auto* edit = control<QLineEdit>(name);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
};

TEST_F(Convert, PutsThePostIntoTheMemoAndOnTheClipboard) {
    MainWindow& shown = openWindow();
    pasteReport(report);

    // No option was touched, so the reference below uses the options as stored in the settings
    // file.
    click(ui::convertButton);

    const QString expected =
        engineAnswer(report, settings::loadOptions(settings::IniFile(settingsPath())).conversion,
                     settingsPath());
    EXPECT_EQ(clipboardText(), expected);
    EXPECT_EQ(memo()->toPlainText(), expected);
    // The post must carry the program's credit line with the current version.
    EXPECT_TRUE(expected.contains("Bearbeitet mit Tarvolin " + versionText()))
        << expected.toStdString();
    // No '\r' of the engine's CRLF input may survive into the memo or the clipboard.
    EXPECT_FALSE(expected.contains('\r'));
    EXPECT_EQ(shown.windowTitle(), shown.baseCaption() + " - KB identifiziert");
    EXPECT_EQ(control<QAbstractButton>(ui::convertButton)->text(), "&Bearbeiten && Kopieren");
    // mid(2) leaves out the first two entries, the first of which is the paste's log line, and
    // compares the rest in order.
    EXPECT_EQ(shown.logLines().mid(2),
              QStringList({"1.Runde erkannt und extrahiert...",
                           ">1 Runde: Ende erkannt + extrahiert", "Koords entfernt",
                           "Strukturdaten entfernt", "In die Zwischenablage kopiert"}));
    // The report has more than one round, so both round buffers must be filled.
    EXPECT_FALSE(shown.firstRoundBuffer().isEmpty());
    EXPECT_FALSE(shown.lastRoundBuffer().isEmpty());
}

TEST_F(Convert, TheStatusLineSaysTheCopyIsDone) {
    MainWindow& shown = openWindow();
    pasteReport(report);
    click(ui::convertButton);
    EXPECT_EQ(shown.logLines().last(), "In die Zwischenablage kopiert");
    EXPECT_EQ(statusLine(), "In die Zwischenablage kopiert");
}

// Parameterised over memo texts that hold no report at all.
class BlankMemo : public Convert, public testing::WithParamInterface<QString> {};

TEST_P(BlankMemo, ConvertsNothingAndLeavesTheClipboard) {
    MainWindow& shown = openWindow();
    // Set directly, so no paste line reaches the log and the log below holds only the refusal.
    memo()->setPlainText(GetParam());
    putOnClipboard("was vorher in der Zwischenablage stand");

    click(ui::convertButton);

    // A refused run leaves the clipboard exactly as it was.
    EXPECT_EQ(clipboardText(), "was vorher in der Zwischenablage stand");
    // The memo's plain text shows a no-break space as a blank.
    EXPECT_EQ(memo()->toPlainText(), QString(GetParam()).replace(QChar(0xA0), ' '));
    EXPECT_EQ(shown.windowTitle(), shown.baseCaption() + " - Kein KB!");
    EXPECT_EQ(shown.logLines(), QStringList{"KB nicht identifiziert!"});
    EXPECT_EQ(statusLine(), "KB nicht identifiziert!");
}

// An empty text, only blanks, tabs and line ends, and a no-break space, which must count as blank
// too.
INSTANTIATE_TEST_SUITE_P(Texts, BlankMemo,
                         testing::Values(QString(), QString(" \n\t\n"),
                                         QStringLiteral("\u00a0 \n")));

// A folder where the settings file belongs: a coloured post cannot get its colours, and the
// player is told instead of getting a post without them.
TEST_F(Convert, UnreadableColoursAreReportedAndNothingIsConverted) {
    MainWindow& shown = openWindow();
    // Colouring is switched on so that this run needs the colours from the settings file.
    click(ui::colourizeCheckBox);
    pasteReport(report);
    // The settings file is replaced by a folder of the same name, so reading the colours fails.
    std::filesystem::remove(settingsPath());
    std::filesystem::create_directory(settingsPath());
    putOnClipboard("was vorher in der Zwischenablage stand");

    click(ui::convertButton);

    // The message names the cause and ends with the settings path in parentheses.
    const QString expected = "Farben nicht lesbar: Das ist ein Ordner, keine Datei. (" +
                             QString::fromStdString(settingsPath().string()) + ")";
    EXPECT_EQ(shown.logLines().last(), expected);
    EXPECT_EQ(statusLineInFull(), expected);
    // The pasted report stays in the memo untouched.
    EXPECT_EQ(memo()->toPlainText(), report);
    EXPECT_EQ(clipboardText(), "was vorher in der Zwischenablage stand");

    // Colouring off again with the folder still in place: the run must now succeed, so only
    // colouring depends on the file.
    click(ui::colourizeCheckBox);
    click(ui::convertButton);
    EXPECT_TRUE(clipboardText().contains("Bearbeitet mit Tarvolin")) << "without colours it works";
}

TEST_F(Convert, LeadingEmptyLineIsDroppedAndLogged) {
    MainWindow& shown = openWindow();
    // The empty line is set directly rather than pasted, so the drop message is the first log
    // entry.
    memo()->setPlainText("\n" + report);
    click(ui::convertButton);
    EXPECT_EQ(shown.logLines().first(), "Leerzeile am Anfang... gelöscht!");
}

TEST_F(Convert, LogLinesOfEveryRunAccumulate) {
    MainWindow& shown = openWindow();
    pasteReport(report);
    click(ui::convertButton);
    const qsizetype afterFirstRun = shown.logLines().size();
    // A second run must add to the log, not replace it.
    click(ui::convertButton);
    EXPECT_GT(shown.logLines().size(), afterFirstRun);
    // The paste's entry from before the first run is still first, so the log is never cleared
    // between runs.
    EXPECT_EQ(shown.logLines().first(), "Einfügen aus Zwischenablage");
}

// Each row changes one option the way a user does and says which field of the engine's
// options that must change; the post must be the engine's post for exactly those options.
class ConvertWithOption;

// "SaveKB-Link:" is not stored with its address, so after a restart it is checked with an
// empty edit: that writes no link line at all.
TEST_F(Convert, CheckedLinkWithoutAnAddressWritesNoLinkLine) {
    // The link option starts checked from the file, while its address edit starts empty.
    writeSettings("[Optionen]\r\nSaveKB=1\r\nautoupdate=0\r\n");
    openWindow();
    pasteReport(report);
    // Both an empty and a blanks-only address must leave the link line out.
    for (const char* address : {"", "   "}) {
        typeInto(ui::reportLinkEdit, address);
        click(ui::convertButton);
        EXPECT_FALSE(clipboardText().contains("SaveKB-Link")) << address;
        // Converting put the post into the memo, so the report is pasted again before the next
        // address is tried.
        pasteReport(report);
    }
}

// name gives the test's name; change acts on the window, and expect applies the same change to a
// copy of the engine's options.
struct OptionRow {
    std::string name;
    std::function<void(ConvertWithOption&)> change;
    std::function<void(Options&)> expect;
};

// The using declarations make click and typeInto public, since the row lambdas are not members and
// call them from outside.
class ConvertWithOption : public Convert, public testing::WithParamInterface<OptionRow> {
  public:
    using Convert::click;
    using Convert::typeInto;
    // One Up key press raises the spin box by one step, as a user's key would.
    void pressUp(const QString& name) { QTest::keyClick(control<QSpinBox>(name), Qt::Key_Up); }
    void chooseEntry(const QString& name, int index) {
        control<QComboBox>(name)->setCurrentIndex(index);
    }
};

TEST_P(ConvertWithOption, ReadsTheControlIntoTheEngineOptions) {
    openWindow();
    // Loaded from the same file the window reads at start, so it matches what the window shows
    // before the row acts.
    Options options = settings::loadOptions(settings::IniFile(settingsPath())).conversion;
    pasteReport(report);
    const Options factory = options;
    GetParam().change(*this);
    GetParam().expect(options);
    // Guards against a row whose expect leaves the options as they were, which would make the
    // comparison below prove nothing.
    ASSERT_NE(options, factory) << "the row must change an option";

    click(ui::convertButton);

    // The window's post must equal the engine's post for exactly the changed options.
    EXPECT_EQ(clipboardText(), engineAnswer(report, options, settingsPath()));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ConvertWithOption,
    testing::Values(
        OptionRow{"TechsEntfernen", [](ConvertWithOption& t) { t.click(ui::removeTechsCheckBox); },
                  [](Options& o) { o.removeTechs = true; }},
        OptionRow{"SchiffszahlEntfernen",
                  [](ConvertWithOption& t) { t.click(ui::removeShipCountCheckBox); },
                  [](Options& o) { o.removeCounts = true; }},
        OptionRow{"KBEinfaerben", [](ConvertWithOption& t) { t.click(ui::colourizeCheckBox); },
                  [](Options& o) { o.colour = true; }},
        OptionRow{"KBInQuoteTags", [](ConvertWithOption& t) { t.click(ui::quoteTagsCheckBox); },
                  [](Options& o) { o.quote = true; }},
        OptionRow{"AusrichtenCenter",
                  [](ConvertWithOption& t) {
                      // Alignment only takes effect with the box checked; entry 1 of the list must
                      // map to Center.
                      t.click(ui::alignCheckBox);
                      t.chooseEntry(ui::alignmentList, 1);
                  },
                  [](Options& o) {
                      o.align = true;
                      o.alignment = convert::Alignment::Center;
                  }},
        OptionRow{"Zusammenfassung", [](ConvertWithOption& t) { t.click(ui::summaryRadio); },
                  [](Options& o) { o.shortening = convert::Shortening::Summary; }},
        OptionRow{"ShorteningText",
                  [](ConvertWithOption& t) { t.typeInto(ui::shorteningTextEdit, "Bumm"); },
                  [](Options& o) { o.shorteningText = U"Bumm"; }},
        OptionRow{"Rapitforum", [](ConvertWithOption& t) { t.click(ui::rapitforumRadio); },
                  [](Options& o) { o.format = convert::MarkupFormat::Rapitforum; }},
        OptionRow{"Messenger", [](ConvertWithOption& t) { t.click(ui::messengerRadio); },
                  [](Options& o) { o.format = convert::MarkupFormat::Messenger; }},
        OptionRow{"KeepCoordinates",
                  [](ConvertWithOption& t) { t.click(ui::keepCoordinatesRadio); },
                  [](Options& o) { o.coordinates = convert::CoordinateDisplay::Keep; }},
        OptionRow{"MaskCoordinates",
                  [](ConvertWithOption& t) { t.click(ui::maskCoordinatesRadio); },
                  [](Options& o) { o.coordinates = convert::CoordinateDisplay::Mask; }},
        OptionRow{"EmptyCoordinates",
                  [](ConvertWithOption& t) { t.click(ui::emptyCoordinatesRadio); },
                  [](Options& o) { o.coordinates = convert::CoordinateDisplay::Empty; }},
        OptionRow{"AttackerText",
                  [](ConvertWithOption& t) {
                      t.click(ui::attackerTextRadio);
                      t.typeInto(ui::attackerTextEdit, "Ich");
                  },
                  [](Options& o) {
                      o.attacker.marker = convert::SideMarker::Text;
                      o.attacker.text = U"Ich";
                  }},
        OptionRow{"DefenderText",
                  [](ConvertWithOption& t) {
                      t.click(ui::defenderTextRadio);
                      t.typeInto(ui::defenderTextEdit, "Du");
                  },
                  [](Options& o) {
                      o.defender.marker = convert::SideMarker::Text;
                      o.defender.text = U"Du";
                  }},
        OptionRow{"SmileyNumbers",
                  [](ConvertWithOption& t) {
                      // One Up press each must land on these values, so they depend on the
                      // starting values the settings file holds.
                      t.pressUp(ui::attackerSmileyNumber);
                      t.pressUp(ui::defenderSmileyNumber);
                  },
                  [](Options& o) {
                      o.attacker.smiley = 4;
                      o.defender.smiley = 2;
                  }},
        OptionRow{"OldSchool", [](ConvertWithOption& t) { t.click(ui::oldSchoolRadio); },
                  [](Options& o) { o.layout = convert::FleetLayout::OldSchool; }},
        OptionRow{"Untereinander", [](ConvertWithOption& t) { t.click(ui::stackedRadio); },
                  [](Options& o) { o.layout = convert::FleetLayout::List; }},
        OptionRow{"SaveKBLink",
                  [](ConvertWithOption& t) {
                      // The box and the address are both needed for a link line; the address is
                      // taken as typed.
                      t.click(ui::reportLinkCheckBox);
                      t.typeInto(ui::reportLinkEdit, "http://kb.example/1");
                  },
                  [](Options& o) {
                      o.link = true;
                      o.linkAddress = U"http://kb.example/1";
                  }},
        OptionRow{"SmileyAddress",
                  [](ConvertWithOption& t) {
                      t.typeInto(ui::smileyAddressEdit, "http://clan.example/s");
                  },
                  [](Options& o) { o.smileyAddress = U"http://clan.example/s"; }}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tarvolin::app::test
