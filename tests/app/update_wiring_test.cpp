/*
 * Drives the update check through the real main window against the fixture's local updateServer.
 * The tests check the update log lines, the download button, the blinking tab caption, the main
 * log, the status line and the error report. A served code higher than runningCode() counts as an
 * update.
 */
#include "window_fixture.hpp"

#include <tarvolin/build_config.hpp>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace tarvolin::app::test {
namespace {

// Only line endings are compared, because the start of each log line varies; the running code is
// part of the expected ending.
QString noUpdateLineEnd() {
    return ": Kein Update verfügbar! (Code: " + QString::number(runningCode()) + ")";
}

class UpdateCheckInWindow : public WindowTest {
  protected:
    void openWithoutAutomaticCheck() {
        // Turning off the start-up check keeps the log empty until the test clicks, so the line
        // counts below begin at zero.
        writeSettings("[Optionen]\r\nautoupdate=0\r\n");
        openWindow();
    }
    QStringList resultLines() {
        const QString text = control<QPlainTextEdit>(ui::updateLog)->toPlainText();
        // Splitting an empty text would give one empty line, so empty text is mapped to zero
        // lines.
        return text.isEmpty() ? QStringList() : text.split('\n');
    }
    bool waitForLines(int count) {
        return waitFor([&] { return resultLines().size() == count; });
    }
    QString updatesTabCaption() { return control<QTabWidget>(ui::optionsTabs)->tabText(4); }
};

TEST_F(UpdateCheckInWindow, NewerVersionShowsDownloadButtonAndBlinksTheTab) {
    updateServer.answerWith(QByteArray::number(runningCode() + 1));
    openWithoutAutomaticCheck();
    ASSERT_TRUE(control<QPushButton>(ui::downloadPageButton)->isHidden());

    click(ui::checkUpdatesButton);

    // A finished check writes two lines: the search line and then its result.
    ASSERT_TRUE(waitForLines(2));
    EXPECT_TRUE(resultLines()[1].endsWith(": Update verfügbar!"));
    EXPECT_FALSE(control<QPushButton>(ui::downloadPageButton)->isHidden());
    // The timer ticks every 1000 ms and switches the caption between " &Updates " and
    // "!&Updates!"; the two waits below see one full blink out and back.
    auto* timer = control<QTimer>("Timer1");
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_EQ(updatesTabCaption(), " &Updates ");
    EXPECT_TRUE(waitFor([&] { return updatesTabCaption() == "!&Updates!"; }));
    EXPECT_TRUE(waitFor([&] { return updatesTabCaption() == " &Updates "; }));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(UpdateCheckInWindow, DownloadButtonOpensTheDownloadPage) {
    updateServer.answerWith(QByteArray::number(runningCode() + 1));
    openWithoutAutomaticCheck();
    click(ui::checkUpdatesButton);
    ASSERT_TRUE(waitForLines(2));
    click(ui::downloadPageButton);
    EXPECT_EQ(openedAddresses, QList<QUrl>{QUrl(QString::fromUtf8(build::downloadUrl))});
}

TEST_F(UpdateCheckInWindow, SameVersionChangesNothingElse) {
    openWithoutAutomaticCheck();
    click(ui::checkUpdatesButton);
    ASSERT_TRUE(waitForLines(2));
    EXPECT_TRUE(resultLines()[1].endsWith(noUpdateLineEnd()));
    EXPECT_TRUE(control<QPushButton>(ui::downloadPageButton)->isHidden());
    EXPECT_FALSE(control<QTimer>("Timer1")->isActive());
}

TEST_F(UpdateCheckInWindow, FailedCheckGoesToTheErrorReport) {
    // A trailing newline after the code makes the check fail: the error is reported, the log keeps
    // only the search line and the button stays hidden.
    updateServer.answerWith(QByteArray::number(runningCode() + 1) + "\n");
    openWithoutAutomaticCheck();
    click(ui::checkUpdatesButton);
    ASSERT_TRUE(waitFor([&] { return !errors.isEmpty(); }));
    EXPECT_EQ(resultLines().size(), 1);
    EXPECT_TRUE(control<QPushButton>(ui::downloadPageButton)->isHidden());
}

const QString refusedReason = QStringLiteral(
    "Der Update-Server konnte nicht abgefragt werden: Der Server 127.0.0.1 hat die Verbindung "
    "abgelehnt.");

// Without network every start would otherwise open an error box.
TEST_F(UpdateCheckInWindow, FailedCheckAtStartUpOnlyWritesItsReason) {
    // With the server closed, the connection is refused; the check at start-up writes its reason
    // to the update log, the main log and the status line, but adds nothing to errors.
    updateServer.refuse();
    MainWindow& shown = openWindow();
    ASSERT_TRUE(waitForLines(2));
    EXPECT_TRUE(resultLines()[1].endsWith(": " + refusedReason)) << resultLines()[1].toStdString();
    EXPECT_EQ(shown.logLines(), QStringList{refusedReason});
    EXPECT_EQ(statusLineInFull(), refusedReason);
    // In the narrow window the status line is cut and ends in '…'; with that character chopped
    // off, what remains must be the start of the full reason.
    ASSERT_TRUE(statusLine().endsWith(u'…')) << "too long for the narrow window";
    EXPECT_TRUE(refusedReason.startsWith(statusLine().chopped(1)));
    shown.resize(shown.width() + 400, shown.height());
    EXPECT_EQ(statusLine(), refusedReason) << "a wider window has room for the whole line";
    EXPECT_TRUE(errors.isEmpty());

    click(ui::checkUpdatesButton);
    ASSERT_TRUE(waitFor([&] { return !errors.isEmpty(); }));
    EXPECT_EQ(errors, QStringList{refusedReason});
    // The third line is the clicked check's search line; its failure goes only to errors.
    EXPECT_EQ(resultLines().size(), 3) << "the check the user asked for only opens the box";
}

TEST_F(UpdateCheckInWindow, SilentServerTimesOutWhileTheWindowKeepsWorking) {
    updateServer.neverAnswer();
    // A short timeout keeps the test from waiting on the silent server for the normal duration.
    updateTimeout = std::chrono::milliseconds(300);
    MainWindow& shown = openWindow();
    // Waiting for the request makes sure the start-up check is in progress before the clicks.
    ASSERT_TRUE(waitFor([&] { return updateServer.requestCount() == 1; }));

    click(ui::deleteButton);
    click(ui::checkUpdatesButton);
    // Delete still works while the check waits, and the second check click writes nothing.
    EXPECT_EQ(shown.logLines(), QStringList{"KB gelöscht..."});

    ASSERT_TRUE(waitFor([&] { return !errors.isEmpty(); }));
    EXPECT_EQ(errors.size(), 1);
    // One line and one request show that the click during the running check started none.
    EXPECT_EQ(resultLines().size(), 1) << "a second check is not started while one runs";
    EXPECT_EQ(updateServer.requestCount(), 1);
}

// A second check appends two more lines instead of replacing the first two.
TEST_F(UpdateCheckInWindow, TwoChecksGiveFourLinesInOrder) {
    openWithoutAutomaticCheck();
    click(ui::checkUpdatesButton);
    ASSERT_TRUE(waitForLines(2));
    click(ui::checkUpdatesButton);
    ASSERT_TRUE(waitForLines(4));
    const QStringList lines = resultLines();
    EXPECT_TRUE(lines[0].endsWith(": Suche Updateinformationen"));
    EXPECT_TRUE(lines[1].endsWith(noUpdateLineEnd()));
    EXPECT_TRUE(lines[2].endsWith(": Suche Updateinformationen"));
    EXPECT_TRUE(lines[3].endsWith(noUpdateLineEnd()));
}

} // namespace
} // namespace tarvolin::app::test
