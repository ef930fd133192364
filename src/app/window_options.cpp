// Between the option controls and the option snapshots of the engine and the settings file.
#include "arrow_spin_box.hpp"
#include "main_window.hpp"
#include "memo_text.hpp"
#include "radio_group.hpp"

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
    for (const auto& [choice, button] : choices) {
        if (choice == value) {
            return button;
        }
    }
    return nullptr;
}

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

MainWindow::Choices<CoordinateDisplay> MainWindow::coordinateChoices() const {
    return {{CoordinateDisplay::Keep, LMDRadioButton3},
            {CoordinateDisplay::Mask, LMDRadioButton4},
            {CoordinateDisplay::Empty, LMDRadioButton5},
            {CoordinateDisplay::Label, LMDRadioButton11}};
}

MainWindow::Choices<SideMarker> MainWindow::attackerChoices() const {
    return {{SideMarker::Smiley, LMDRadioButton46}, {SideMarker::Text, LMDRadioButton47}};
}

MainWindow::Choices<SideMarker> MainWindow::defenderChoices() const {
    return {{SideMarker::Smiley, LMDRadioButton48}, {SideMarker::Text, LMDRadioButton49}};
}

MainWindow::Choices<Shortening> MainWindow::shorteningChoices() const {
    return {{Shortening::FirstTextLast, LMDRadioButton1}, {Shortening::Summary, LMDRadioButton2}};
}

MainWindow::Choices<FleetLayout> MainWindow::fleetLayoutChoices() const {
    return {{FleetLayout::SideBySide, LMDRadioButton7},
            {FleetLayout::OldSchool, LMDRadioButton6},
            {FleetLayout::List, LMDRadioButton8}};
}

MainWindow::Choices<MarkupFormat> MainWindow::formatChoices() const {
    return {{MarkupFormat::Bbcode, LMDRadioButton9},
            {MarkupFormat::Rapitforum, LMDRadioButton10},
            {MarkupFormat::Messenger, LMDRadioButton12}};
}

void MainWindow::applyOptions(const settings::OptionModel& options) {
    applyConversionOptions(options.conversion);
    LMDCheckBox5->setChecked(options.autoUpdate);
}

void MainWindow::applyConversionOptions(const convert::Options& options) {
    selectInGroup(*coordinateGroup_, buttonFor(coordinateChoices(), options.coordinates));
    applySideLabels(options);
    selectInGroup(*shorteningGroup_, buttonFor(shorteningChoices(), options.shortening));
    LMDEdit1->setText(fromEngineText(options.shorteningText));
    selectInGroup(*fleetLayoutGroup_, buttonFor(fleetLayoutChoices(), options.layout));
    selectInGroup(*formatGroup_, buttonFor(formatChoices(), options.format));
    applyFormatToColourEditor(options.format);
    LMDCheckBox2->setChecked(options.removeTechs);
    LMDCheckBox1->setChecked(options.removeCounts);
    LMDCheckBox6->setChecked(options.colour);
    LMDCheckBox7->setChecked(options.quote);
    LMDCheckBox3->setChecked(options.align);
    JvComboBox2->setCurrentIndex(convert::alignmentIndex(options.alignment));
    LMDCheckBox12->setChecked(options.link);
    LMDEdit4->setText(fromEngineText(options.linkAddress));
    LMDCheckBox13->setChecked(options.balance);
    LMDEdit5->setText(fromEngineText(options.smileyAddress));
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
    applySideMarkers(options);
    const QSignalBlocker attackerNumber(LMDSpinEdit1);
    const QSignalBlocker defenderNumber(LMDSpinEdit2);
    LMDSpinEdit1->setValue(options.attacker.smiley);
    LMDSpinEdit2->setValue(options.defender.smiley);
    LMDEdit2->setText(fromEngineText(options.attacker.text));
    LMDEdit3->setText(fromEngineText(options.defender.text));
}

// What restoring a format leaves in the colour editor: rapitforum colours are names, which
// the colour dialog cannot produce; the other formats take hexadecimal codes.
void MainWindow::applyFormatToColourEditor(MarkupFormat format) {
    LMDLabelFill585->setText(format == MarkupFormat::Rapitforum ? QStringLiteral("Farbcode:")
                                                                : QStringLiteral("Hex:"));
    enableColourButtons();
}

settings::OptionModel MainWindow::readOptions() const {
    settings::OptionModel options;
    options.conversion = readConversionOptions();
    options.autoUpdate = LMDCheckBox5->isChecked();
    options.showOptions = optionsPanelShown();
    return options;
}

MarkupFormat MainWindow::selectedFormat() const {
    return valueOf(formatChoices(), *formatGroup_, MarkupFormat::Bbcode);
}

convert::Options MainWindow::readConversionOptions() const {
    convert::Options options;
    options.coordinates = valueOf(coordinateChoices(), *coordinateGroup_, CoordinateDisplay::None);
    options.attacker = {valueOf(attackerChoices(), *attackerGroup_, SideMarker::None),
                        LMDSpinEdit1->value(), toEngineText(LMDEdit2->text())};
    options.defender = {valueOf(defenderChoices(), *defenderGroup_, SideMarker::None),
                        LMDSpinEdit2->value(), toEngineText(LMDEdit3->text())};
    options.shortening = valueOf(shorteningChoices(), *shorteningGroup_, Shortening::None);
    options.shorteningText = toEngineText(LMDEdit1->text());
    options.layout = valueOf(fleetLayoutChoices(), *fleetLayoutGroup_, FleetLayout::None);
    options.format = selectedFormat();
    options.removeTechs = LMDCheckBox2->isChecked();
    options.removeCounts = LMDCheckBox1->isChecked();
    options.colour = LMDCheckBox6->isChecked();
    options.quote = LMDCheckBox7->isChecked();
    options.align = LMDCheckBox3->isChecked();
    options.alignment = convert::alignmentAt(JvComboBox2->currentIndex());
    options.link = LMDCheckBox12->isChecked();
    options.linkAddress = toEngineText(LMDEdit4->text());
    options.balance = LMDCheckBox13->isChecked();
    options.smileyAddress = toEngineText(LMDEdit5->text());
    options.characterLimit = static_cast<std::size_t>(characterLimitBox_->value());
    return options;
}

} // namespace tarvolin::app
