// The window's fixed layout: every control at the place and size the window was designed
// with, so the narrow window (options panel hidden) simply cuts the panel off.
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
#include <QTabBar>
#include <QTabWidget>

namespace tarvolin::app {

namespace {

// "Optionen" written downwards, one letter per line, for the tall narrow button.
QString oneLetterPerLine(const QString& word) {
    QStringList letters;
    for (const QChar letter : word) {
        letters << QString(letter);
    }
    return letters.join(QLatin1Char('\n'));
}

} // namespace

void MainWindow::buildMainControls() {
    LMDFill1 =
        placeWidget<SideBanner>(this, QStringLiteral("LMDFill1"), {0, 0, 41, 313},
                                QStringLiteral("Tarvolin - ") + fromEngineText(build::versionText));
    Memo1 = placeWidget<ReportMemo>(this, QStringLiteral("Memo1"), {48, 8, 457, 233});
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    LMDCheckBox12 = placeWidget<QCheckBox>(this, QStringLiteral("LMDCheckBox12"), {48, 248, 89, 17},
                                           QStringLiteral("SaveKB-Link:"));
    LMDEdit4 = placeWidget<QLineEdit>(this, QStringLiteral("LMDEdit4"), {144, 245, 361, 21});
    LMDButton2 = placeWidget<QPushButton>(this, QStringLiteral("LMDButton2"), {48, 280, 57, 25},
                                          QStringLiteral("Einfügen"));
    // A single "&" would mark a keyboard shortcut; "&&" shows one ampersand.
    LMDButton3 = placeWidget<QPushButton>(this, QStringLiteral("LMDButton3"), {112, 280, 121, 25},
                                          QStringLiteral("Bearbeiten && Kopieren"));
    LMDButton4 = placeWidget<QPushButton>(this, QStringLiteral("LMDButton4"), {240, 280, 57, 25},
                                          QStringLiteral("Löschen"));
    LMDButton11 = placeWidget<QPushButton>(this, QStringLiteral("LMDButton11"), {304, 280, 41, 25},
                                           QStringLiteral("Hilfe"));
    LMDButton10 = placeWidget<QPushButton>(this, QStringLiteral("LMDButton10"), {352, 280, 89, 25},
                                           QStringLiteral("Über Tarvolin"));
    LMDButton5 = placeWidget<QPushButton>(this, QStringLiteral("LMDButton5"), {448, 280, 59, 25},
                                          QStringLiteral("Beenden"));
    LMDButton1 = placeWidget<QPushButton>(this, QStringLiteral("LMDButton1"), {512, 8, 17, 297},
                                          oneLetterPerLine(QStringLiteral("Optionen")));
    buildOptionsPanel();
}

void MainWindow::buildOptionsPanel() {
    JvPageControl1 =
        placeWidget<QTabWidget>(this, QStringLiteral("JvPageControl1"), {544, 8, 337, 265});
    auto* tabStyle = new CompactTabStyle;
    tabStyle->setParent(JvPageControl1);
    JvPageControl1->tabBar()->setStyle(tabStyle);
    JvPageControl1->addTab(buildGeneralTab(), QStringLiteral("Allgemein"));
    JvPageControl1->addTab(buildColourTab(), QStringLiteral("Farben"));
    JvPageControl1->addTab(buildCoordinatesTab(), QStringLiteral("Koordinaten"));
    JvPageControl1->addTab(buildFleetLayoutTab(), QStringLiteral("Typenanzeige"));
    JvPageControl1->addTab(buildUpdatesTab(), QStringLiteral(" Updates "));
    LMDButton6 = placeWidget<QPushButton>(this, QStringLiteral("LMDButton6"), {544, 280, 337, 25},
                                          QStringLiteral("Optionen speichern"));
}

} // namespace tarvolin::app
