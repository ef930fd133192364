/*
 * Tests how the main window drives its post preview: F5 or the memo's context menu create one
 * PreviewWindow child when first wanted, and that preview re-renders as the user pastes, converts,
 * types or changes the format. The PostPreview fixture finds the child through findChild and reads
 * the QTextBrowser named previewText as plain text. It compares that text with renderedAlone, a
 * second PreviewWindow built on its own settings file, whose output serves as the expected
 * rendering. Further tests cover placement beside the main window, a settings write error reaching
 * the fixture's errors list, the Discord page colour and switch, and quitting while the preview is
 * open.
 */
#include "window_fixture.hpp"

#include "app/preview_window.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <fstream>

namespace tarvolin::app::test {
namespace {

const QString report = fixtureReport("multi_round_tabs_attacker_wins_defences.txt");

class PostPreview : public WindowTest {
  protected:
    // Returns null until the preview is first wanted; the tests rely on that before pressing F5.
    PreviewWindow* preview() const { return window->findChild<PreviewWindow*>(); }
    QTextDocument* previewDocument() const {
        return preview()->findChild<QTextBrowser*>("previewText")->document();
    }
    QString previewShows() const { return previewDocument()->toPlainText(); }
    void pressF5() const { QTest::keyClick(window.get(), Qt::Key_F5); }

    // What a preview of its own, on another settings file, shows for the post.
    QString renderedAlone(const QString& post, convert::MarkupFormat format) const {
        // A fresh temporary folder keeps this preview's stored choices apart from the window under
        // test, so only the post and the format decide its text.
        QTemporaryDir otherFolder;
        PreviewWindow alone(otherFolder.filePath("tarvolin.ini").toStdString(), smileyFolder);
        alone.showPost(post, format);
        return alone.findChild<QTextBrowser*>("previewText")->document()->toPlainText();
    }
    void pasteReport() const {
        putOnClipboard(report);
        click(ui::pasteButton);
    }
};

TEST_F(PostPreview, OpensBesideTheWindowNotOverIt) {
    openActiveWindow();
    // The top-left corner of the available area leaves room beside the window, so the preview can
    // open without overlapping and still fit on the screen.
    window->move(window->screen()->availableGeometry().topLeft());
    pressF5();
    ASSERT_NE(preview(), nullptr);
    const QRect previewFrame = preview()->frameGeometry();
    EXPECT_FALSE(previewFrame.intersects(window->frameGeometry()))
        << previewFrame.x() << "," << previewFrame.y() << " " << previewFrame.width() << "x"
        << previewFrame.height();
    EXPECT_TRUE(window->screen()->availableGeometry().contains(previewFrame));
    EXPECT_GE(previewFrame.width(), PreviewWindow::leastSize.width());
}

TEST_F(PostPreview, F5OpensOnePreviewOfTheMemo) {
    openActiveWindow();
    memo()->setPlainText("[b]fett[/b] und [color=#FF0000]rot[/color]");
    ASSERT_EQ(preview(), nullptr) << "the preview is made when first wanted";

    pressF5();

    ASSERT_NE(preview(), nullptr);
    EXPECT_TRUE(preview()->isVisible());
    EXPECT_TRUE(preview()->isWindow());
    EXPECT_EQ(previewShows(), "fett und rot");
    EXPECT_TRUE(previewDocument()->find("fett").charFormat().font().bold());

    preview()->close();
    window->activateWindow();
    // F5 only reaches the active window, so after closing the preview the test waits until the
    // main window is active again.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    pressF5();
    EXPECT_TRUE(preview()->isVisible());
    // Reopening reuses the existing preview, so exactly one PreviewWindow child exists.
    EXPECT_EQ(window->findChildren<PreviewWindow*>().size(), 1);
}

TEST_F(PostPreview, MemoContextMenuEndsWithVorschauBesideTheStandardEntries) {
    openActiveWindow();
    memo()->setPlainText("[b]fett[/b]");
    QStringList entries;
    // Picks "Vorschau", the last entry, as a user would.
    useMemoContextMenu([&entries](QMenu& menu) {
        for (const QAction* action : menu.actions()) {
            entries << action->text();
        }
        menu.actions().last()->trigger();
    });

    ASSERT_FALSE(entries.isEmpty());
    EXPECT_EQ(entries.last(), "Vorschau");
    // Eight or more entries show that the editor's standard menu was kept and Vorschau was
    // appended after it rather than replacing it.
    EXPECT_GE(entries.size(), 8) << "the editor's own entries stay: "
                                 << entries.join(", ").toStdString();
    ASSERT_NE(preview(), nullptr);
    EXPECT_TRUE(preview()->isVisible());
    EXPECT_EQ(previewShows(), "fett");
}

TEST_F(PostPreview, FollowsPastingConvertingTypingAndTheFormat) {
    openActiveWindow();
    // Colourizing is switched on first so that the later convert step adds [color= tags, which the
    // preview must render away.
    click(ui::colourizeCheckBox);
    pressF5();
    ASSERT_NE(preview(), nullptr);

    pasteReport();
    EXPECT_EQ(previewShows(), renderedAlone(memo()->toPlainText(), convert::MarkupFormat::Bbcode));

    click(ui::convertButton);
    const QString post = memo()->toPlainText();
    ASSERT_TRUE(post.contains("[color=")) << "KB einfärben colours the post";
    EXPECT_EQ(previewShows(), renderedAlone(post, convert::MarkupFormat::Bbcode));
    EXPECT_FALSE(previewShows().contains("[color="));

    click(ui::messengerRadio);
    // The Messenger format shows the post exactly as written, tags included.
    EXPECT_EQ(previewShows(), post) << "Messenger shows the text as it is";
    click(ui::rapitforumRadio);
    EXPECT_EQ(previewShows(), renderedAlone(post, convert::MarkupFormat::Bbcode));

    memo()->setFocus();
    memo()->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo(), " [b]Ende[/b]");
    EXPECT_TRUE(previewShows().endsWith(" Ende"));
}

TEST_F(PostPreview, ReopenedPreviewShowsTheTextChangedWhileItWasClosed) {
    openActiveWindow();
    memo()->setPlainText("vorher");
    pressF5();
    preview()->close();
    memo()->setPlainText("[b]nachher[/b]");

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    pressF5();

    EXPECT_EQ(previewShows(), "nachher");
}

TEST_F(PostPreview, AStoreErrorOfTheBackgroundSwitchReachesTheErrorReport) {
    // A regular file named blocker makes blocker/tarvolin.ini unwritable, because part of the path
    // is not a folder, so storing the switch fails.
    std::ofstream(folder.filePath("blocker").toStdString()) << "a file, not a folder";
    settingsFile = folder.filePath("blocker/tarvolin.ini").toStdString();
    openActiveWindow();
    // Clears what start-up reported, so the single expected error comes from the switch alone.
    errors.clear();
    pressF5();
    ASSERT_NE(preview(), nullptr);

    preview()->findChild<QCheckBox*>("darkBackgroundSwitch")->click();

    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains("kann nicht geschrieben werden"))
        << errors.first().toStdString();
}

