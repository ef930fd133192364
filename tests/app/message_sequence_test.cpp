// A post of several messages handed out one by one: "Bearbeiten & Kopieren" copies the
// first, the button beside it each next one, until the memo changes.
#include "window_fixture.hpp"

#include "app/memo_text.hpp"
#include "convert/conversion.hpp"
#include "settings/ini_colour_source.hpp"
#include "settings/option_model.hpp"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace tarvolin::app::test {
namespace {

using test::PrintTo;

// Loaded once for all tests; the small report is asserted below to give a single message, and the
// large one at least three.
const QString bigReport = fixtureReport("acs_16v16_six_rounds_tabs_all_types.txt");
const QString smallReport = fixtureReport("one_round_tabs_attacker_wins_grouped.txt");

// The messages the engine makes of the report with the options and colours of the file,
// with the "\n" line ends of the clipboard.
QStringList engineMessages(const QString& report, const std::filesystem::path& settings) {
    // Builds the expected clipboard texts without the window: it reads the same settings file the
    // window uses, runs the engine directly, and turns each message back into "\n" line ends with
    // withNewlines.
    const settings::IniFile file(settings);
    const settings::IniColourSource colours{file};
    std::u32string input;
    for (const char32_t c : toEngineText(report)) {
        // Each "\n" becomes "\r\n" before conversion, so "a\nb" reaches the engine as "a\r\nb";
        // every other character is copied as it is.
        input += c == U'\n' ? std::u32string(U"\r\n") : std::u32string(1, c);
    }
    QStringList messages;
    for (const std::u32string& message :
         convert::convertReport(input, settings::loadOptions(file).conversion, colours).messages) {
        messages << withNewlines(message);
    }
    return messages;
}

// The using declarations make the fixture's protected helpers public, so the EndRow lambdas, which
// receive a MessageSequence&, can call them.
class MessageSequence : public WindowTest {
  public:
    using WindowTest::click;
    using WindowTest::memo;
    using WindowTest::putOnClipboard;
    // Pasting puts the clipboard's report into the memo, and converting then copies the first
    // message; the clipboard therefore ends up holding output, not the report.
    void convert(const QString& report) {
        putOnClipboard(report);
        click(ui::pasteButton);
        click(ui::convertButton);
    }

