/*
 * Drives the real window to test the "Bilanz anhängen" option and the memo's "Thread-Titel
 * kopieren" menu entry: where the check box sits and how it is restored from and saved to the
 * settings file, that a conversion appends the balance block only while it is checked, and that
 * the title entry is enabled only while the memo shows the post of the last conversion. Each test
 * writes the settings file before opening the window.
 */
#include "window_fixture.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>

namespace tarvolin::app::test {
namespace {

using test::PrintTo;

const QString report = fixtureReport("multi_round_tabs_attacker_wins_defences.txt");
const QString title = "Raumpirat vs. Tante Emma (1.638.000 Units)";
// The balance block the report must produce; it stops right after the program name, so the rest of
// the signature line takes no part in the match.
const QString balance =
    "\n\nBilanz\n"
    "Angreifer: 276.990 Units Gewinn, mit Trümmerfeld 423.390 Units Gewinn\n"
    "Verteidiger: 1.914.990 Units Verlust, mit Trümmerfeld 1.768.590 Units Verlust\n\n"
    "[size=9]Bearbeitet mit Tarvolin ";

class Balance : public WindowTest {
  protected:
    QCheckBox* balanceBox() const { return control<QCheckBox>(ui::balanceCheckBox); }
    void convert(const QString& text) const {
        memo()->setPlainText(text);
        click(ui::convertButton);
    }

