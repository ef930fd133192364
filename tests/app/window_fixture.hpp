#pragma once

#include "update_server.hpp"
#include "window_controls.hpp"

#include "app/main_window.hpp"

#include <QAbstractButton>
#include <QColor>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <string>

#include <ostream>

// Failure messages show Qt strings as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* out) {
    *out << '{' << list.join(QStringLiteral("\", \"")).prepend('"').append('"').toStdString()
         << '}';
}

namespace tarvolin::app::test {

// The version text this build shows, as the window shows it.
QString versionText();
// The update code of that version ("V2.2" is 22): what the local update server answers
// unless a test makes it offer a newer one.
int runningCode();

// Every test gets its own settings file in a temporary folder, the real smiley bitmaps, a
// local update server that knows no newer version, and seams that record instead of showing
// dialogs or opening a browser.
class WindowTest : public testing::Test {
  protected:
    // Fails the test at once when a report that its file reads before the tests start is
    // missing or empty (see fixtureReport).
    WindowTest();

    std::filesystem::path settingsPath() const { return settingsFile; }
    void writeSettings(const std::string& bytes) const;
    std::string settingsBytes() const;
    bool settingsFileExists() const;

    // Opens the window on the current settings file, as the program's start does.
    MainWindow& openWindow();
    // Opens the window and waits until it has the keyboard, for shortcuts and key presses.
    MainWindow& openActiveWindow();
    // Closes the window and opens a new one on the same settings file: a restart.
    MainWindow& restart();
    QPlainTextEdit* memo() const { return control<QPlainTextEdit>(ui::reportMemo); }
    // What the status line at the bottom of the window shows, and the whole line, which its
    // tooltip gives where the line is cut.
    QString statusLine() const;
    QString statusLineInFull() const;

    template <typename Control> Control* control(const QString& name) const {
        auto* found = window->findChild<Control*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // Clicks a control as a user does: a check box or radio button on its box, whose
    // caption may be shorter than the control, anything else in its middle.
    void click(const QString& name) const;
    void putOnClipboard(const QString& text) const;
    QString clipboardText() const;
    // Lets queued events run for a moment (the automatic update check, network replies).
    void processEvents(int milliseconds = 50) const;
    // Right-clicks the memo and hands the menu that pops up to `use` while it is shown; the
    // menu is closed afterwards. Fails the test when no menu pops up.
    void useMemoContextMenu(const std::function<void(QMenu&)>& use) const;

    // Waits, letting events run, until the condition holds; false after five seconds.
    static bool waitFor(const std::function<bool()>& condition);

    QTemporaryDir folder;
    std::filesystem::path settingsFile{
        folder.filePath(QStringLiteral("tarvolin.ini")).toStdString()};
    QString smileyFolder = QStringLiteral(TARVOLIN_SMILEY_DIR);
    UpdateServer updateServer{QByteArray::number(runningCode())};
    std::chrono::milliseconds updateTimeout{15000};
    QStringList errors;
    QStringList questions;
    std::deque<bool> confirmAnswers; // "Ja" once these are used up
    std::deque<std::optional<QColor>> colourAnswers;
    QList<QColor> colourDialogStarts;
    QList<QUrl> openedAddresses;
    std::unique_ptr<MainWindow> window;

  private:
    WindowSeams recordingSeams();
};

// Parameterised tests name their row in test names and failure messages. A test file's
// unnamed namespace takes this in with a using-declaration, where the rows' printer is sought.
template <typename Row>
requires requires(const Row& row) {
    std::string(row.name);
}
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

// A stored combat report, as a browser would paste it. A missing or empty file fails the
// test at once, naming the file; read before the tests start (for a table of cases), it
// fails every window test of the calling file instead.
QString fixtureReport(const std::string& name,
                      std::source_location caller = std::source_location::current());

// The "key=value" lines of one section of the settings file, in file order (read as
// Latin-1, which agrees with Windows-1252 on every letter the keys use).
QStringList linesOfSection(const std::string& bytes, const QString& section);

} // namespace tarvolin::app::test
