// Between the option controls and the option snapshots of the engine and the settings file.
#include "arrow_spin_box.hpp"
#include "main_window.hpp"
#include "memo_text.hpp"
#include "radio_group.hpp"
#include "settings/colour_editing.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>

namespace tarvolin::app {

namespace {

using convert::Alignment;
using convert::CoordinateDisplay;
using convert::FleetLayout;
using convert::MarkupFormat;
using convert::Shortening;
using convert::SideMarker;

// The button of a value; none for the value that stands for "nothing selected".
template <typename Value>
QAbstractButton* buttonFor(const std::vector<std::pair<Value, QAbstractButton*>>& choices,
                           Value value) {
    // A linear scan over the pairs; the first pair whose value matches wins, so each value should
    // appear at most once per list.
    for (const auto& [choice, button] : choices) {
        if (choice == value) {
            return button;
        }
    }
    // A value with no button in the list, such as a None value, gets a null pointer, and that
    // pointer is what selectInGroup receives.
    return nullptr;
}

// The inverse of buttonFor: finds the value whose button the group reports as checked. When no
// button is checked, checkedButton() is null and no pair matches, so the caller's nothingSelected
// value comes back, for example CoordinateDisplay::None.
template <typename Value>
Value valueOf(const std::vector<std::pair<Value, QAbstractButton*>>& choices,
              const QButtonGroup& group, Value nothingSelected) {
    for (const auto& [choice, button] : choices) {
        if (button == group.checkedButton()) {
            return choice;
        }
    }
    return nothingSelected;
}

} // namespace

// Each Choices list pairs an engine value with its radio button. buttonFor and valueOf both read
// these lists, so a pair added here works in both directions. The Label entry maps to
// sideLabelsRadio_.
MainWindow::Choices<CoordinateDisplay> MainWindow::coordinateChoices() const {
    return {{CoordinateDisplay::Keep, keepCoordinatesRadio_},
            {CoordinateDisplay::Mask, maskCoordinatesRadio_},
            {CoordinateDisplay::Empty, emptyCoordinatesRadio_},
            {CoordinateDisplay::Label, sideLabelsRadio_}};
}

// Both side lists offer only Smiley and Text; SideMarker::None has no button, so it is restored as
// a null button and read back when neither radio is checked.
MainWindow::Choices<SideMarker> MainWindow::attackerChoices() const {
    return {{SideMarker::Smiley, attackerSmileyRadio_}, {SideMarker::Text, attackerTextRadio_}};
}

MainWindow::Choices<SideMarker> MainWindow::defenderChoices() const {
    return {{SideMarker::Smiley, defenderSmileyRadio_}, {SideMarker::Text, defenderTextRadio_}};
}

// Shortening::None has no button here, so it is restored through a null button and read back when
// neither radio is checked.
MainWindow::Choices<Shortening> MainWindow::shorteningChoices() const {
    return {{Shortening::FirstTextLast, firstAndLastRoundRadio_},
            {Shortening::Summary, summaryRadio_}};
}

MainWindow::Choices<FleetLayout> MainWindow::fleetLayoutChoices() const {
    return {{FleetLayout::SideBySide, sideBySideRadio_},
            {FleetLayout::OldSchool, oldSchoolRadio_},
            {FleetLayout::List, stackedRadio_}};
}

MainWindow::Choices<MarkupFormat> MainWindow::formatChoices() const {
    return {{MarkupFormat::Bbcode, bbcodeRadio_},
            {MarkupFormat::Rapitforum, rapitforumRadio_},
            {MarkupFormat::Messenger, messengerRadio_},
            {MarkupFormat::Discord, discordRadio_}};
}

// Only autoUpdate is restored besides the conversion options; showOptions, which readOptions fills
// from the panel state, is not applied here.
void MainWindow::applyOptions(const settings::OptionModel& options) {
    applyConversionOptions(options.conversion);
    autoUpdateCheckBox_->setChecked(options.autoUpdate);
}

void MainWindow::applyConversionOptions(const convert::Options& options) {
    selectInGroup(*coordinateGroup_, buttonFor(coordinateChoices(), options.coordinates));
    applySideLabels(options);
    selectInGroup(*shorteningGroup_, buttonFor(shorteningChoices(), options.shortening));
    shorteningTextEdit_->setText(fromEngineText(options.shorteningText));
    selectInGroup(*fleetLayoutGroup_, buttonFor(fleetLayoutChoices(), options.layout));
    selectInGroup(*formatGroup_, buttonFor(formatChoices(), options.format));
    // The colour editor's caption and buttons depend on the format, so this step comes after the
    // format group has been set.
    applyFormatToColourEditor(options.format);
    removeTechsCheckBox_->setChecked(options.removeTechs);
    removeShipCountCheckBox_->setChecked(options.removeCounts);
    colourizeCheckBox_->setChecked(options.colour);
    quoteTagsCheckBox_->setChecked(options.quote);
    alignCheckBox_->setChecked(options.align);
    // alignmentIndex maps the engine alignment to a list row; readConversionOptions maps the row
    // back with alignmentAt.
    alignmentList_->setCurrentIndex(convert::alignmentIndex(options.alignment));
    reportLinkCheckBox_->setChecked(options.link);
    reportLinkEdit_->setText(fromEngineText(options.linkAddress));
    balanceCheckBox_->setChecked(options.balance);
    smileyAddressEdit_->setText(fromEngineText(options.smileyAddress));
    // The stored limit is a size_t and may exceed what the box can hold, so it is cut to the box
    // maximum before the cast to int. For example, a stored 80000 with a maximum of 50000 shows
    // 50000 instead of a wrapped number.
    characterLimitBox_->setValue(static_cast<int>(std::min<std::size_t>(
        options.characterLimit, static_cast<std::size_t>(characterLimitBox_->maximum()))));
}

// The number boxes take their values quietly: the previews are loaded once all options are
// in, so no number change loads a picture on the way.
void MainWindow::applySideMarkers(const convert::Options& options) {
    selectInGroup(*attackerGroup_, buttonFor(attackerChoices(), options.attacker.marker));
    selectInGroup(*defenderGroup_, buttonFor(defenderChoices(), options.defender.marker));
}

void MainWindow::applySideLabels(const convert::Options& options) {
    // The markers are set first; the number boxes and texts follow under signal blockers.
    applySideMarkers(options);
    // The blockers stop valueChanged until this function returns. The two smiley-number handlers
    // connected in connectOptionHandlers therefore do not run for these setValue calls, and the
    // signals resume when the blockers go out of scope.
    const QSignalBlocker attackerNumber(attackerSmileyNumber_);
    const QSignalBlocker defenderNumber(defenderSmileyNumber_);
    attackerSmileyNumber_->setValue(options.attacker.smiley);
    defenderSmileyNumber_->setValue(options.defender.smiley);
    attackerTextEdit_->setText(fromEngineText(options.attacker.text));
    defenderTextEdit_->setText(fromEngineText(options.defender.text));
}

// What restoring a format leaves in the colour editor: rapitforum colours are names, which
// the colour dialog cannot produce; the other formats take hexadecimal codes.
void MainWindow::applyFormatToColourEditor(MarkupFormat format) {
    // The caption comes from settings for this format at CaptionMoment::StartUp and is converted
    // to a QString. enableColourButtons, which is also connected to the slot list's
    // currentIndexChanged, then updates the colour buttons.
    colourTextLabel_->setText(
        fromEngineText(settings::colourTextCaption(format, settings::CaptionMoment::StartUp)));
    enableColourButtons();
}

settings::OptionModel MainWindow::readOptions() const {
    settings::OptionModel options;
    options.conversion = readConversionOptions();
    options.autoUpdate = autoUpdateCheckBox_->isChecked();
    options.showOptions = optionsPanelShown();
    return options;
}

MarkupFormat MainWindow::selectedFormat() const {
    // With no format radio checked, Bbcode is returned, so this never yields a format that lacks a
    // button.
    return valueOf(formatChoices(), *formatGroup_, MarkupFormat::Bbcode);
}

convert::Options MainWindow::readConversionOptions() const {
    convert::Options options;
    // Each group falls back to its None value when no radio is checked, and those are the same
    // values that buttonFor maps to no button.
    options.coordinates = valueOf(coordinateChoices(), *coordinateGroup_, CoordinateDisplay::None);
    // A side is built from three parts in order: the marker, the smiley number from its spin box,
    // and the edit's text converted to engine text.
    options.attacker = {valueOf(attackerChoices(), *attackerGroup_, SideMarker::None),
                        attackerSmileyNumber_->value(), toEngineText(attackerTextEdit_->text())};
    options.defender = {valueOf(defenderChoices(), *defenderGroup_, SideMarker::None),
                        defenderSmileyNumber_->value(), toEngineText(defenderTextEdit_->text())};
    options.shortening = valueOf(shorteningChoices(), *shorteningGroup_, Shortening::None);
    options.shorteningText = toEngineText(shorteningTextEdit_->text());
    options.layout = valueOf(fleetLayoutChoices(), *fleetLayoutGroup_, FleetLayout::None);
    options.format = selectedFormat();
    options.removeTechs = removeTechsCheckBox_->isChecked();
    options.removeCounts = removeShipCountCheckBox_->isChecked();
    options.colour = colourizeCheckBox_->isChecked();
    options.quote = quoteTagsCheckBox_->isChecked();
    options.align = alignCheckBox_->isChecked();
    // alignmentAt takes the list's current row; with no row selected, currentIndex() is -1 and is
    // passed on as it stands.
    options.alignment = convert::alignmentAt(alignmentList_->currentIndex());
    options.link = reportLinkCheckBox_->isChecked();
    options.linkAddress = toEngineText(reportLinkEdit_->text());
    options.balance = balanceCheckBox_->isChecked();
    options.smileyAddress = toEngineText(smileyAddressEdit_->text());
    // The spin box value is an int and is widened to size_t, the reverse of the clamp in
    // applyConversionOptions.
    options.characterLimit = static_cast<std::size_t>(characterLimitBox_->value());
    return options;
}

} // namespace tarvolin::app
