/*
 * Supports the window tests. Each test gets a settings file in the fixture's temporary folder, and
 * openWindow builds a MainWindow on that file with seams whose lambdas append to the fixture's
 * lists and take canned answers from its queues. The helpers find controls by object name, click
 * them, read the status bar and clipboard, and let events run. fixtureReport and the WindowTest
 * constructor share one static list: a report that fails to load outside any test is stored under
 * the caller's file name and thrown again when each test from that file constructs its fixture.
 * linesOfSection reads the written settings back one section at a time.
 */
#include "window_fixture.hpp"

#include "report_texts.hpp"
#include "update/version_code.hpp"

#include <tarvolin/build_config.hpp>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace tarvolin::app::test {
namespace {

// Reports that a test file read before the tests started and found missing or empty.
struct MissingReport {
    std::string file;
    std::string message;
};

// A function-local static, so the list exists even when a test file's static initialiser calls
// fixtureReport before this file's statics are set up.
std::vector<MissingReport>& missingBeforeTests() {
    static std::vector<MissingReport> missing;
    return missing;
}

} // namespace

WindowTest::WindowTest() {
    // The constructor runs inside a test, so current_test_info is set here. The match with the
    // name fixtureReport recorded is an exact string comparison.
    const std::string testFile = testing::UnitTest::GetInstance()->current_test_info()->file();
    for (const MissingReport& missing : missingBeforeTests()) {
        if (missing.file == testFile) {
            // An exception from the fixture's constructor fails the test before its body runs.
            // Each WindowTest test from that file fails this way, with the stored message.
            throw std::runtime_error(missing.message);
        }
    }
}

void WindowTest::writeSettings(const std::string& bytes) const {
    // Binary mode writes the bytes unchanged and replaces any existing file. The temporary stream
    // closes the file at the end of the statement.
    std::ofstream(settingsPath(), std::ios::binary) << bytes;
}

std::string WindowTest::settingsBytes() const {
    std::ifstream in(settingsPath(), std::ios::binary);
    // A file that cannot be opened yields an empty string, because the failed stream delivers no
    // characters.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WindowTest::settingsFileExists() const {
    return std::filesystem::exists(settingsPath());
}

// Every lambda captures this, so the seams are valid only while the fixture lives. Queued answers
// are used front to back, in call order.
WindowSeams WindowTest::recordingSeams() {
    WindowSeams seams;
    seams.reportError = [this](QWidget*, const QString& message) { errors << message; };
    seams.confirm = [this](QWidget*, const QString& question) {
        questions << question;
        if (confirmAnswers.empty()) {
            return true;
        }
        const bool answer = confirmAnswers.front();
        confirmAnswers.pop_front();
        return answer;
    };
    seams.chooseColour = [this](QWidget*, const QColor& start) -> std::optional<QColor> {
        colourDialogStarts << start;
        // With no queued colour, the dialog counts as cancelled. The start colour is recorded in
        // either case.
        if (colourAnswers.empty()) {
            return std::nullopt;
        }
        const std::optional<QColor> answer = colourAnswers.front();
        colourAnswers.pop_front();
        return answer;
    };
    seams.openUrl = [this](const QUrl& address) { openedAddresses << address; };
    // Points the update check at the fixture's own server, which answers runningCode() unless a
    // test changes it.
    seams.updateUrl = updateServer.updateUrl();
    seams.updateTimeout = updateTimeout;
    seams.smileyFolder = smileyFolder;
    return seams;
}

MainWindow& WindowTest::openWindow() {
    // The new window is built before the assignment destroys any previous one. restart resets
    // first, so that the two never exist together.
    window = std::make_unique<MainWindow>(settingsPath(), recordingSeams());
    window->show();
    return *window;
}

MainWindow& WindowTest::openActiveWindow() {
    MainWindow& shown = openWindow();
    shown.activateWindow();
    // On timeout the failure is recorded, but the window is still returned and the test goes on.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&shown));
    return shown;
}

MainWindow& WindowTest::restart() {
    window.reset();
    return openWindow();
}

QString WindowTest::statusLine() const {
    return control<QStatusBar>(ui::statusLine)->currentMessage();
}

QString WindowTest::statusLineInFull() const {
    return control<QStatusBar>(ui::statusLine)->toolTip();
}

void WindowTest::click(const QString& name) const {
    auto* widget = control<QWidget>(name);
    // control has already recorded a failure for an unknown name.
    if (widget == nullptr) {
        return;
    }
    const bool hasBox = qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget);
    // For example, a check box 200 wide and 20 high is clicked at (7, 10), on its box, rather than
    // at (100, 10), which can lie past a short caption.
    const QPoint where = hasBox ? QPoint(7, widget->height() / 2) : widget->rect().center();
    QTest::mouseClick(widget, Qt::LeftButton, {}, where);
}

void WindowTest::putOnClipboard(const QString& text) const {
    QApplication::clipboard()->setText(text);
}

QString WindowTest::clipboardText() const {
    return QApplication::clipboard()->text();
}

void WindowTest::processEvents(int milliseconds) const {
    QTest::qWait(milliseconds);
}

bool WindowTest::waitFor(const std::function<bool()>& condition) {
    // Polls the condition while processing events, returning true as soon as it holds.
    return QTest::qWaitFor(condition, 5000);
}

QString fixtureReport(const std::string& name, std::source_location caller) {
    try {
        return QString::fromStdString(tarvolin::test::reportText(name));
    } catch (const std::runtime_error& missing) {
        // Inside a test, the error fails that test directly. Only before any test starts, such as
        // while a table of cases is being built, is it deferred.
        if (testing::UnitTest::GetInstance()->current_test_info() != nullptr) {
            throw;
        }
        // The default source_location names the calling file. The empty text lets the table still
        // be built.
        missingBeforeTests().push_back({caller.file_name(), missing.what()});
        return {};
    }
}

QString versionText() {
    return QString::fromStdU32String(build::versionText);
}

int runningCode() {
    return update::runningVersionCode(versionText());
}

QStringList linesOfSection(const std::string& bytes, const QString& section) {
    // Lines are split on CRLF only, so a file with bare line feeds becomes a single line.
    const QStringList fileLines =
        QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()))
            .split(QStringLiteral("\r\n"));
    QStringList lines;
    bool inSection = false;
    for (const QString& line : fileLines) {
        if (line.startsWith(QLatin1Char('['))) {
            // Each header line resets inSection, so the next section ends the one sought. The
            // match is exact, case included: section X matches only the line [X].
            inSection = line == QLatin1Char('[') + section + QLatin1Char(']');
        } else if (inSection && line.contains(QLatin1Char('='))) {
            lines << line;
        }
    }
    return lines;
}

void WindowTest::useMemoContextMenu(const std::function<void(QMenu&)>& use) const {
    // shown and use are captured by reference. The zero-delay timer fires during sendEvent or
    // processEvents below, while both are still alive.
    bool shown = false;
    // The menu pops up without blocking the test; it is used once it is on screen.
    QTimer::singleShot(0, [&shown, &use] {
        // If no popup is open when the timer fires, shown stays false and the expectation below
        // fails.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        shown = true;
        use(*menu);
        menu->close();
    });
    QWidget* viewport = memo()->viewport();
    const QPoint inside = viewport->rect().center();
    // A mouse-reason event at the viewport's centre, carrying the matching global position, as a
    // right-click would produce.
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, viewport->mapToGlobal(inside));
    QApplication::sendEvent(viewport, &event);
    processEvents();
    EXPECT_TRUE(shown) << "the memo's context menu did not pop up";
}

} // namespace tarvolin::app::test
