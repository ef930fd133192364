// The colour editor on tab "Farben": choose a slot, see its colour on white and on black,
// pick a colour with the dialog, store it; and the factory colours.
#include "main_window.hpp"
#include "memo_text.hpp"

#include "settings/colour_editing.hpp"
#include "settings/colour_table.hpp"
#include "settings/option_model.hpp"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tarvolin::app {

namespace {

// What the slot list reports when no slot is chosen, as its index -1 is past its end.
const QString noSlotChosenMessage = QStringLiteral("Listenindex überschreitet das Maximum (-1)");

// Platform colours hold red in the low byte.
QColor fromPlatformColour(settings::PlatformColour colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

settings::PlatformColour toPlatformColour(const QColor& colour) {
    return static_cast<settings::PlatformColour>(colour.red()) |
           static_cast<settings::PlatformColour>(colour.green()) << 8 |
           static_cast<settings::PlatformColour>(colour.blue()) << 16;
}

} // namespace

void MainWindow::setPreviewColour(const QColor& colour) {
    for (QLabel* preview : {LMDLabelFill587, LMDLabelFill589}) {
        QPalette palette = preview->palette();
        palette.setColor(QPalette::WindowText, colour);
        preview->setPalette(palette);
    }
}

// Shows a hexadecimal colour text on both previews; a text that is not hexadecimal is
// reported and the previews keep their colour.
void MainWindow::showColourPreview(const QString& colourText) {
    try {
        setPreviewColour(fromPlatformColour(settings::HtmlColorToColor(toEngineText(colourText))));
    } catch (const settings::ColourConversionError& error) {
        showError(QString::fromUtf8(error.what()));
    }
}

// A slot was chosen: its stored value goes into the edit and onto the previews. The list
// offers only slots, so it is left without one only by Qt clearing its choice, never by a pick.
void MainWindow::JvComboBox1Change() {
    const int slot = JvComboBox1->currentIndex();
    if (slot < 0) {
        return;
    }
    const std::u32string value =
        settings::IniFile(settingsPath_)
            .readString(settings::coloursSection,
                        settings::colourSlots[static_cast<std::size_t>(slot)].name, U"");
    LMDEdit90->setText(fromEngineText(value));
    showStoredColour(value);
}

// Both previews show the colour, or turn black for an empty text and a rapitforum name.
void MainWindow::showStoredColour(const std::u32string& value) {
    if (settings::previewShowsColour(value, selectedFormat())) {
        showColourPreview(fromEngineText(value));
    } else {
        setPreviewColour(Qt::black);
    }
}

// "Wählen": the colour dialog starts at the colour last confirmed in it; a confirmed colour
// goes into the edit and onto the previews, nothing is stored.
void MainWindow::LMDButton9Click() {
    const std::optional<QColor> chosen = seams_.chooseColour(this, lastDialogColour_);
    if (!chosen) {
        return;
    }
    lastDialogColour_ = *chosen;
    LMDEdit90->setText(fromEngineText(settings::ColorToHtmlColor(toPlatformColour(*chosen))));
    showColourPreview(LMDEdit90->text());
}

// "Farbe speichern": stores the format choice, then the edit's text in the chosen slot as
// typed, with a "#" put in front of a bbcode colour that lacks one.
void MainWindow::LMDButton7Click() {
    const settings::IniFile file(settingsPath_);
    const convert::MarkupFormat format = selectedFormat();
    writeSettings([&] {
        settings::saveFormatChoice(file, format);
        const std::u32string text =
            settings::colourTextToStore(toEngineText(LMDEdit90->text()), format);
        if (fromEngineText(text) != LMDEdit90->text()) {
            LMDEdit90->setText(fromEngineText(text));
        }
        if (!text.empty()) {
            const int slot = JvComboBox1->currentIndex();
            if (slot < 0) {
                showError(noSlotChosenMessage);
                return;
            }
            file.writeString(settings::coloursSection,
                             settings::colourSlots[static_cast<std::size_t>(slot)].name, text);
        }
        showStoredColour(text);
    });
}

// "Standard": the factory colours of the selected format; Messenger has none. The editor
// keeps showing what it showed.
void MainWindow::LMDButton8Click() {
    const std::optional<settings::FactoryColours> table =
        settings::factoryTableFor(selectedFormat());
    if (!table) {
        return;
    }
    writeSettings([&] { settings::writeFactoryColours(settings::IniFile(settingsPath_), *table); });
}

void MainWindow::seedColours() {
    settings::seedAbsentColourSlots(settings::IniFile(settingsPath_));
}

void MainWindow::LMDRadioButton9Click() {
    if (LMDRadioButton9->isChecked()) {
        LMDLabelFill585->setText(QStringLiteral("Hex:"));
    }
    LMDButton9->setEnabled(true);
}

void MainWindow::LMDRadioButton10Click() {
    if (LMDRadioButton10->isChecked()) {
        // Without the colon, unlike the "Farbcode:" that start-up writes: the two captions
        // have always differed, and both are meant.
        LMDLabelFill585->setText(QStringLiteral("Farbcode"));
    }
    LMDButton9->setEnabled(false);
}

void MainWindow::LMDRadioButton12Click() {
    LMDButton9->setEnabled(false);
}

} // namespace tarvolin::app
