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

const QColor untouched = Qt::transparent; // marks "previews keep what they showed"

// The index of a slot in the chooser.
int slotIndex(const QString& name) {
    for (std::size_t i = 0; i < settings::colourSlots.size(); ++i) {
        if (QString::fromStdU32String(std::u32string(settings::colourSlots[i].name)) == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The colour section as a file holding one table of factory colours shows it.
QStringList factoryColourLines(bool bbcode) {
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
        chooser->showPopup();
        QAbstractItemView* list = chooser->view();
        ASSERT_TRUE(waitFor([&] { return list->isVisible(); }));
        const QModelIndex entry = list->model()->index(index, 0);
        list->scrollTo(entry);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
        ASSERT_TRUE(waitFor([&] { return !list->isVisible(); }));
        ASSERT_EQ(chooser->currentIndex(), index);
    }
    void typeColour(const QString& text) {
        control<QLineEdit>(ui::colourTextEdit)->selectAll();
        QTest::keyClicks(control<QLineEdit>(ui::colourTextEdit), text);
        if (text.isEmpty()) {
            control<QLineEdit>(ui::colourTextEdit)->clear();
        }
    }
    QString editText() { return control<QLineEdit>(ui::colourTextEdit)->text(); }
    QColor previewColour(const char* label) {
        return control<QLabel>(label)->palette().color(QPalette::WindowText);
    }
    void rememberPreviews() {
        lightPreviewBefore = previewColour(ui::lightColourPreview);
        darkPreviewBefore = previewColour(ui::darkColourPreview);
    }
    // Both previews must show the colour; `untouched`: both as remembered last.
    void expectPreviews(const QColor& colour) {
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
        rememberPreviews();
        ASSERT_NE(lightPreviewBefore, darkPreviewBefore) << "the word must show on both panels";
    }

    QColor lightPreviewBefore;
    QColor darkPreviewBefore;
};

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

struct ChooseRow {
    std::string name;
    std::string settings;
    QString slot;
    QString edit;
    QColor previews;
    QString error;
};

class ChooseSlot : public ColourEditor, public testing::WithParamInterface<ChooseRow> {};

TEST_P(ChooseSlot, ShowsTheStoredValue) {
    writeSettings(GetParam().settings);
    openEditor();
    chooseSlot(slotIndex(GetParam().slot));
    EXPECT_EQ(editText(), GetParam().edit);
    expectPreviews(GetParam().previews);
    EXPECT_EQ(errors, GetParam().error.isEmpty() ? QStringList() : QStringList{GetParam().error});
}

const std::string seeded = "[Farben]\r\nS.J\xE4ger=#CF74A7\r\n";

INSTANTIATE_TEST_SUITE_P(
    Rows, ChooseSlot,
    testing::Values(
        ChooseRow{"FactoryColour", "", "Gr.Trans", "#FFBF00", QColor(0xFF, 0xBF, 0x00), ""},
        ChooseRow{"NameWithRapitforum", seeded + "Gr.Trans=orange\r\n[Optionen]\r\nbbcode=0\r\n",
                  "Gr.Trans", "orange", Qt::black, ""},
        ChooseRow{"NameWithBbcodeIsNoHexadecimalNumber", seeded + "Gr.Trans=orange\r\n", "Gr.Trans",
                  "orange", untouched, "'$engra' ist kein gültiger Integerwert"},
        ChooseRow{"NameWithMessengerIsNoHexadecimalNumber",
                  seeded + "Gr.Trans=orange\r\n[Optionen]\r\nMessenger=1\r\n", "Gr.Trans", "orange",
                  untouched, "'$engra' ist kein gültiger Integerwert"},
        ChooseRow{"ShortCode", seeded + "Mond=#ABC\r\n", "Mond", "#ABC", QColor(0xAB, 0x0C, 0x00),
                  ""}),
    [](const auto& info) { return info.param.name; });

// Start-up writes every absent slot, so only a key removed by hand while the program runs
// can be missing when a slot is chosen.
TEST_F(ColourEditor, MissingKeyEmptiesTheEdit) {
    openEditor();
    chooseSlot(slotIndex("Kreuzer"));
    writeSettings(seeded);
    chooseSlot(slotIndex("Rip"));
    EXPECT_EQ(editText(), "");
    expectPreviews(Qt::black);
    EXPECT_TRUE(errors.isEmpty());
}

// Picking the slot that is shown already reads it afresh: after "Standard" the edit shows
// the factory colour, so a later "Farbe speichern" cannot quietly undo "Standard".
TEST_F(ColourEditor, PickingTheShownSlotAgainShowsItsStoredValue) {
    openEditor();
    chooseSlot(slotIndex("Kreuzer"));
    typeColour("#00FF00");
    click(ui::saveColourButton);
    click(ui::standardColoursButton);
    ASSERT_EQ(editText(), "#00FF00");

    chooseSlot(slotIndex("Kreuzer"));

    EXPECT_EQ(editText(), "#17BF8C");
    expectPreviews(QColor(0x17, 0xBF, 0x8C));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ColourEditor, ChooseConfirmedColourFillsEditAndPreviewsWithoutStoring) {
    openEditor();
    const std::string before = settingsBytes();
    colourAnswers = {QColor(0x12, 0xAB, 0x34), std::nullopt};

    click(ui::chooseColourButton);
    EXPECT_EQ(editText(), "#12AB34");
    expectPreviews(QColor(0x12, 0xAB, 0x34));

    click(ui::chooseColourButton);
    EXPECT_EQ(editText(), "#12AB34");
    expectPreviews(QColor(0x12, 0xAB, 0x34));

    EXPECT_EQ(colourDialogStarts, QList<QColor>({Qt::black, QColor(0x12, 0xAB, 0x34)}));
    EXPECT_EQ(settingsBytes(), before);
}

TEST_F(ColourEditor, CancelChangesNothing) {
    openEditor();
    typeColour("#010203");
    click(ui::chooseColourButton);
    EXPECT_EQ(editText(), "#010203");
    expectPreviews(untouched);
    EXPECT_EQ(colourDialogStarts, QList<QColor>{Qt::black});
}

struct StoreRow {
    std::string name;
    const char* format;
    QString slot;
    QString typed;
    QString editAfter;
    std::optional<QString> stored;
    QStringList formatLines;
    QColor previews;
    QString error;
};

class StoreColour : public ColourEditor, public testing::WithParamInterface<StoreRow> {};

TEST_P(StoreColour, WritesFormatAndSlot) {
    openEditor();
    click(GetParam().format);
    if (!GetParam().slot.isEmpty()) {
        chooseSlot(slotIndex(GetParam().slot));
    }
    typeColour(GetParam().typed);
    rememberPreviews();
    QStringList expectedColours = linesOfSection(settingsBytes(), "Farben");
    if (GetParam().stored) {
        expectedColours[slotIndex(GetParam().slot)] = GetParam().slot + "=" + *GetParam().stored;
    }

    click(ui::saveColourButton);

    EXPECT_EQ(editText(), GetParam().editAfter);
    EXPECT_EQ(linesOfSection(settingsBytes(), "Farben"), expectedColours);
    EXPECT_EQ(linesOfSection(settingsBytes(), "Optionen"), GetParam().formatLines);
    expectPreviews(GetParam().previews);
    EXPECT_EQ(errors, GetParam().error.isEmpty() ? QStringList() : QStringList{GetParam().error});
}

const QString noSlot = QString();
const QStringList bbcodeStored = {"bbcode=1", "Messenger=0"};
const QStringList rapitforumStored = {"bbcode=0", "Messenger=0"};
const QStringList messengerStored = {"bbcode=0", "Messenger=1"};

INSTANTIATE_TEST_SUITE_P(
    Rows, StoreColour,
    testing::Values(StoreRow{"BbcodeGetsAHash", ui::bbcodeRadio, "Kreuzer", "00FF00", "#00FF00",
                             QStringLiteral("#00FF00"), bbcodeStored, QColor(0, 0xFF, 0), ""},
                    StoreRow{"BbcodeKeepsAHashAnywhere", ui::bbcodeRadio, "Rip", "12#3456",
                             "12#3456", QStringLiteral("12#3456"), bbcodeStored, untouched,
                             "'$56342#' ist kein gültiger Integerwert"},
                    StoreRow{"RapitforumStoresTheNameAsTyped", ui::rapitforumRadio, "Kreuzer",
                             "orange", "orange", QStringLiteral("orange"), rapitforumStored,
                             Qt::black, ""},
                    StoreRow{"MessengerStoresTheCodeAsTyped", ui::messengerRadio, "TF Metall",
                             "#123456", "#123456", QStringLiteral("#123456"), messengerStored,
                             QColor(0x12, 0x34, 0x56), ""},
                    StoreRow{"NameWithBbcodeIsStoredThenReported", ui::bbcodeRadio, "Mond",
                             "orange", "#orange", QStringLiteral("#orange"), bbcodeStored,
                             untouched, "'$geanor' ist kein gültiger Integerwert"},
                    StoreRow{"EmptyEditWritesOnlyTheFormat", ui::bbcodeRadio, "Kreuzer", "", "",
                             std::nullopt, bbcodeStored, Qt::black, ""},
                    StoreRow{"NoSlotChosen", ui::bbcodeRadio, noSlot, "#112233", "#112233",
                             std::nullopt, bbcodeStored, untouched,
                             "Listenindex überschreitet das Maximum (-1)"},
                    StoreRow{"NoSlotChosenWithEmptyEdit", ui::rapitforumRadio, noSlot, "", "",
                             std::nullopt, rapitforumStored, Qt::black, ""}),
    [](const auto& info) { return info.param.name; });

struct StandardRow {
    std::string name;
    const char* format;
    std::optional<bool> bbcodeTable; // none: the file stays as it was
};

class StandardColours : public ColourEditor, public testing::WithParamInterface<StandardRow> {};

TEST_P(StandardColours, WritesTheFormatsTableAndRefreshesNothing) {
    openEditor();
    click(GetParam().format);
    chooseSlot(slotIndex("Kreuzer"));
    typeColour("#010101");
    click(ui::saveColourButton);
    click(ui::saveOptionsButton);
    const std::string before = settingsBytes();
    const QStringList options = linesOfSection(before, "Optionen");

    click(ui::standardColoursButton);

    if (GetParam().bbcodeTable) {
        EXPECT_EQ(linesOfSection(settingsBytes(), "Farben"),
                  factoryColourLines(*GetParam().bbcodeTable));
    } else {
        EXPECT_EQ(settingsBytes(), before);
    }
    EXPECT_EQ(linesOfSection(settingsBytes(), "Optionen"), options);
    EXPECT_EQ(editText(), "#010101");
    EXPECT_TRUE(errors.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Rows, StandardColours,
                         testing::Values(StandardRow{"Bbcode", ui::bbcodeRadio, true},
                                         StandardRow{"Rapitforum", ui::rapitforumRadio, false},
                                         StandardRow{"Messenger", ui::messengerRadio,
                                                     std::nullopt}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ColourEditor, RapitforumNamesShowWithoutErrorAfterStandard) {
    openEditor();
    click(ui::rapitforumRadio);
    click(ui::standardColoursButton);
    chooseSlot(slotIndex("L.Jäger"));
    EXPECT_EQ(editText(), "skyblue");
    expectPreviews(Qt::black);
    EXPECT_TRUE(errors.isEmpty());
}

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
    for (const char* button : GetParam().clicks) {
        click(button);
    }
    EXPECT_EQ(control<QLabel>(ui::colourTextLabel)->text(), GetParam().label);
    EXPECT_EQ(control<QPushButton>(ui::chooseColourButton)->isEnabled(), GetParam().chooseEnabled);
}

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
        FormatClickRow{"MessengerAfterRestoredRapitforum",
                       "[Optionen]\r\nbbcode=0\r\n",
                       {ui::messengerRadio},
                       "Farbcode:",
                       false}),
    [](const auto& info) { return info.param.name; });

class FormatAfterStoringAColour : public ColourEditor,
                                  public testing::WithParamInterface<const char*> {};

// An earlier save left "Messenger=0"; "Farbe speichern" stores the selected format whole, so
// the next start selects it again.
TEST_P(FormatAfterStoringAColour, SurvivesARestart) {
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
                         testing::Values(ui::bbcodeRadio, ui::rapitforumRadio, ui::messengerRadio));

// The conversion reads the settings file for every colour, so a stored colour needs no restart.
TEST_F(ColourEditor, StoredColourShowsInTheVeryNextConversion) {
    openEditor();
    click(ui::colourizeCheckBox);
    chooseSlot(slotIndex("Kreuzer"));
    const QString report = fixtureReport("one_round_tabs_attacker_wins_grouped.txt");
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