// A Discord post shows as its messages on Discord's dark page, whatever the forum switch
// says; a forum format gives the switch back.
TEST_F(PostPreview, DiscordPostsShowAsTheirMessagesOnDiscordsPage) {
    // Discord=1 selects the Discord format, and autoupdate=0 keeps the start-up update check out
    // of the test.
    writeSettings("[Optionen]\r\nShow=1\r\nDiscord=1\r\nFormat=1\r\nautoupdate=0\r\n");
    openActiveWindow();
    putOnClipboard(fixtureReport("acs_16v16_six_rounds_tabs_all_types.txt"));
    click(ui::pasteButton);
    click(ui::convertButton);
    pressF5();
    ASSERT_NE(preview(), nullptr);
    auto* darkSwitch = preview()->findChild<QCheckBox*>("darkBackgroundSwitch");
    auto* view = preview()->findChild<QTextBrowser*>("previewText");
    // Samples a pixel near the view's corner, where the page background shows rather than text.
    const auto pageColour = [view] { return view->viewport()->grab().toImage().pixelColor(2, 2); };

    // A converted post is split into messages with numbered headers; the preview shows those
    // headers but no escape characters or code fences, on a fixed page colour with the dark switch
    // disabled.
    EXPECT_TRUE(previewShows().contains("Nachricht 2 von ")) << previewShows().toStdString();
    EXPECT_FALSE(previewShows().contains(QChar(0x1b)));
    EXPECT_FALSE(previewShows().contains("```"));
    EXPECT_EQ(pageColour(), QColor(0x31, 0x33, 0x38));
    EXPECT_FALSE(darkSwitch->isEnabled());

    // A forum format drops the message split, enables the switch again and leaves the fixed page
    // colour.
    click(ui::bbcodeRadio);
    EXPECT_FALSE(previewShows().contains("Nachricht 2 von "));
    EXPECT_TRUE(darkSwitch->isEnabled());
    EXPECT_NE(pageColour(), QColor(0x31, 0x33, 0x38));
}

TEST_F(PostPreview, ClosingTheMainWindowEndsTheProgramWhileThePreviewIsOpen) {
    openActiveWindow();
    pressF5();
    ASSERT_TRUE(preview()->isVisible());
    // The zero timeout queues the quit click, so it runs only after exec below has started the
    // event loop.
    QTimer::singleShot(0, window.get(), [this] { click(ui::quitButton); });
    // Ends a program that the open preview keeps running; stopped with the test.
    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    QObject::connect(&stillRunning, &QTimer::timeout, [] { QApplication::exit(1); });
    stillRunning.start(5000);
    // exec returns 0 when closing the main window quits the application; otherwise the fallback
    // timer makes it return 1 after five seconds.
    EXPECT_EQ(QApplication::exec(), 0) << "the program still ran after the main window closed";
}

} // namespace
} // namespace tarvolin::app::test
