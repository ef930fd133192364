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
    // "Bearbeiten & Kopieren" is LMDButton3, but its handler has always been Button2Click.
    connect(LMDButton3, &QPushButton::clicked, this, &MainWindow::Button2Click);
    connect(LMDButton1, &QPushButton::clicked, this, &MainWindow::LMDButton1Click);
    connect(LMDButton2, &QPushButton::clicked, this, &MainWindow::LMDButton2Click);
    connect(LMDButton4, &QPushButton::clicked, this, &MainWindow::LMDButton4Click);
    connect(LMDButton5, &QPushButton::clicked, this, &MainWindow::LMDButton5Click);
    connect(LMDButton6, &QPushButton::clicked, this, &MainWindow::LMDButton6Click);
    connect(LMDButton10, &QPushButton::clicked, this, &MainWindow::LMDButton10Click);
    connect(LMDButton11, &QPushButton::clicked, this, &MainWindow::LMDButton11Click);
    connect(LMDFill1, &SideBanner::clicked, this, &MainWindow::LMDFill1Click);
    connectOptionHandlers();
    connectUpdateCheck();
    connectPostPreview();
    connectShortcutsAndDrops();
    connectThreadTitle();
    connectCharacterLimit();
}

void MainWindow::connectOptionHandlers() {
    connect(LMDButton7, &QPushButton::clicked, this, &MainWindow::LMDButton7Click);
    connect(LMDButton8, &QPushButton::clicked, this, &MainWindow::LMDButton8Click);
    connect(LMDButton9, &QPushButton::clicked, this, &MainWindow::LMDButton9Click);
    // Every pick from the list, by mouse, keys or wheel, sends activated, also when the entry
    // picked is the one shown, which must show the slot's stored value afresh (it may have
    // changed by "Standard"). currentIndexChanged would miss that pick.
    connect(JvComboBox1, &QComboBox::activated, this, &MainWindow::JvComboBox1Change);
    connect(JvComboBox1, &QComboBox::currentIndexChanged, this, &MainWindow::enableColourButtons);
    connect(LMDRadioButton9, &QRadioButton::clicked, this, &MainWindow::LMDRadioButton9Click);
    connect(LMDRadioButton10, &QRadioButton::clicked, this, &MainWindow::LMDRadioButton10Click);
    connect(LMDRadioButton11, &QRadioButton::clicked, this, &MainWindow::LMDRadioButton11Click);
    connect(LMDRadioButton12, &QRadioButton::clicked, this, &MainWindow::LMDRadioButton12Click);
    connect(LMDSpinEdit1, &QSpinBox::valueChanged, this, &MainWindow::LMDSpinEdit1Change);
    connect(LMDSpinEdit2, &QSpinBox::valueChanged, this, &MainWindow::LMDSpinEdit2Change);
}

// "Über Tarvolin" and the side banner both show the about box.
void MainWindow::LMDButton10Click() {
    AboutBox about(this);
    about.exec();
}

void MainWindow::LMDFill1Click() {
    LMDButton10Click();
}

// "Hilfe" opens the help thread in the browser.
void MainWindow::LMDButton11Click() {
    seams_.openUrl(QUrl(QString::fromUtf8(build::helpUrl)));
}

} // namespace tarvolin::app
