/*
 * Clicks the main window's buttons and checks what each leaves behind: memo text, log lines,
 * caption, round buffers, window width, settings file bytes, opened addresses and the about box.
 * The Paste rows feed variants of one sample report through the clipboard. The rows show that
 * recognition depends on "Verteidiger" and on "Angreifer" written in that exact case, and that a
 * report wrapped in [quote] tags gets its own caption with no verdict line.
 */
#include "window_fixture.hpp"

#include <tarvolin/build_config.hpp>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

namespace tarvolin::app::test {
namespace {

using test::PrintTo;

// Loaded once from a fixture file when the test binary starts, and shared by every test below.
const QString report = fixtureReport("one_round_tabs_attacker_wins_grouped.txt");

// A null clipboard means the clipboard is cleared; memoKeepsText says whether the pasted text
// stays in the memo or the memo ends empty; captionSuffix is appended to baseCaption.
struct PasteRow {
    std::string name;
    QString clipboard;
    bool memoKeepsText;
    QStringList log;
    QString captionSuffix;
};

class Paste : public WindowTest, public testing::WithParamInterface<PasteRow> {};

TEST_P(Paste, ReplacesTheMemoAndGivesTheVerdict) {
    MainWindow& shown = openWindow();
    auto* memo = control<QPlainTextEdit>(ui::reportMemo);
    memo->setPlainText(QStringLiteral("alter Text"));
    // isNull tells a row built with QString() apart from one whose text is merely empty.
    if (GetParam().clipboard.isNull()) {
        QApplication::clipboard()->clear();
    } else {
        putOnClipboard(GetParam().clipboard);
    }

    click(ui::pasteButton);

    // The memo holds "\n" line ends, so the CRLF row expects the clipboard text with each "\r\n"
    // turned into "\n"; rows that are not recognised expect the old "alter Text" to be gone as
    // well.
    QString expectedMemo = GetParam().memoKeepsText ? GetParam().clipboard : QString();
    EXPECT_EQ(memo->toPlainText(), expectedMemo.replace("\r\n", "\n"));
    EXPECT_EQ(shown.logLines(), GetParam().log);
    EXPECT_EQ(shown.windowTitle(), shown.baseCaption() + GetParam().captionSuffix);
}

// The first log line of every paste, whatever the clipboard holds.
const QString pasted = QStringLiteral("Einfügen aus Zwischenablage");

INSTANTIATE_TEST_SUITE_P(Rows, Paste,
                         testing::Values(PasteRow{"FreshReport",
                                                  report,
                                                  true,
                                                  {pasted, "KB identifiziert.."},
                                                  " - KB identifiziert"},
                                         PasteRow{"ReportWithWindowsLineEnds",
                                                  QString(report).replace("\n", "\r\n"),
                                                  true,
                                                  {pasted, "KB identifiziert.."},
                                                  " - KB identifiziert"},
                                         PasteRow{"ConvertedReport",
                                                  "[quote]" + report + "[/quote]",
                                                  true,
                                                  {pasted},
                                                  " - KB schon einmal konvertiert!"},
                                         PasteRow{"ReportWithoutVerteidiger",
                                                  QString(report).replace("Verteidiger", "Gegner"),
                                                  false,
                                                  {pasted, "KB nicht identifiziert!"},
                                                  " - Kein KB!"},
                                         PasteRow{"AngreiferInLowerCase",
                                                  QString(report).replace("Angreifer", "angreifer"),
                                                  false,
                                                  {pasted, "KB nicht identifiziert!"},
                                                  " - Kein KB!"},
                                         PasteRow{"EmptyClipboard",
                                                  QString(),
                                                  false,
                                                  {pasted, "KB nicht identifiziert!"},
                                                  " - Kein KB!"}),
                         [](const auto& info) { return info.param.name; });

using WindowButtons = WindowTest;

// Each paste logs its own two lines, and the second paste leaves the memo exactly as the first
// did.
TEST_F(WindowButtons, PastingTwiceGivesTheVerdictTwice) {
    MainWindow& shown = openWindow();
    putOnClipboard(report);
    click(ui::pasteButton);
    click(ui::pasteButton);
    EXPECT_EQ(shown.logLines(),
              QStringList({pasted, "KB identifiziert..", pasted, "KB identifiziert.."}));
    EXPECT_EQ(memo()->toPlainText(), report);
}

// Delete clears typed text as well as the failed paste, restores the plain caption and leaves
// options such as the ticked checkbox untouched.
TEST_F(WindowButtons, DeleteAfterNoReportRestoresTheCaptionAndKeepsOptions) {
    MainWindow& shown = openWindow();
    click(ui::removeTechsCheckBox);
    putOnClipboard(QStringLiteral("kein Bericht"));
    click(ui::pasteButton);
    ASSERT_EQ(shown.windowTitle(), shown.baseCaption() + " - Kein KB!");
    memo()->setPlainText(QStringLiteral("getippt"));

    click(ui::deleteButton);

    EXPECT_EQ(shown.windowTitle(), shown.baseCaption());
    EXPECT_EQ(memo()->toPlainText(), "");
    EXPECT_EQ(shown.logLines(), QStringList({pasted, "KB nicht identifiziert!", "KB gelöscht..."}));
    EXPECT_TRUE(control<QCheckBox>(ui::removeTechsCheckBox)->isChecked());
}

// Convert fills the round buffers; delete must empty the first and the last buffer.
TEST_F(WindowButtons, DeleteEmptiesTheRoundBuffers) {
    MainWindow& shown = openWindow();
    putOnClipboard(report);
    click(ui::pasteButton);
    click(ui::convertButton);
    ASSERT_FALSE(shown.firstRoundBuffer().isEmpty());
    click(ui::deleteButton);
    EXPECT_EQ(shown.firstRoundBuffer(), "");
    EXPECT_EQ(shown.lastRoundBuffer(), "");
    EXPECT_EQ(shown.logLines().last(), "KB gelöscht...");
}

// The first toggle widens the window and writes Show=1; after the second toggle the file equals
// the old bytes plus one [Optionen] section holding Show=0, so the Show=1 value is replaced rather
// than left behind.
TEST_F(WindowButtons, OptionsTwiceReturnsWidthAndShowFlag) {
    MainWindow& shown = openWindow();
    const std::string before = settingsBytes();
    click(ui::optionsToggle);
    EXPECT_EQ(shown.width(), MainWindow::wideWidth);
    EXPECT_NE(settingsBytes().find("[Optionen]\r\nShow=1\r\n"), std::string::npos);
    click(ui::optionsToggle);
    EXPECT_EQ(shown.width(), MainWindow::narrowWidth);
    EXPECT_EQ(settingsBytes(), before + "[Optionen]\r\nShow=0\r\n");
}

// The ticked checkbox would change the settings if they were saved, so identical bytes show that
// quit saves nothing.
TEST_F(WindowButtons, QuitClosesWithoutSaving) {
    MainWindow& shown = openWindow();
    const std::string before = settingsBytes();
    click(ui::removeTechsCheckBox);
    click(ui::quitButton);
    EXPECT_FALSE(shown.isVisible());
    EXPECT_EQ(settingsBytes(), before);
}

// What the about box shows.
struct AboutBoxSeen {
    QString title;
    QStringList texts;
};

class AboutBox : public WindowTest, public testing::WithParamInterface<const char*> {};

TEST_P(AboutBox, OpensWithNameVersionAndDescription) {
    openWindow();
    AboutBoxSeen seen;
    // The about box is modal, so click does not return until it closes; the zero-time timer runs
    // inside the dialog's event loop, records what it shows and accepts it.
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.title = box->windowTitle();
        // Every label's text is collected, so the checks below need no particular label order.
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            seen.texts << label->text();
        }
        box->accept();
    });
    click(GetParam());
    EXPECT_EQ(seen.title, "Tarvolin - Info");
    EXPECT_TRUE(seen.texts.contains("Tarvolin"));
    EXPECT_TRUE(seen.texts.contains(versionText()));
    EXPECT_TRUE(seen.texts.contains(
        "Tarvolin wandelt Ogame-Kampfberichte in für Foren verwertbare Posts um."));
}

// Each parameter is the object name of the control clicked, and it also serves as the test name.
INSTANTIATE_TEST_SUITE_P(FromButtonAndBanner, AboutBox,
                         testing::Values(ui::aboutButton, ui::banner),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(WindowButtons, HelpOpensTheHelpThread) {
    openWindow();
    click(ui::helpButton);
    EXPECT_EQ(openedAddresses, QList<QUrl>{QUrl(QString::fromUtf8(build::helpUrl))});
}

} // namespace
} // namespace tarvolin::app::test
