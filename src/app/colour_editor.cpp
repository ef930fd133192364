// The colour editor on tab "Farben": choose a slot, see its colour on white and on black,
// pick a colour with the dialog, store it; and the factory colours.
#include "main_window.hpp"
#include "memo_text.hpp"

#include "settings/colour_editing.hpp"
#include "settings/colour_table.hpp"
#include "settings/option_model.hpp"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tarvolin::app {

namespace {

// The word on each preview while it shows no colour, as at start: readable on its panel.
const QColor plainLightPreviewWord = Qt::black;
const QColor plainDarkPreviewWord = Qt::white;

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

// The colour a slot value stands for: a colour name Qt knows ("orange", "Sienna", as the
// rapitforum colours are written), else a code read as fromHtmlColourCode reads it ("#FFBF00");
// none for a text that is neither. Names first, so that "red" is red and not the code "ed".
std::optional<QColor> colourOfText(const QString& text) {
    if (!text.startsWith(QLatin1Char('#')) && QColor::isValidColorName(text)) {
        return QColor::fromString(text);
    }
    try {
        return fromPlatformColour(settings::fromHtmlColourCode(toEngineText(text)));
    } catch (const settings::ColourConversionError&) {
        return std::nullopt;
    }
}

void setWordColour(QLabel& preview, const QColor& colour) {
    QPalette palette = preview.palette();
    palette.setColor(QPalette::WindowText, colour);
    preview.setPalette(palette);
}

} // namespace

void MainWindow::setPreviewColour(const QColor& colour) {
    setWordColour(*lightColourPreview_, colour);
    setWordColour(*darkColourPreview_, colour);
}

void MainWindow::showPlainColourPreviews() {
    setWordColour(*lightColourPreview_, plainLightPreviewWord);
    setWordColour(*darkColourPreview_, plainDarkPreviewWord);
}

// A slot was chosen: its stored value goes into the edit and onto the previews. The list
// offers only slots, so it is left without one only by Qt clearing its choice, never by a pick.
void MainWindow::onColourSlotChosen() {
    const int slot = colourSlotList_->currentIndex();
    if (slot < 0) {
        return;
    }
    const std::u32string value =
        settings::IniFile(settingsPath_)
            .readString(settings::coloursSection,
                        settings::colourSlots[static_cast<std::size_t>(slot)].name, U"");
    colourTextEdit_->setText(fromEngineText(value));
    showStoredColour(value);
}

// Both previews show the colour of a code or a name, in every format; they turn black for an
// empty text. A text that is neither shows no colour, and the log says so.
void MainWindow::showStoredColour(const std::u32string& value) {
    if (value.empty()) {
        setPreviewColour(Qt::black);
        return;
    }
    const QString text = fromEngineText(value);
    if (const std::optional<QColor> colour = colourOfText(text)) {
        setPreviewColour(*colour);
        return;
    }
    showPlainColourPreviews();
    appendLog(QStringLiteral("Farbe „%1“ unbekannt").arg(text));
}

void MainWindow::enableColourButtons() {
    const bool slotChosen = colourSlotList_->currentIndex() >= 0;
    chooseColourButton_->setEnabled(slotChosen &&
                                    settings::usesHexadecimalColours(selectedFormat()));
    saveColourButton_->setEnabled(slotChosen);
}

// "Wählen": the colour dialog starts at the colour in the edit, or at the colour last
// confirmed in it when the edit names none; a confirmed colour goes into the edit and onto
// the previews, nothing is stored.
void MainWindow::onChooseColourClicked() {
    const QColor start = colourOfText(colourTextEdit_->text()).value_or(lastDialogColour_);
    const std::optional<QColor> chosen = seams_.chooseColour(this, start);
    if (!chosen) {
        return;
    }
    lastDialogColour_ = *chosen;
    colourTextEdit_->setText(fromEngineText(settings::toHtmlColourCode(toPlatformColour(*chosen))));
    setPreviewColour(*chosen);
}

// "Farbe speichern": stores the format choice, then the edit's text in the chosen slot as
// typed, with a "#" put in front of a bbcode colour that lacks one.
void MainWindow::onSaveColourClicked() {
    const int slot = colourSlotList_->currentIndex();
    if (slot < 0) {
        return;
    }
    const settings::IniFile file(settingsPath_);
    const convert::MarkupFormat format = selectedFormat();
    writeSettings([&] {
        settings::saveFormatChoice(file, format);
        const std::u32string text =
            settings::colourTextToStore(toEngineText(colourTextEdit_->text()), format);
        if (fromEngineText(text) != colourTextEdit_->text()) {
            colourTextEdit_->setText(fromEngineText(text));
        }
        if (!text.empty()) {
            file.writeString(settings::coloursSection,
                             settings::colourSlots[static_cast<std::size_t>(slot)].name, text);
        }
        showStoredColour(text);
    });
}

// "Standard": after the player's yes, the factory colours of the selected format; Messenger
// has none. The editor then shows the chosen slot's new value.
void MainWindow::onStandardColoursClicked() {
    const std::optional<settings::FactoryColours> table =
        settings::factoryTableFor(selectedFormat());
    if (!table) {
        return;
    }
    const QString question = QStringLiteral("Alle %1 Farben auf die Standardfarben für %2 setzen?")
                                 .arg(settings::colourSlots.size())
                                 .arg(formatGroup_->checkedButton()->text());
    if (!seams_.confirm(this, question)) {
        return;
    }
    writeSettings([&] { settings::writeFactoryColours(settings::IniFile(settingsPath_), *table); });
    onColourSlotChosen();
}

void MainWindow::seedColours() {
    settings::seedAbsentColourSlots(settings::IniFile(settingsPath_));
}

void MainWindow::onBbcodeClicked() {
    if (bbcodeRadio_->isChecked()) {
        colourTextLabel_->setText(fromEngineText(settings::colourTextCaption(
            convert::MarkupFormat::Bbcode, settings::CaptionMoment::FormatChosen)));
    }
    enableColourButtons();
}

void MainWindow::onRapitforumClicked() {
    if (rapitforumRadio_->isChecked()) {
        colourTextLabel_->setText(fromEngineText(settings::colourTextCaption(
            convert::MarkupFormat::Rapitforum, settings::CaptionMoment::FormatChosen)));
    }
    enableColourButtons();
}

void MainWindow::onMessengerClicked() {
    enableColourButtons();
}

// Discord takes the bbcode colours, which its posts show as the nearest ANSI colours.
void MainWindow::onDiscordClicked() {
    if (discordRadio_->isChecked()) {
        colourTextLabel_->setText(fromEngineText(settings::colourTextCaption(
            convert::MarkupFormat::Discord, settings::CaptionMoment::FormatChosen)));
    }
    enableColourButtons();
}

} // namespace tarvolin::app