    // The defaulted == lets EXPECT_EQ compare whole lists of entries.
    struct MenuEntry {
        QString text;
        bool enabled;
        bool operator==(const MenuEntry&) const = default;
    };
    // Opens the memo's context menu, notes its last two entries and chooses the one with
    // the caption given, if any, as a user would.
    std::vector<MenuEntry> useContextMenu(const QString& choose = {}) const {
        std::vector<MenuEntry> entries;
        // The callback runs while the menu is open; only the last two actions are read, and one is
        // triggered only when its caption equals choose, so the default empty caption triggers
        // neither named entry.
        useMemoContextMenu([&entries, choose](QMenu& menu) {
            const QList<QAction*> actions = menu.actions();
            for (QAction* action : actions.mid(actions.size() - 2)) {
                entries.push_back({action->text(), action->isEnabled()});
                if (action->text() == choose) {
                    action->trigger();
                }
            }
        });
        return entries;
    }
};

// The check box sits on the first tab, "&Allgemein"; a settings file without the Bilanz key
// restores it unchecked.
TEST_F(Balance, CheckBoxOnTabAllgemeinRestoredFromBilanz) {
    writeSettings("[Optionen]\r\nBilanz=1\r\nautoupdate=0\r\n");
    openWindow();
    EXPECT_EQ(balanceBox()->text(), "Bilanz anhängen");
    EXPECT_TRUE(balanceBox()->isChecked());
    auto* tabs = control<QTabWidget>(ui::optionsTabs);
    EXPECT_TRUE(tabs->widget(0)->isAncestorOf(balanceBox()));
    EXPECT_EQ(tabs->tabText(0), "&Allgemein");

    writeSettings("[Optionen]\r\nautoupdate=0\r\n");
    restart();
    EXPECT_FALSE(balanceBox()->isChecked()) << "a file without the key: unchecked";
}

TEST_F(Balance, SavedByOptionenSpeichernAndRestored) {
    writeSettings("[Optionen]\r\nautoupdate=0\r\n");
    openWindow();
    click(ui::balanceCheckBox);
    click(ui::saveOptionsButton);
    const QStringList options = linesOfSection(settingsBytes(), "Optionen");
    ASSERT_FALSE(options.isEmpty());
    EXPECT_TRUE(options.contains("Bilanz=1")) << options.join(' ').toStdString();

    restart();
    EXPECT_TRUE(balanceBox()->isChecked());
}

TEST_F(Balance, ConversionAppendsItOnlyWhenChecked) {
    writeSettings("[Optionen]\r\nautoupdate=0\r\n");
    openWindow();
    convert(report);
    EXPECT_FALSE(memo()->toPlainText().contains("Bilanz"));

    click(ui::balanceCheckBox);
    convert(report);
    EXPECT_TRUE(memo()->toPlainText().contains(balance)) << memo()->toPlainText().toStdString();
    EXPECT_EQ(clipboardText(), memo()->toPlainText());

    // A text without a result makes the balance step log that no result was found.
    convert("Angreifer Al (1:2:3)\nkein Ergebnis");
    EXPECT_TRUE(window->logLines().contains("Bilanz: kein Ergebnis im KB gefunden"));
}

TEST_F(Balance, ThreadTitleEntryCopiesTheLastConvertedReportsTitle) {
    writeSettings("[Optionen]\r\nautoupdate=0\r\n");
    openActiveWindow();
    using Entries = std::vector<MenuEntry>;
    EXPECT_EQ(useContextMenu(), Entries({{"Thread-Titel kopieren", false}, {"Vorschau", true}}))
        << "nothing converted yet";

    convert(report);
    // The conversion itself fills the clipboard, so it is overwritten here; afterwards the
    // clipboard can hold the title only because the entry was chosen.
    putOnClipboard("etwas anderes");
    EXPECT_EQ(useContextMenu("Thread-Titel kopieren"),
              Entries({{"Thread-Titel kopieren", true}, {"Vorschau", true}}));
    EXPECT_EQ(clipboardText(), title);
    EXPECT_EQ(window->logLines().last(), "Thread-Titel kopiert: " + title);

    convert("Hallo Welt");
    EXPECT_EQ(useContextMenu(), Entries({{"Thread-Titel kopieren", false}, {"Vorschau", true}}))
        << "a text without fleet headings has no title";
}

// With 16 players a side, the title names each side's first player with "+15" for the others,
// which keeps it to one subject line.
TEST_F(Balance, ThreadTitleOfManyPlayersFitsASubjectLine) {
    writeSettings("[Optionen]\r\nautoupdate=0\r\n");
    openActiveWindow();
    convert(fixtureReport("acs_16v16_six_rounds_tabs_all_types.txt"));
    useContextMenu("Thread-Titel kopieren");
    EXPECT_EQ(clipboardText(), "Nebelkrähe +15 vs. Bastion +15 (1.185.467.000 Units)");
}

// Declared ahead so StaleTitleRow can hold a function taking a StaleTitle.
class StaleTitle;

struct StaleTitleRow {
    std::string name;
    std::function<void(StaleTitle&)> change;
};

// The using-declarations make click and memo public, so the row lambdas outside the class can call
// them.
class StaleTitle : public Balance, public testing::WithParamInterface<StaleTitleRow> {
  public:
    using Balance::click;
    using Balance::memo;
};

// Once the memo no longer holds the converted report's post, its title is no longer on
// screen either: the entry waits for the next conversion.
TEST_P(StaleTitle, EntryIsDisabledUntilTheNextConversion) {
    writeSettings("[Optionen]\r\nautoupdate=0\r\n");
    openActiveWindow();
    convert(report);
    putOnClipboard("anderer Bericht");

    // The row's change: clicking delete, clicking paste, or typing one character into the memo.
    GetParam().change(*this);

    using Entries = std::vector<MenuEntry>;
    EXPECT_EQ(useContextMenu(), Entries({{"Thread-Titel kopieren", false}, {"Vorschau", true}}));
    convert(report);
    EXPECT_EQ(useContextMenu(), Entries({{"Thread-Titel kopieren", true}, {"Vorschau", true}}));
}

// The last argument names each instance after its row, as in
// Rows/StaleTitle.EntryIsDisabledUntilTheNextConversion/Delete.
INSTANTIATE_TEST_SUITE_P(
    Rows, StaleTitle,
    testing::Values(StaleTitleRow{"Delete", [](StaleTitle& t) { t.click(ui::deleteButton); }},
                    StaleTitleRow{"Paste", [](StaleTitle& t) { t.click(ui::pasteButton); }},
                    StaleTitleRow{"Typing",
                                  [](StaleTitle& t) { QTest::keyClicks(t.memo(), "x"); }}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tarvolin::app::test
