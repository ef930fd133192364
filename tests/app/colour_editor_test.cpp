/*
 * Drives the window's colour editor as a player does: picking a slot from the chooser with the
 * mouse, typing into the colour edit, clicking the format radios and the choose, store and
 * standard-colours buttons. Each case then checks the edit, the two previews (a word on a light
 * and on a dark panel), the settings file, the log and what the colour and question dialogs were
 * asked. Most cases are table-driven suites whose row name becomes the test name. Slots go by
 * index, taken to be the same in settings::colourSlots, in the chooser and among the [Farben]
 * lines.
 */
#include "window_fixture.hpp"

#include "common/text_codec.hpp"
#include "settings/colour_table.hpp"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <optional>

namespace tarvolin::app::test {
namespace {

using test::PrintTo;

// Both constants are sentinels for expectPreviews, so no row may expect a preview that really is
// transparent or dark magenta.
const QColor untouched = Qt::transparent; // marks "previews keep what they showed"
const QColor plain = Qt::darkMagenta;     // marks "previews as at start": no colour shown

// The index of a slot in the chooser.
int slotIndex(const QString& name) {
    // Compares each slot's name after conversion to a QString; a name that matches none gives -1.
    for (std::size_t i = 0; i < settings::colourSlots.size(); ++i) {
        if (QString::fromStdU32String(std::u32string(settings::colourSlots[i].name)) == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The colour section as a file holding one table of factory colours shows it.
QStringList factoryColourLines(bool bbcode) {
    // One "name=default" line per slot in table order, with the bbcode or the rapitforum default;
    // the chooser test also takes its expected captions from the part before "=".
    QStringList lines;
    for (const settings::ColourSlot& slot : settings::colourSlots) {
        lines << QString::fromStdU32String(std::u32string(slot.name)) + "=" +
                     QString::fromStdU32String(
                         std::u32string(bbcode ? slot.bbcodeDefault : slot.rapitforumDefault));
    }
    return lines;
}

class ColourEditor : public WindowTest {
  protected:
    // Picks the slot from the chooser's open list with the mouse, as a player does.
    void chooseSlot(int index) {
        auto* chooser = control<QComboBox>(ui::colourSlotList);
        // The popup must be visible before the click, closed afterwards, with the chooser at the
        // index; a failed ASSERT here returns only from this helper, while the calling test goes
        // on.
        chooser->showPopup();
        QAbstractItemView* list = chooser->view();
        ASSERT_TRUE(waitFor([&] { return list->isVisible(); }));
        const QModelIndex entry = list->model()->index(index, 0);
        // Scrolling brings the entry on screen first, since with 23 slots the list need not show
        // them all and visualRect gives a point inside the viewport only for a visible entry.
        list->scrollTo(entry);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
        ASSERT_TRUE(waitFor([&] { return !list->isVisible(); }));
        ASSERT_EQ(chooser->currentIndex(), index);
    }
    // Selecting all makes the typed text replace the old one; an empty text clicks no key, so the
    // edit is cleared instead.
    void typeColour(const QString& text) {
        control<QLineEdit>(ui::colourTextEdit)->selectAll();
        QTest::keyClicks(control<QLineEdit>(ui::colourTextEdit), text);
        if (text.isEmpty()) {
            control<QLineEdit>(ui::colourTextEdit)->clear();
        }
    }
    QString editText() { return control<QLineEdit>(ui::colourTextEdit)->text(); }
    // The preview's colour is the WindowText role of the label's palette.
    QColor previewColour(const char* label) {
        return control<QLabel>(label)->palette().color(QPalette::WindowText);
    }
    void rememberPreviews() {
        lightPreviewBefore = previewColour(ui::lightColourPreview);
        darkPreviewBefore = previewColour(ui::darkColourPreview);
    }
    // Both previews must show the colour; `untouched`: both as remembered last; `plain`: the
    // black word on white and the white word on black of the start.
    void expectPreviews(const QColor& colour) {
        if (colour == plain) {
            EXPECT_EQ(previewColour(ui::lightColourPreview), QColor(Qt::black));
            EXPECT_EQ(previewColour(ui::darkColourPreview), QColor(Qt::white));
            return;
        }
        if (colour == untouched) {
            EXPECT_EQ(previewColour(ui::lightColourPreview), lightPreviewBefore);
            EXPECT_EQ(previewColour(ui::darkColourPreview), darkPreviewBefore);
            return;
        }
        EXPECT_EQ(previewColour(ui::lightColourPreview), colour);
        EXPECT_EQ(previewColour(ui::darkColourPreview), colour);
    }
    void openEditor() {
        openWindow();
        // The previews are remembered right after opening for later untouched checks; at start the
        // word must have different colours on the two panels.
        rememberPreviews();
        ASSERT_NE(lightPreviewBefore, darkPreviewBefore) << "the word must show on both panels";
    }

    QColor lightPreviewBefore;
    QColor darkPreviewBefore;
};

// There are 23 slots, the chooser starts at index -1 under its placeholder, and the captions
// follow the factory table's order.
TEST_F(ColourEditor, SlotChooserStartsWithoutASlot) {
    openEditor();
    auto* chooser = control<QComboBox>(ui::colourSlotList);
    EXPECT_FALSE(chooser->isEditable()) << "only slot names may be chosen";
    EXPECT_EQ(chooser->currentIndex(), -1);
    EXPECT_EQ(chooser->placeholderText(), "Bitte auswählen");
    ASSERT_EQ(chooser->count(), 23);
    for (int i = 0; i < chooser->count(); ++i) {
        EXPECT_EQ(chooser->itemText(i), factoryColourLines(true)[i].section('=', 0, 0));
    }
    EXPECT_EQ(editText(), "");
}

// One slot choice: the settings file written before start, the slot picked, and the edit text,
// previews and log lines expected then.
struct ChooseRow {
    std::string name;
    std::string settings;
    QString slot;
    QString edit;
    QColor previews;
    QStringList log;
};

class ChooseSlot : public ColourEditor, public testing::WithParamInterface<ChooseRow> {};

TEST_P(ChooseSlot, ShowsTheStoredValue) {
    writeSettings(GetParam().settings);
    openEditor();
    chooseSlot(slotIndex(GetParam().slot));
    EXPECT_EQ(editText(), GetParam().edit);
    expectPreviews(GetParam().previews);
    EXPECT_EQ(window->logLines(), GetParam().log);
    // Every row, an unknown colour included, ends with the errors list empty.
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The colour section all rows below start from; they append the slot lines they need.
const std::string seeded = "[Farben]\r\nS.J\xE4ger=#CF74A7\r\n";

// Names are resolved whatever format the options store, and a three-digit code reads as 0xAB,
// 0x0C, 0x00, not widened to six digits; a text that is neither code nor name, "#orange" too, is
// logged as unknown and leaves the previews as at start.
INSTANTIATE_TEST_SUITE_P(
    Rows, ChooseSlot,
    testing::Values(
        ChooseRow{"FactoryColour", "", "Gr.Trans", "#FFBF00", QColor(0xFF, 0xBF, 0x00), {}},
        ChooseRow{"NameWithRapitforum",
                  seeded + "Gr.Trans=orange\r\n[Optionen]\r\nbbcode=0\r\n",
                  "Gr.Trans",
                  "orange",
                  QColor(0xFF, 0xA5, 0x00),
                  {}},
        ChooseRow{"NameWithBbcode",
                  seeded + "Gr.Trans=orange\r\n",
                  "Gr.Trans",
                  "orange",
                  QColor(0xFF, 0xA5, 0x00),
                  {}},
        ChooseRow{"NameWithMessenger",
                  seeded + "Gr.Trans=orange\r\n[Optionen]\r\nMessenger=1\r\n",
                  "Gr.Trans",
                  "orange",
                  QColor(0xFF, 0xA5, 0x00),
                  {}},
        ChooseRow{"NameInCapitals",
                  seeded + "Schlachtkr.=Sienna\r\n",
                  "Schlachtkr.",
                  "Sienna",
                  QColor(0xA0, 0x52, 0x2D),
                  {}},
        ChooseRow{"NameBeforeCode", seeded + "Rip=red\r\n", "Rip", "red", QColor(0xFF, 0, 0), {}},
        ChooseRow{
            "ShortCode", seeded + "Mond=#ABC\r\n", "Mond", "#ABC", QColor(0xAB, 0x0C, 0x00), {}},
        ChooseRow{"NeitherCodeNorName",
                  seeded + "Mond=Himmelblau\r\n",
                  "Mond",
                  "Himmelblau",
                  plain,
                  {"Farbe „Himmelblau“ unbekannt"}},
        ChooseRow{"NameWithAHash",
                  seeded + "Mond=#orange\r\n",
                  "Mond",
                  "#orange",
                  plain,
                  {"Farbe „#orange“ unbekannt"}}),
    [](const auto& info) { return info.param.name; });

// Start-up writes every absent slot, so only a key removed by hand while the program runs
// can be missing when a slot is chosen.
TEST_F(ColourEditor, MissingKeyEmptiesTheEdit) {
    openEditor();
    chooseSlot(slotIndex("Kreuzer"));
    // Writing seeded replaces the file, so the Rip key is gone when Rip is picked: the edit
    // empties and both previews turn black, unlike plain with black on white and white on black.
    writeSettings(seeded);
    chooseSlot(slotIndex("Rip"));
    EXPECT_EQ(editText(), "");
    expectPreviews(Qt::black);
    EXPECT_TRUE(errors.isEmpty());
}

// Picking the slot that is shown already reads it afresh, as the file may have changed.
TEST_F(ColourEditor, PickingTheShownSlotAgainShowsItsStoredValue) {
    openEditor();
    chooseSlot(slotIndex("Kreuzer"));
    writeSettings(seeded + "Kreuzer=#00FF00\r\n");

    // The chooser is already at this index; picking it still has to reread the file to show
    // #00FF00.
    chooseSlot(slotIndex("Kreuzer"));

    EXPECT_EQ(editText(), "#00FF00");
    expectPreviews(QColor(0, 0xFF, 0));
    EXPECT_TRUE(errors.isEmpty());
}

// Without a slot there is nothing to choose a colour for or to store it in.
TEST_F(ColourEditor, ButtonsWaitForASlot) {
    openEditor();
    auto* choose = control<QPushButton>(ui::chooseColourButton);
    auto* store = control<QPushButton>(ui::saveColourButton);
    // Before a slot is chosen, typing and clicking both buttons leave the file as it was and open
    // no dialog; after a choice both work, and rapitforum then disables only the choose button.
    EXPECT_FALSE(choose->isEnabled());
    EXPECT_FALSE(store->isEnabled());
    const std::string before = settingsBytes();
    typeColour("#112233");
    click(ui::saveColourButton);
    click(ui::chooseColourButton);
    EXPECT_EQ(settingsBytes(), before);
    EXPECT_TRUE(colourDialogStarts.isEmpty());

    chooseSlot(slotIndex("Kreuzer"));
    EXPECT_TRUE(choose->isEnabled());
    EXPECT_TRUE(store->isEnabled());
    click(ui::rapitforumRadio);
    EXPECT_FALSE(choose->isEnabled()) << "rapitforum colours are names";
    EXPECT_TRUE(store->isEnabled());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ColourEditor, ChooseConfirmedColourFillsEditAndPreviewsWithoutStoring) {
    openEditor();
    chooseSlot(slotIndex("Kreuzer"));
    const std::string before = settingsBytes();
    // The first dialog confirms 0x12AB34, the second is cancelled; the cancel keeps what the first
    // one put in the edit and previews.
    colourAnswers = {QColor(0x12, 0xAB, 0x34), std::nullopt};

    click(ui::chooseColourButton);
    EXPECT_EQ(editText(), "#12AB34");
    expectPreviews(QColor(0x12, 0xAB, 0x34));

    click(ui::chooseColourButton);
    EXPECT_EQ(editText(), "#12AB34");
    expectPreviews(QColor(0x12, 0xAB, 0x34));

    // The first dialog opens at Kreuzer's factory colour #17BF8C, the second at the colour chosen
    // before; the file stays unchanged, since choosing does not store.
    EXPECT_EQ(colourDialogStarts,
              QList<QColor>({QColor(0x17, 0xBF, 0x8C), QColor(0x12, 0xAB, 0x34)}));
    EXPECT_EQ(settingsBytes(), before);
}

TEST_F(ColourEditor, CancelChangesNothing) {
    openEditor();
    chooseSlot(slotIndex("Kreuzer"));
    typeColour("#010203");
    rememberPreviews();
    click(ui::chooseColourButton);
    EXPECT_EQ(editText(), "#010203");
    expectPreviews(untouched);
    // The dialog starts at the typed #010203, not at the stored value, and the edit and previews
    // stay as they were.
    EXPECT_EQ(colourDialogStarts, QList<QColor>{QColor(1, 2, 3)});
}

struct DialogStartRow {
    std::string name;
    QString slotValue;
    QColor start;
};

class DialogStart : public ColourEditor, public testing::WithParamInterface<DialogStartRow> {};

// The dialog opens at the colour of the slot, a name included; at black where there is none.
TEST_P(DialogStart, IsTheSlotsColour) {
    writeSettings(seeded + "Kreuzer=" + GetParam().slotValue.toStdString() + "\r\n");
    openEditor();
    chooseSlot(slotIndex("Kreuzer"));
    click(ui::chooseColourButton);
    EXPECT_EQ(colourDialogStarts, QList<QColor>{GetParam().start});
}

// purple resolves to 0x800080; an empty value and an unknown name both start the dialog at black.
INSTANTIATE_TEST_SUITE_P(
    Rows, DialogStart,
    testing::Values(DialogStartRow{"Code", "#17BF8C", QColor(0x17, 0xBF, 0x8C)},
                    DialogStartRow{"Name", "purple", QColor(0x80, 0x00, 0x80)},
                    DialogStartRow{"Empty", "", Qt::black},
                    DialogStartRow{"NeitherCodeNorName", "Himmelblau", Qt::black}),
    [](const auto& info) { return info.param.name; });

// One store: the format radio clicked, the slot, the text typed, the edit afterwards, the value
// the slot's line must hold (none: the line stays as it was), the [Optionen] lines expected, the
// previews and the log.
struct StoreRow {
    std::string name;
    const char* format;
    QString slot;
    QString typed;
    QString editAfter;
    std::optional<QString> stored;
    QStringList formatLines;
    QColor previews;
    QStringList log;
};

class StoreColour : public ColourEditor, public testing::WithParamInterface<StoreRow> {};

TEST_P(StoreColour, WritesFormatAndSlot) {
    openEditor();
    click(GetParam().format);
    chooseSlot(slotIndex(GetParam().slot));
    typeColour(GetParam().typed);
    rememberPreviews();
    // The expected [Farben] lines are the file's lines before storing with only the slot's line
    // replaced; indexing them by slotIndex needs the section to list the slots in table order.
    QStringList expectedColours = linesOfSection(settingsBytes(), "Farben");
    if (GetParam().stored) {
        expectedColours[slotIndex(GetParam().slot)] = GetParam().slot + "=" + *GetParam().stored;
    }

    click(ui::saveColourButton);

    EXPECT_EQ(editText(), GetParam().editAfter);
    EXPECT_EQ(linesOfSection(settingsBytes(), "Farben"), expectedColours);
    EXPECT_EQ(linesOfSection(settingsBytes(), "Optionen"), GetParam().formatLines);
    expectPreviews(GetParam().previews);
    EXPECT_EQ(window->logLines(), GetParam().log);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// What [Optionen] holds after storing in each format: every format writes bbcode and Messenger,
// and only Discord adds Discord=1.
const QStringList bbcodeStored = {"bbcode=1", "Messenger=0"};
const QStringList rapitforumStored = {"bbcode=0", "Messenger=0"};
const QStringList messengerStored = {"bbcode=0", "Messenger=1"};
const QStringList discordStored = {"bbcode=0", "Messenger=0", "Discord=1"};

// bbcode and Discord put a "#" before a typed text holding none anywhere, a name included
// ("orange" is stored as "#orange" and is then unknown), while "12#3456" stays as typed;
// rapitforum and Messenger store the text as typed; an empty edit leaves the slot's line alone and
// still writes the format.
INSTANTIATE_TEST_SUITE_P(Rows, StoreColour,
                         testing::Values(StoreRow{"BbcodeGetsAHash",
                                                  ui::bbcodeRadio,
                                                  "Kreuzer",
                                                  "00FF00",
                                                  "#00FF00",
                                                  QStringLiteral("#00FF00"),
                                                  bbcodeStored,
                                                  QColor(0, 0xFF, 0),
                                                  {}},
                                         StoreRow{"BbcodeKeepsAHashAnywhere",
                                                  ui::bbcodeRadio,
                                                  "Rip",
                                                  "12#3456",
                                                  "12#3456",
                                                  QStringLiteral("12#3456"),
                                                  bbcodeStored,
                                                  plain,
                                                  {"Farbe „12#3456“ unbekannt"}},
                                         StoreRow{"RapitforumStoresTheNameAsTyped",
                                                  ui::rapitforumRadio,
                                                  "Kreuzer",
                                                  "orange",
                                                  "orange",
                                                  QStringLiteral("orange"),
                                                  rapitforumStored,
                                                  QColor(0xFF, 0xA5, 0x00),
                                                  {}},
                                         StoreRow{"DiscordGetsAHash",
                                                  ui::discordRadio,
                                                  "Kreuzer",
                                                  "00FF00",
                                                  "#00FF00",
                                                  QStringLiteral("#00FF00"),
                                                  discordStored,
                                                  QColor(0, 0xFF, 0),
                                                  {}},
                                         StoreRow{"MessengerStoresTheCodeAsTyped",
                                                  ui::messengerRadio,
                                                  "TF Metall",
                                                  "#123456",
                                                  "#123456",
                                                  QStringLiteral("#123456"),
                                                  messengerStored,
                                                  QColor(0x12, 0x34, 0x56),
                                                  {}},
                                         StoreRow{"NameWithBbcodeGetsAHashAndIsUnknownThen",
                                                  ui::bbcodeRadio,
                                                  "Mond",
                                                  "orange",
                                                  "#orange",
                                                  QStringLiteral("#orange"),
                                                  bbcodeStored,
                                                  plain,
                                                  {"Farbe „#orange“ unbekannt"}},
                                         StoreRow{"EmptyEditWritesOnlyTheFormat",
                                                  ui::bbcodeRadio,
                                                  "Kreuzer",
                                                  "",
                                                  "",
                                                  std::nullopt,
                                                  bbcodeStored,
                                                  Qt::black,
                                                  {}}),
                         [](const auto& info) { return info.param.name; });

struct StandardRow {
    std::string name;
    const char* format;
    bool answer;
    QString question;                // empty: none is asked
    std::optional<bool> bbcodeTable; // none: the file stays as it was
    QString edit;                    // the edit afterwards, slot "Kreuzer" chosen
};

class StandardColours : public ColourEditor, public testing::WithParamInterface<StandardRow> {};

TEST_P(StandardColours, AsksThenWritesTheFormatsTableAndShowsTheSlot) {
    openEditor();
    click(GetParam().format);
    chooseSlot(slotIndex("Kreuzer"));
    // A stored #010101 and saved options make a reset visible in the edit and give the [Optionen]
    // lines that must survive it.
    typeColour("#010101");
    click(ui::saveColourButton);
    click(ui::saveOptionsButton);
    const std::string before = settingsBytes();
    const QStringList options = linesOfSection(before, "Optionen");
    // The queued answer is the reply to the question the button asks.
    confirmAnswers = {GetParam().answer};

    click(ui::standardColoursButton);

    EXPECT_EQ(questions,
              GetParam().question.isEmpty() ? QStringList() : QStringList{GetParam().question});
    if (GetParam().bbcodeTable) {
        EXPECT_EQ(linesOfSection(settingsBytes(), "Farben"),
                  factoryColourLines(*GetParam().bbcodeTable));
    } else {
        EXPECT_EQ(settingsBytes(), before);
    }
    // Resetting the colours leaves [Optionen] as it was in every row, whatever the answer.
    EXPECT_EQ(linesOfSection(settingsBytes(), "Optionen"), options);
    EXPECT_EQ(editText(), GetParam().edit);
    EXPECT_TRUE(errors.isEmpty());
}

// The 23 in each question is the slot count the chooser test checks.
const QString askBbcode = "Alle 23 Farben auf die Standardfarben für bbcode setzen?";
const QString askRapitforum = "Alle 23 Farben auf die Standardfarben für rapitforum setzen?";
const QString askDiscord = "Alle 23 Farben auf die Standardfarben für Discord setzen?";

// bbcode and Discord both reset to the bbcode table, showing #17BF8C for Kreuzer, rapitforum to
// its own, showing green; a No leaves the file byte for byte, and Messenger asks nothing and
// changes nothing.
INSTANTIATE_TEST_SUITE_P(Rows, StandardColours,
                         testing::Values(StandardRow{"BbcodeYes", ui::bbcodeRadio, true, askBbcode,
                                                     true, "#17BF8C"},
                                         StandardRow{"BbcodeNo", ui::bbcodeRadio, false, askBbcode,
                                                     std::nullopt, "#010101"},
                                         StandardRow{"RapitforumYes", ui::rapitforumRadio, true,
                                                     askRapitforum, false, "green"},
                                         StandardRow{"RapitforumNo", ui::rapitforumRadio, false,
                                                     askRapitforum, std::nullopt, "#010101"},
                                         StandardRow{"DiscordTakesTheBbcodeTable", ui::discordRadio,
                                                     true, askDiscord, true, "#17BF8C"},
                                         StandardRow{"MessengerHasNoColours", ui::messengerRadio,
                                                     true, "", std::nullopt, "#010101"}),
                         [](const auto& info) { return info.param.name; });

// rapitforum's standard table holds names, and they resolve in the previews: skyblue shows as
// 0x87CEEB without an error.
TEST_F(ColourEditor, RapitforumNamesShowWithoutErrorAfterStandard) {
    openEditor();
    click(ui::rapitforumRadio);
    click(ui::standardColoursButton);
    chooseSlot(slotIndex("L.Jäger"));
    EXPECT_EQ(editText(), "skyblue");
    expectPreviews(QColor(0x87, 0xCE, 0xEB));
    EXPECT_TRUE(errors.isEmpty());
}

// The clicks are made in order after Kreuzer is chosen; label is the colour edit's caption
// afterwards and chooseEnabled the choose button's state.
struct FormatClickRow {
    std::string name;
    std::string settings;
    std::vector<const char*> clicks;
    QString label;
    bool chooseEnabled;
};

class FormatClicks : public ColourEditor, public testing::WithParamInterface<FormatClickRow> {};

TEST_P(FormatClicks, SetLabelAndChooseButton) {
    writeSettings(GetParam().settings);
    openEditor();
    chooseSlot(slotIndex("Kreuzer"));
    for (const char* button : GetParam().clicks) {
        click(button);
    }
    EXPECT_EQ(control<QLabel>(ui::colourTextLabel)->text(), GetParam().label);
    EXPECT_EQ(control<QPushButton>(ui::chooseColourButton)->isEnabled(), GetParam().chooseEnabled);
}

// Messenger keeps the caption the format before it left: "Hex:" at start, "Farbcode" after a
// rapitforum click, and "Farbcode:" with a colon when rapitforum was restored from the file; the
// choose button works only with bbcode and Discord.
INSTANTIATE_TEST_SUITE_P(
    Rows, FormatClicks,
    testing::Values(
        FormatClickRow{"Rapitforum", "", {ui::rapitforumRadio}, "Farbcode", false},
        FormatClickRow{"MessengerKeepsTheLabel", "", {ui::messengerRadio}, "Hex:", false},
        FormatClickRow{"MessengerAfterRapitforum",
                       "",
                       {ui::rapitforumRadio, ui::messengerRadio},
                       "Farbcode",
                       false},
        FormatClickRow{
            "BbcodeAfterRapitforum", "", {ui::rapitforumRadio, ui::bbcodeRadio}, "Hex:", true},
        FormatClickRow{
            "DiscordAfterRapitforum", "", {ui::rapitforumRadio, ui::discordRadio}, "Hex:", true},
        FormatClickRow{"MessengerAfterRestoredRapitforum",
                       "[Optionen]\r\nbbcode=0\r\n",
                       {ui::messengerRadio},
                       "Farbcode:",
                       false}),
    [](const auto& info) { return info.param.name; });

// The parameter is the name of the format radio to select.
class FormatAfterStoringAColour : public ColourEditor,
                                  public testing::WithParamInterface<const char*> {};

// An earlier save left "Messenger=0"; "Farbe speichern" stores the selected format whole, so
// the next start selects it again.
TEST_P(FormatAfterStoringAColour, SurvivesARestart) {
    // The file starts as an earlier save left it, with bbcode=1 and Messenger=0; only storing a
    // colour writes the format here, without a click on "Optionen speichern".
    writeSettings("[Optionen]\r\nbbcode=1\r\nMessenger=0\r\n");
    openEditor();
    click(GetParam());
    chooseSlot(slotIndex("Kreuzer"));
    typeColour("#123456");
    click(ui::saveColourButton);
    restart();
    EXPECT_TRUE(control<QRadioButton>(GetParam())->isChecked());
}

INSTANTIATE_TEST_SUITE_P(Formats, FormatAfterStoringAColour,
                         testing::Values(ui::bbcodeRadio, ui::rapitforumRadio, ui::messengerRadio,
                                         ui::discordRadio));

// The conversion reads the settings file for every colour, so a stored colour needs no restart.
TEST_F(ColourEditor, StoredColourShowsInTheVeryNextConversion) {
    openEditor();
    click(ui::colourizeCheckBox);
    chooseSlot(slotIndex("Kreuzer"));
    const QString report = fixtureReport("one_round_tabs_attacker_wins_grouped.txt");
    // Two colours in turn, each stored and followed by a paste and a conversion; the clipboard
    // must show "40 Kreuzer" in the colour just stored, so the second pass proves the new colour
    // is used without a restart.
    for (const QString colour : {"#123456", "#654321"}) {
        typeColour(colour);
        click(ui::saveColourButton);
        putOnClipboard(report);
        click(ui::pasteButton);
        click(ui::convertButton);
        EXPECT_TRUE(clipboardText().contains("[color=" + colour + "]40 Kreuzer"))
            << clipboardText().toStdString();
    }
}

} // namespace
} // namespace tarvolin::app::test
