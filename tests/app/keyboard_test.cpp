/*
 * Checks keyboard use of the main window: Tab leaves the memo instead of inserting a tab, the
 * hidden options panel stays out of the focus chain, Return and keypad Enter press a focused
 * button, and each main button and tab has an Alt letter of its own that acts. Keyboard adds
 * focusChain, which walks Tab or Shift+Tab from the memo until focus comes back. mnemonicOf
 * extracts the letter that a caption's ampersand marks. Where a test needs controls of the options
 * panel, it writes the settings before opening the window.
 */
#include "window_fixture.hpp"

#include <QApplication>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>

namespace tarvolin::app::test {
namespace {

using test::PrintTo;

const QString report = fixtureReport("one_round_tabs_attacker_wins_grouped.txt");

class Keyboard : public WindowTest {
  protected:
    QWidget* focused() const { return QApplication::focusWidget(); }
    // Every control that Tab (or Shift+Tab) reaches from the memo, once round the window.
    QList<QWidget*> focusChain(Qt::KeyboardModifiers modifiers) const {
        QList<QWidget*> reached;
        memo()->setFocus();
        // The bound of 100 steps ends the walk even if focus never comes back to the memo.
        for (int step = 0; step < 100; ++step) {
            QTest::keyClick(focused(), Qt::Key_Tab, modifiers);
            // Stops on return to the memo, so the memo itself is never in the list.
            if (focused() == memo()) {
                break;
            }
            reached << focused();
        }
        return reached;
    }
};

TEST_F(Keyboard, TabLeavesTheMemoAndPastedTabsStay) {
    openActiveWindow();
    putOnClipboard(report);
    click(ui::pasteButton);
    // Without tabs in the pasted text, the check that they stay would prove nothing.
    ASSERT_TRUE(memo()->toPlainText().contains('\t'));
    memo()->setFocus();

    QTest::keyClick(memo(), Qt::Key_Tab);

    // The first stop after the memo is the link checkbox.
    EXPECT_EQ(focused(), control<QWidget>(ui::reportLinkCheckBox));
    EXPECT_EQ(memo()->toPlainText(), report);
}

// With the options panel hidden, neither Tab nor Shift+Tab reaches one of its controls, so
// no key can change or save an option that cannot be seen.
TEST_F(Keyboard, TheHiddenOptionsPanelTakesNoFocus) {
    openActiveWindow();
    for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
        const QList<QWidget*> chain = focusChain(modifiers);
        // Reaching the quit button in each direction shows that the walk really went round the
        // window.
        EXPECT_TRUE(chain.contains(control<QWidget>(ui::quitButton)));
        for (QWidget* reached : chain) {
            EXPECT_TRUE(reached->isVisible()) << reached->objectName().toStdString();
        }
    }
}

struct EnterRow {
    std::string name;
    Qt::Key key;
};

class EnterOnAButton : public Keyboard, public testing::WithParamInterface<EnterRow> {};

TEST_P(EnterOnAButton, PressesIt) {
    MainWindow& shown = openActiveWindow();
    memo()->setPlainText(report);
    auto* deleteButton = control<QPushButton>(ui::deleteButton);
    deleteButton->setFocus();

    // The key goes to the focused delete button, which must empty the memo and log one line.
    QTest::keyClick(deleteButton, GetParam().key);

    EXPECT_EQ(memo()->toPlainText(), "");
    EXPECT_EQ(shown.logLines(), QStringList{"KB gelöscht..."});
}

INSTANTIATE_TEST_SUITE_P(Rows, EnterOnAButton,
                         testing::Values(EnterRow{"Return", Qt::Key_Return},
                                         EnterRow{"KeypadEnter", Qt::Key_Enter}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Keyboard, EnterPressesAButtonOfTheOptionsToo) {
    writeSettings("[Optionen]\r\nShow=1\r\nautoupdate=0\r\n");
    openActiveWindow();
    auto* checkNow = control<QPushButton>(ui::checkUpdatesButton);
    // Tab 4 holds the update button, which is focused directly.
    control<QTabWidget>(ui::optionsTabs)->setCurrentIndex(4);
    checkNow->setFocus();

    QTest::keyClick(checkNow, Qt::Key_Return);

    // The request is waited for, not read at once, and exactly one must arrive.
    EXPECT_TRUE(waitFor([&] { return updateServer.requestCount() == 1; }));
}

// The letter after a single "&" of a caption; none without one.
QChar mnemonicOf(const QString& caption) {
    // "&&" stands for a literal ampersand and is removed first so it is not taken as a marker;
    // e.g. "&Bearbeiten && Kopieren" becomes "&Bearbeiten Kopieren", which gives 'B'.
    const QString withoutAmpersands = QString(caption).replace("&&", "");
    const qsizetype marker = withoutAmpersands.indexOf('&');
    // Upper-cased so that 'b' and 'B' count as the same letter.
    return marker < 0 ? QChar() : withoutAmpersands.at(marker + 1).toUpper();
}

// Each main button and each tab has a letter of its own.
TEST_F(Keyboard, MainButtonsAndTabsHaveMnemonicsOfTheirOwn) {
    openWindow();
    QStringList captions;
    for (const char* button :
         {ui::pasteButton, ui::convertButton, ui::deleteButton, ui::helpButton, ui::aboutButton,
          ui::quitButton, ui::optionsToggle, ui::saveOptionsButton}) {
        captions << control<QPushButton>(button)->text();
    }
    auto* tabs = control<QTabWidget>(ui::optionsTabs);
    for (int i = 0; i < tabs->count(); ++i) {
        captions << tabs->tabText(i);
    }
    QSet<QChar> letters;
    for (const QString& caption : captions) {
        const QChar letter = mnemonicOf(caption);
        // Every caption must mark a letter, and no two may share one.
        EXPECT_TRUE(letter.isLetter()) << caption.toStdString();
        EXPECT_FALSE(letters.contains(letter)) << caption.toStdString();
        letters.insert(letter);
    }
}

struct MnemonicRow {
    std::string name;
    Qt::Key key;
    std::function<bool(const MainWindow&)> done;
};

class Mnemonic : public Keyboard, public testing::WithParamInterface<MnemonicRow> {};

TEST_P(Mnemonic, AltAndTheLetterActs) {
    writeSettings("[Optionen]\r\nShow=1\r\nautoupdate=0\r\n");
    const MainWindow& shown = openActiveWindow();
    putOnClipboard(report);
    // The memo holds other text and the clipboard holds the report, so the paste row shows a real
    // change.
    memo()->setPlainText(QStringLiteral("alter Text"));
    memo()->setFocus();

    // Alt and the letter go to the memo, away from the button they must press.
    QTest::keyClick(memo(), GetParam().key, Qt::AltModifier);

    // A mnemonic presses its button with a short animation, as a click would show.
    EXPECT_TRUE(waitFor([&] { return GetParam().done(shown); }));
}

// The row lambdas only get the window, so the memo is looked up by its object name.
QString memoText(const MainWindow& shown) {
    return shown.findChild<QPlainTextEdit*>(ui::reportMemo)->toPlainText();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Mnemonic,
    testing::Values(
        MnemonicRow{"Paste", Qt::Key_E,
                    [](const MainWindow& shown) { return memoText(shown) == report; }},
        MnemonicRow{"Convert", Qt::Key_B,
                    [](const MainWindow& shown) {
                        return memoText(shown).contains("Bearbeitet mit Tarvolin");
                    }},
        MnemonicRow{"HideOptions", Qt::Key_O,
                    [](const MainWindow& shown) {
                        return shown.findChild<QTabWidget*>(ui::optionsTabs)->isHidden();
                    }},
        MnemonicRow{"CoordinatesTab", Qt::Key_K,
                    [](const MainWindow& shown) {
                        // Index 2 is the coordinates tab.
                        return shown.findChild<QTabWidget*>(ui::optionsTabs)->currentIndex() == 2;
                    }}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tarvolin::app::test