  protected:
    void SetUp() override {
        // Written before openWindow, so the window starts with these options, and engineMessages
        // reads the same file through settingsPath().
        writeSettings("[Optionen]\r\nDiscord=1\r\nFormat=1\r\nautoupdate=0\r\n");
        openWindow();
    }
    QPushButton* nextButton() const { return control<QPushButton>(ui::nextMessageButton_); }
    // The next button takes the place of "Hilfe" and "Über Tarvolin", so the sequence counts as
    // shown only when it is visible and both of those are hidden.
    bool sequenceShown() const {
        return nextButton()->isVisible() && !control<QWidget>(ui::helpButton)->isVisible() &&
               !control<QWidget>(ui::aboutButton)->isVisible();
    }
};

TEST_F(MessageSequence, HandsOutEveryMessageInTurnAndTheMemoKeepsThePost) {
    const QStringList messages = engineMessages(bigReport, settingsPath());
    // Three or more messages make sure at least one middle message is handed out by the button.
    ASSERT_GE(messages.size(), 3);
    const QString count = QString::number(messages.size());
    convert(bigReport);
    const QString post = memo()->toPlainText();
    EXPECT_FALSE(post.startsWith("(1/"));

    // The button is clicked only while messages remain; with four messages it is clicked three
    // times, and the loop's last pass just checks the fourth.
    for (qsizetype handedOut = 1; handedOut <= messages.size(); ++handedOut) {
        const QString number = QString::number(handedOut);
        EXPECT_EQ(clipboardText(), messages.at(handedOut - 1)) << handedOut;
        EXPECT_EQ(statusLine(), "Nachricht " + number + "/" + count + " in der Zwischenablage");
        ASSERT_TRUE(sequenceShown());
        if (handedOut < messages.size()) {
            EXPECT_EQ(nextButton()->text(),
                      "Nächste Nachricht (" + QString::number(handedOut + 1) + "/" + count + ")");
            EXPECT_TRUE(nextButton()->isEnabled());
            click(ui::nextMessageButton_);
        }
    }
    // After the last message, the caption reads for example "Nachricht 4/4 kopiert" and the button
    // is disabled.
    EXPECT_EQ(nextButton()->text(), "Nachricht " + count + "/" + count + " kopiert");
    EXPECT_FALSE(nextButton()->isEnabled());
    EXPECT_EQ(memo()->toPlainText(), post);
}

// Enter hands out message after message; after the last the focus is not on "Löschen",
// where one Enter more would empty the memo.
TEST_F(MessageSequence, EnterHandsOutEachNextAndTheLastLeavesTheFocusOffLoeschen) {
    // The window must be active for setFocus and the focus check to take effect.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    convert(bigReport);
    nextButton()->setFocus();
    const qsizetype count = engineMessages(bigReport, settingsPath()).size();
    // The first message was already handed out by convert, so count-1 presses of Return hand out
    // the rest.
    for (qsizetype handedOut = 1; handedOut < count; ++handedOut) {
        QTest::keyClick(nextButton(), Qt::Key_Return);
    }
    EXPECT_FALSE(nextButton()->isEnabled());
    EXPECT_TRUE(control<QWidget>(ui::convertButton)->hasFocus());
}

// Beside "Bearbeiten & Kopieren", with "Löschen" after it where "Hilfe" and "Über Tarvolin"
// stood; everything stands as before once the sequence ends.
TEST_F(MessageSequence, StandsBesideTheConvertButtonAndGivesTheRowBack) {
    convert(bigReport);
    // The button stands at x 240, where "Löschen" stood; "Löschen" moves to 384, which is 240 plus
    // the width 137 plus a gap of 7.
    EXPECT_EQ(nextButton()->geometry(), QRect(240, 280, 137, 25));
    EXPECT_GE(nextButton()->width(), nextButton()->sizeHint().width()) << "caption clipped";
    EXPECT_EQ(control<QWidget>(ui::deleteButton)->geometry(), QRect(384, 280, 57, 25));
    window->resize(window->width(), window->height() + 40);
    // Growing the window by 40 moves the whole row from y 280 to 320, the next button included.
    EXPECT_EQ(nextButton()->geometry(), QRect(240, 320, 137, 25));

    click(ui::deleteButton);

    EXPECT_FALSE(nextButton()->isVisible());
    EXPECT_TRUE(control<QWidget>(ui::helpButton)->isVisible());
    EXPECT_TRUE(control<QWidget>(ui::aboutButton)->isVisible());
    // "Löschen" goes back to x 240 on the moved row at y 320.
    EXPECT_EQ(control<QWidget>(ui::deleteButton)->geometry(), QRect(240, 320, 57, 25));
}

struct EndRow {
    const char* name;
    // The action that should end a running sequence; it is called on the test object.
    std::function<void(MessageSequence&)> end;
};

class EndSequence : public MessageSequence, public testing::WithParamInterface<EndRow> {};

TEST_P(EndSequence, HidesTheButton) {
    convert(bigReport);
    // One click leaves the sequence in its middle, so each ending is tried while messages are
    // still left.
    click(ui::nextMessageButton_);
    ASSERT_TRUE(sequenceShown());
    GetParam().end(*this);
    EXPECT_FALSE(nextButton()->isVisible());
    EXPECT_TRUE(control<QWidget>(ui::helpButton)->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EndSequence,
    testing::Values(EndRow{"AnEditOfTheMemo",
                           [](MessageSequence& t) {
                               // The memo must hold the focus, or the typed X would go to the next
                               // button.
                               t.memo()->setFocus();
                               QTest::keyClick(t.memo(), Qt::Key_X);
                           }},
                    EndRow{"Loeschen", [](MessageSequence& t) { t.click(ui::deleteButton); }},
                    EndRow{"ANewPaste",
                           [](MessageSequence& t) {
                               t.putOnClipboard(smallReport);
                               t.click(ui::pasteButton);
                           }},
                    EndRow{"APostOfOneMessage",
                           [](MessageSequence& t) { t.convert(smallReport); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessageSequence, APostOfOneMessageIsCopiedWholeWithoutTheButton) {
    convert(smallReport);
    // ASSERT stops the test if the small report ever gives more than one message, because the
    // checks below assume exactly one.
    ASSERT_EQ(engineMessages(smallReport, settingsPath()).size(), 1);
    EXPECT_EQ(clipboardText(), memo()->toPlainText());
    EXPECT_EQ(statusLine(), "In die Zwischenablage kopiert");
    EXPECT_FALSE(nextButton()->isVisible());
}

} // namespace
} // namespace tarvolin::app::test
