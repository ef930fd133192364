// Which handler answers which control, and the small handlers of the links.
#include "about_box.hpp"
#include "arrow_spin_box.hpp"
#include "main_window.hpp"
#include "side_banner.hpp"

#include <tarvolin/build_config.hpp>

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

namespace tarvolin::app {

void MainWindow::connectHandlers() {
    connect(convertButton_, &QPushButton::clicked, this, &MainWindow::onConvertClicked);
    connect(optionsToggle_, &QPushButton::clicked, this, &MainWindow::onOptionsToggleClicked);
    connect(pasteButton_, &QPushButton::clicked, this, &MainWindow::onPasteClicked);
    connect(deleteButton_, &QPushButton::clicked, this, &MainWindow::onDeleteClicked);
    connect(quitButton_, &QPushButton::clicked, this, &MainWindow::onQuitClicked);
    connect(saveOptionsButton_, &QPushButton::clicked, this, &MainWindow::onSaveOptionsClicked);
    connect(aboutButton_, &QPushButton::clicked, this, &MainWindow::onAboutClicked);
    connect(helpButton_, &QPushButton::clicked, this, &MainWindow::onHelpClicked);
    connect(banner_, &SideBanner::clicked, this, &MainWindow::onBannerClicked);
    connectOptionHandlers();
    connectUpdateCheck();
    connectPostPreview();
    connectShortcutsAndDrops();
    connectThreadTitle();
    connectMessageSequence();
    connectCharacterLimit();
}

void MainWindow::connectOptionHandlers() {
    connect(saveColourButton_, &QPushButton::clicked, this, &MainWindow::onSaveColourClicked);
    connect(standardColoursButton_, &QPushButton::clicked, this,
            &MainWindow::onStandardColoursClicked);
    connect(chooseColourButton_, &QPushButton::clicked, this, &MainWindow::onChooseColourClicked);
    // Every pick from the list, by mouse, keys or wheel, sends activated, also when the entry
    // picked is the one shown, which must show the slot's stored value afresh (it may have
    // changed by "Standard"). currentIndexChanged would miss that pick.
    connect(colourSlotList_, &QComboBox::activated, this, &MainWindow::onColourSlotChosen);
    connect(colourSlotList_, &QComboBox::currentIndexChanged, this,
            &MainWindow::enableColourButtons);
    connect(bbcodeRadio_, &QRadioButton::clicked, this, &MainWindow::onBbcodeClicked);
    connect(rapitforumRadio_, &QRadioButton::clicked, this, &MainWindow::onRapitforumClicked);
    connect(sideLabelsRadio_, &QRadioButton::clicked, this, &MainWindow::onSideLabelsClicked);
    connect(messengerRadio_, &QRadioButton::clicked, this, &MainWindow::onMessengerClicked);
    connect(discordRadio_, &QRadioButton::clicked, this, &MainWindow::onDiscordClicked);
    connect(attackerSmileyNumber_, &QSpinBox::valueChanged, this,
            &MainWindow::onAttackerSmileyNumberChanged);
    connect(defenderSmileyNumber_, &QSpinBox::valueChanged, this,
            &MainWindow::onDefenderSmileyNumberChanged);
}

// "Über Tarvolin" and the side banner both show the about box.
void MainWindow::onAboutClicked() {
    AboutBox about(this);
    about.exec();
}

void MainWindow::onBannerClicked() {
    onAboutClicked();
}

// "Hilfe" opens the help thread in the browser.
void MainWindow::onHelpClicked() {
    seams_.openUrl(QUrl(QString::fromUtf8(build::helpUrl)));
}

} // namespace tarvolin::app
