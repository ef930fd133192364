// The window's layout: every control at the place and size the window was designed with,
// which is the window's size at start. A larger window gives its extra room to the memo;
// the controls below the memo move down with it, the options panel stays at the right edge.
// The status line at the bottom shows the latest line of the log.
#include "compact_tab_style.hpp"
#include "main_window.hpp"
#include "memo_text.hpp"
#include "place_widget.hpp"
#include "report_memo.hpp"
#include "side_banner.hpp"

#include <tarvolin/build_config.hpp>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

namespace tarvolin::app {

namespace {

// What of the status line's width its message cannot use: the indent and the size grip.
constexpr int statusLineMargins = 40;

// "Optionen" written downwards, one letter per line, for the tall narrow button; its first
// letter is the button's mnemonic.
QString oneLetterPerLine(const QString& word) {
    QStringList letters;
    for (const QChar letter : word) {
        letters << QString(letter);
    }
    return QLatin1Char('&') + letters.join(QLatin1Char('\n'));
}

} // namespace

// Captions with "&" mark the letter that Alt+letter presses; "&&" shows one ampersand.
void MainWindow::buildMainControls() {
    banner_ =
        placeWidget<SideBanner>(this, QStringLiteral("LMDFill1"), {0, 0, 41, 313},
                                QStringLiteral("Tarvolin - ") + fromEngineText(build::versionText));
    reportMemo_ = placeWidget<ReportMemo>(this, QStringLiteral("Memo1"), {48, 8, 457, 233});
    reportMemo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control; a pasted tab stays in the text.
    reportMemo_->setTabChangesFocus(true);
    reportLinkCheckBox_ = placeWidget<QCheckBox>(this, QStringLiteral("LMDCheckBox12"),
                                                 {48, 248, 89, 17}, QStringLiteral("SaveKB-Link:"));
    reportLinkEdit_ = placeWidget<QLineEdit>(this, QStringLiteral("LMDEdit4"), {144, 245, 361, 21});
    pasteButton_ = placeButton(this, QStringLiteral("LMDButton2"), {48, 280, 57, 25},
                               QStringLiteral("&Einfügen"));
    convertButton_ = placeButton(this, QStringLiteral("LMDButton3"), {112, 280, 121, 25},
                                 QStringLiteral("&Bearbeiten && Kopieren"));
    deleteButton_ = placeButton(this, QStringLiteral("LMDButton4"), {240, 280, 57, 25},
                                QStringLiteral("&Löschen"));
    helpButton_ = placeButton(this, QStringLiteral("LMDButton11"), {304, 280, 41, 25},
                              QStringLiteral("&Hilfe"));
    aboutButton_ = placeButton(this, QStringLiteral("LMDButton10"), {352, 280, 89, 25},
                               QStringLiteral("&Über Tarvolin"));
    quitButton_ = placeButton(this, QStringLiteral("LMDButton5"), {448, 280, 59, 25},
                              QStringLiteral("Bee&nden"));
    optionsToggle_ = placeButton(this, QStringLiteral("LMDButton1"), {512, 8, 17, 297},
                                 oneLetterPerLine(QStringLiteral("Optionen")));
    buildOptionsPanel();
    statusLine_ = placeWidget<QStatusBar>(this, QStringLiteral("StatusBar1"),
                                          {0, controlsHeight, narrowWidth, statusLineHeight});
    buildCountLine();
    followingControls_ = {
        {banner_, banner_->geometry(), Heightens},
        {reportMemo_, reportMemo_->geometry(), Widens | Heightens},
        {reportLinkCheckBox_, reportLinkCheckBox_->geometry(), MovesDown},
        {reportLinkEdit_, reportLinkEdit_->geometry(), MovesDown | Widens},
        {pasteButton_, pasteButton_->geometry(), MovesDown},
        {convertButton_, convertButton_->geometry(), MovesDown},
        {deleteButton_, deleteButton_->geometry(), MovesDown},
        {helpButton_, helpButton_->geometry(), MovesDown},
        {aboutButton_, aboutButton_->geometry(), MovesDown},
        {quitButton_, quitButton_->geometry(), MovesDown},
        {optionsToggle_, optionsToggle_->geometry(), MovesRight | Heightens},
        {optionsTabs_, optionsTabs_->geometry(), MovesRight | Heightens},
        {saveOptionsButton_, saveOptionsButton_->geometry(), MovesRight | MovesDown},
    };
}

void MainWindow::buildOptionsPanel() {
    optionsTabs_ =
        placeWidget<QTabWidget>(this, QStringLiteral("JvPageControl1"), {544, 8, 337, 265});
    auto* tabStyle = new CompactTabStyle;
    tabStyle->setParent(optionsTabs_);
    optionsTabs_->tabBar()->setStyle(tabStyle);
    optionsTabs_->addTab(buildGeneralTab(), QStringLiteral("&Allgemein"));
    optionsTabs_->addTab(buildColourTab(), QStringLiteral("&Farben"));
    optionsTabs_->addTab(buildCoordinatesTab(), QStringLiteral("&Koordinaten"));
    optionsTabs_->addTab(buildFleetLayoutTab(), QStringLiteral("&Typenanzeige"));
    optionsTabs_->addTab(buildUpdatesTab(), updatesTabCaption);
    saveOptionsButton_ = placeButton(this, QStringLiteral("LMDButton6"), {544, 280, 337, 25},
                                     QStringLiteral("Optionen &speichern"));
    // Hidden until start-up restores the panel: a hidden control takes no focus and no key.
    optionsTabs_->hide();
    saveOptionsButton_->hide();
}

bool MainWindow::optionsPanelShown() const {
    return !optionsTabs_->isHidden();
}

int MainWindow::designWidth() const {
    return optionsPanelShown() ? wideWidth : narrowWidth;
}

// Shows or hides the options panel. A normal window grows or shrinks by the panel and
// keeps whatever room it had beyond its design size; a maximised one keeps its size, and
// the memo takes the room the panel leaves.
void MainWindow::showOptionsPanel(bool show) {
    const int extraWidth = width() - designWidth();
    optionsTabs_->setVisible(show);
    saveOptionsButton_->setVisible(show);
    setMinimumSize(designWidth(), clientHeight);
    if ((windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) == 0) {
        resize(designWidth() + extraWidth, height());
    }
    followWindowSize();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    followWindowSize();
}

void MainWindow::followWindowSize() {
    const int extraWidth = std::max(0, width() - designWidth());
    const int extraHeight = std::max(0, height() - clientHeight);
    for (const FollowingControl& following : followingControls_) {
        QRect place = following.design;
        if ((following.follow & MovesRight) != 0) {
            place.translate(extraWidth, 0);
        }
        if ((following.follow & MovesDown) != 0) {
            place.translate(0, extraHeight);
        }
        if ((following.follow & Widens) != 0) {
            place.setWidth(place.width() + extraWidth);
        }
        if ((following.follow & Heightens) != 0) {
            place.setHeight(place.height() + extraHeight);
        }
        following.control->setGeometry(place);
    }
    statusLine_->setGeometry(0, height() - statusLineHeight, width(), statusLineHeight);
    showLatestLogLine();
}

// The latest log line, cut with "…" where the window is too narrow for it; the whole line
// shows as the status line's tooltip.
void MainWindow::showLatestLogLine() {
    const QString line = logLines_.isEmpty() ? QString() : logLines_.last();
    statusLine_->setToolTip(line);
    statusLine_->showMessage(statusLine_->fontMetrics().elidedText(
        line, Qt::ElideRight, statusLine_->width() - statusLineMargins));
}

} // namespace tarvolin::app
