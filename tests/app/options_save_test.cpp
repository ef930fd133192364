/*
 * Checks that saved options come back after a restart and that the settings file holds the
 * expected keys. storedOptionStates reads every kept option the user can see into one map keyed by
 * object name, so two whole states compare with a single ==. The parameterised SaveOptions rows
 * change options through the window, save, restart and compare. The SaveOptionsFile tests read the
 * written sections with linesOfSection, and the last one places the settings file under a plain
 * file so that writing fails.
 */
#include "window_fixture.hpp"

#include <tarvolin/build_config.hpp>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <fstream>
#include <functional>
#include <map>

namespace tarvolin::app::test {
namespace {

using test::PrintTo;

// The side marker choices are not kept in the file: restoring the coordinate choice decides them.
const QStringList unstoredButtons = {ui::attackerSmileyRadio, ui::attackerTextRadio,
                                     ui::defenderSmileyRadio, ui::defenderTextRadio};

// What the user sees of every option the settings file keeps, by control.
std::map<QString, QString> storedOptionStates(const MainWindow& window) {
    std::map<QString, QString> states;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        // Checkable buttons are recorded by object name as "checked" or "unchecked"; the side
        // marker radios are left out because they are not stored.
        if (button->isCheckable() && !unstoredButtons.contains(button->objectName())) {
            states[button->objectName()] = button->isChecked() ? "checked" : "unchecked";
        }
    }
    for (const char* edit : {ui::shorteningTextEdit, ui::attackerTextEdit, ui::defenderTextEdit,
                             ui::smileyAddressEdit}) {
        states[edit] = window.findChild<QLineEdit*>(edit)->text();
    }
    for (const char* spin : {ui::attackerSmileyNumber, ui::defenderSmileyNumber}) {
        states[spin] = QString::number(window.findChild<QSpinBox*>(spin)->value());
    }
    states[ui::alignmentList] = window.findChild<QComboBox*>(ui::alignmentList)->currentText();
    // The width stands for whether the options panel is shown, because toggling the panel changes
    // the window's width.
    states["width"] = QString::number(window.width());
    return states;
}

// Declared ahead because ChangeRow's function takes a SaveOptions& before the class is defined.
class SaveOptions;

struct ChangeRow {
    std::string name;
    std::function<void(SaveOptions&)> change;
};

class SaveOptions : public WindowTest, public testing::WithParamInterface<ChangeRow> {
  public:
    using WindowTest::click;
    void type(const QString& name, const QString& text) {
        // Selecting all first makes the typed text replace the field's contents instead of being
        // added to them.
        control<QLineEdit>(name)->selectAll();
        QTest::keyClicks(control<QLineEdit>(name), text);
    }
    void pressUp(const QString& name, int times) {
        for (int i = 0; i < times; ++i) {
            QTest::keyClick(control<QSpinBox>(name), Qt::Key_Up);
        }
    }
    void chooseAlignment(int index) {
        // Sets the index directly, without opening the list.
        control<QComboBox>(ui::alignmentList)->setCurrentIndex(index);
    }
};

TEST_P(SaveOptions, RestartRestoresEveryOption) {
    openWindow();
    // The state right after opening, taken before the row's change.
    const auto factory = storedOptionStates(*window);
    GetParam().change(*this);
    const auto saved = storedOptionStates(*window);
    // A row whose change leaves the visible state as it was would prove nothing, so the test stops
    // there.
    ASSERT_NE(saved, factory);

    click(ui::saveOptionsButton);
    // restart() reopens the window, which then reads the file written by the save click.
    restart();

    EXPECT_EQ(storedOptionStates(*window), saved);
    EXPECT_TRUE(errors.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SaveOptions,
    testing::Values(ChangeRow{"RapitforumAndEveryCheckBox",
                              [](SaveOptions& t) {
                                  // Each click flips a check box from its starting state.
                                  for (const char* box :
                                       {ui::removeTechsCheckBox, ui::removeShipCountCheckBox,
                                        ui::colourizeCheckBox, ui::quoteTagsCheckBox,
                                        ui::alignCheckBox, ui::reportLinkCheckBox,
                                        ui::autoUpdateCheckBox, ui::balanceCheckBox}) {
                                      t.click(box);
                                  }
                                  t.chooseAlignment(1);
                                  t.click(ui::rapitforumRadio);
                                  t.click(ui::summaryRadio);
                                  t.click(ui::maskCoordinatesRadio);
                                  t.click(ui::oldSchoolRadio);
                                  t.type(ui::shorteningTextEdit, "Bumm");
                                  t.type(ui::attackerTextEdit, "Ich");
                                  t.type(ui::defenderTextEdit, "Du");
                                  t.type(ui::smileyAddressEdit, "http://clan.example/s");
                                  t.pressUp(ui::attackerSmileyNumber, 4);
                                  t.pressUp(ui::defenderSmileyNumber, 6);
                                  // Hiding the panel changes the width, so this row also checks
                                  // that the panel's state is kept.
                                  t.click(ui::optionsToggle);
                              }},
                    ChangeRow{"MessengerKeptCoordinatesListLayoutRight",
                              [](SaveOptions& t) {
                                  t.click(ui::messengerRadio);
                                  t.click(ui::keepCoordinatesRadio);
                                  t.click(ui::stackedRadio);
                                  t.chooseAlignment(2);
                                  t.type(ui::shorteningTextEdit, "");
                              }},
                    ChangeRow{"DiscordColoured",
                              [](SaveOptions& t) {
                                  t.click(ui::discordRadio);
                                  t.click(ui::colourizeCheckBox);
                              }},
                    ChangeRow{"ImageMarkersAfterEmptyCoordinates",
                              [](SaveOptions& t) {
                                  t.click(ui::emptyCoordinatesRadio);
                                  t.click(ui::sideLabelsRadio);
                                  // Fourteen Ups from 1 reach 15, the highest number.
                                  t.pressUp(ui::defenderSmileyNumber, 14);
                              }}),
    [](const auto& info) { return info.param.name; });

using SaveOptionsFile = WindowTest;

TEST_F(SaveOptionsFile, WritesTheOptionKeysInTheirOrder) {
    openWindow();
    click(ui::saveOptionsButton);
    // The expected lines give each key's order in the file and the value a fresh window saves; a
    // key moved to another place fails the test.
    EXPECT_EQ(
        linesOfSection(settingsBytes(), "Optionen"),
        QStringList({"Techs=0",         "Schiffszahl=0", "Nebeneinander=1", "OldSchool=0",
                     "Untereinander=0", "Format=0",      "Quote=0",         "Ausrichten=0",
                     "kurz=1",          "extremkurz=0",  "bbcode=1",        "Messenger=0",
                     "SaveKB=0",        "Ausrichtung=0", "Text=Kabooom",    "Koords=0",
                     "Koordsxx=0",      "Koords()=0",    "Smilie=1",        "autoupdate=1",
                     "Bilanz=0",        "SmileyURL=",    "Discord=0",       "Zeichenlimit=0"}));
    EXPECT_EQ(linesOfSection(settingsBytes(), "Smilie"),
              QStringList({"Angreifer=3", "Verteidiger=1", "Text1=", "Text2="}));
}

// An emptied "Smiley-Adresse:" is saved empty and comes back empty, showing the build's
// address as its placeholder, so a later build's address applies.
TEST_F(SaveOptionsFile, EmptySmileyAddressIsTheBuilds) {
    openWindow();
    control<QLineEdit>(ui::smileyAddressEdit)->setText(QStringLiteral("https://clan.example/s"));
    click(ui::saveOptionsButton);
    control<QLineEdit>(ui::smileyAddressEdit)->clear();
    // Saved once with an address and then again emptied, so the empty value must replace a stored
    // one rather than simply never being written.
    click(ui::saveOptionsButton);
    EXPECT_TRUE(linesOfSection(settingsBytes(), "Optionen").contains("SmileyURL="));
    restart();
    // The field comes back empty, and the build's address is shown only as the placeholder.
    EXPECT_EQ(control<QLineEdit>(ui::smileyAddressEdit)->text(), QString());
    EXPECT_EQ(control<QLineEdit>(ui::smileyAddressEdit)->placeholderText(),
              QString::fromStdU32String(build::smileyBaseUrl));
}

// No stored value may change behind the user's back: saving writes what the window shows.
TEST_F(SaveOptionsFile, SavingUnchangedOptionsKeepsTheStoredValues) {
    // Values differ from the fresh-window defaults the file-order test shows, so a save that wrote
    // defaults would fail.
    writeSettings("[Optionen]\r\nSchiffszahl=1\r\nText=Hallo\r\nautoupdate=0\r\nbbcode=0\r\n"
                  "[Smilie]\r\nVerteidiger=7\r\n");
    openWindow();
    click(ui::saveOptionsButton);
    const QStringList options = linesOfSection(settingsBytes(), "Optionen");
    for (const char* line :
         {"Schiffszahl=1", "Text=Hallo", "autoupdate=0", "bbcode=0", "Messenger=0"}) {
        EXPECT_TRUE(options.contains(line)) << line;
    }
    EXPECT_TRUE(linesOfSection(settingsBytes(), "Smilie").contains("Verteidiger=7"));
}

TEST_F(SaveOptionsFile, FailedWritesAreReportedAndTheWindowGoesOn) {
    // A plain file named "datei" makes "datei/tarvolin.ini" a path through something that is not a
    // folder.
    std::ofstream(folder.filePath("datei").toStdString()) << "kein Ordner";
    settingsFile = folder.filePath("datei/tarvolin.ini").toStdString();
    MainWindow& shown = openWindow();
    const QString message =
        QStringLiteral("In %1 kann nicht geschrieben werden. Ein Teil des Pfades ist kein Ordner.")
            .arg(QString::fromStdString(settingsFile.string()));
    // Anything reported while opening is cleared, so only the messages from the two clicks are
    // counted.
    errors.clear();

    click(ui::saveOptionsButton);
    click(ui::optionsToggle);

    // One identical message for the save and one for the toggle, since the toggle click also
    // writes to the file.
    EXPECT_EQ(errors, QStringList({message, message}));
    // The width after the toggle whose write failed is still wideWidth.
    EXPECT_EQ(shown.width(), MainWindow::wideWidth);
}

} // namespace
} // namespace tarvolin::app::test
