#include "main_window.hpp"

#include "memo_text.hpp"
#include "program_setup.hpp"
#include "report_memo.hpp"
#include "settings_write.hpp"

#include "convert/conversion.hpp"
#include "convert/report_intake.hpp"
#include "session/report_verdict.hpp"
#include "settings/ini_colour_source.hpp"

#include <tarvolin/build_config.hpp>

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

namespace tarvolin::app {

namespace {

constexpr int captionPixelSize = 10;

const QString creditSuffix = QStringLiteral("Freeware für OGame-Spieler");

QString composeCaption() {
    return QStringLiteral("Tarvolin ") + fromEngineText(build::versionText) +
           QStringLiteral("  -  ") + creditSuffix;
}

} // namespace

MainWindow::MainWindow(std::filesystem::path settingsPath, WindowSeams seams, QWidget* parent)
    : QWidget(parent), settingsPath_(std::move(settingsPath)), seams_(std::move(seams)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowIcon(programIcon());
    // The controls keep the pixel sizes they were designed with; at this size the system's
    // sans font fits every caption into them.
    QFont windowFont = font();
    windowFont.setPixelSize(captionPixelSize);
    setFont(windowFont);
    buildMainControls();
    setMinimumSize(narrowWidth, clientHeight);
    resize(narrowWidth, clientHeight);
    connectHandlers();
    startUp();
    centreOnScreen();
    reportMemo_->setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::showError(const QString& message) {
    seams_.reportError(this, message);
}

// Start-up: caption, options from the settings file, previews, width, colour seeding, and the
// automatic update check once the window is on screen.
void MainWindow::startUp() {
    baseCaption_ = composeCaption();
    setWindowTitle(baseCaption_);
    updateLog_->clear();
    const settings::OptionModel options = settings::loadOptions(settings::IniFile(settingsPath_));
    applyOptions(options);
    for (const std::u32string& note : options.loadNotes) {
        appendLog(fromEngineText(note));
    }
    loadStartupPreviews();
    showOptionsPanel(options.showOptions);
    // After a failed seeding the window opens all the same; the seeding, and the automatic
    // check, wait for the next start.
    if (!writeSettings([this] { seedColours(); })) {
        return;
    }
    if (autoUpdateCheckBox_->isChecked()) {
        QTimer::singleShot(0, this, &MainWindow::startAutomaticUpdateCheck);
    }
}

void MainWindow::centreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

// The log pane stays hidden; its latest line shows in the status line.
void MainWindow::appendLog(const QString& line) {
    logLines_.append(line);
    showLatestLogLine();
}

void MainWindow::showVerdict(convert::PastedText verdict) {
    setStatusCaption(QStringLiteral(" - ") + fromEngineText(session::verdictText(verdict)));
}

void MainWindow::setStatusCaption(const QString& suffix) {
    setWindowTitle(baseCaption_ + suffix);
}

bool MainWindow::writeSettings(const std::function<void()>& write) {
    return writeSettingsOrReport(write, [this](const QString& message) { showError(message); });
}

// "Bearbeiten & Kopieren": converts the memo's report into the post, shows the post in the
// memo and puts it, or its first message, on the clipboard. Colours come from the settings file at
// this moment. A blank memo, or colours that cannot be read, leave memo and clipboard as they are.
void MainWindow::onConvertClicked() {
    if (reportMemo_->toPlainText().trimmed().isEmpty()) {
        appendLog(QStringLiteral("KB nicht identifiziert!"));
        showVerdict(convert::PastedText::NoReport);
        return;
    }
    const settings::IniColourSource colours{settings::IniFile(settingsPath_)};
    const convert::ConversionResult result =
        convert::convertReport(memoTextForEngine(*reportMemo_), readConversionOptions(), colours);
    if (const std::optional<std::string> failure = colours.failure()) {
        appendLog(QString::fromStdString(*failure));
        return;
    }
    showConversion(result);
}

void MainWindow::showConversion(const convert::ConversionResult& result) {
    for (const std::u32string& line : result.log) {
        appendLog(fromEngineText(line));
    }
    firstRoundBuffer_ = fromEngineText(result.firstRound);
    lastRoundBuffer_ = fromEngineText(result.lastRound);
    const QString post = withNewlines(result.post);
    reportMemo_->setPlainText(post);
    // After the memo took the post: any change of the memo from now on disables the title.
    threadTitle_ = fromEngineText(result.threadTitle);
    reportMemo_->setThreadTitleAvailable(!threadTitle_.isEmpty());
    handOutMessages(result);
    showCount(result);
}

// "Einfügen": the clipboard replaces the memo, and the caption and the log tell whether it
// is a report that can be converted.
void MainWindow::onPasteClicked() {
    takeInText(QGuiApplication::clipboard()->text());
}

// Empties the memo and inserts the text as the memo's own paste does, then tells by caption
// and log whether it is a report. "Einfügen" and a drop onto the memo both come here.
void MainWindow::takeInText(const QString& text) {
    reportMemo_->clear();
    reportMemo_->insertPlainText(text);
    appendLog(QStringLiteral("Einfügen aus Zwischenablage"));
    using convert::PastedText;
    const PastedText verdict = convert::identifyPastedText(memoTextForEngine(*reportMemo_));
    if (verdict == PastedText::NoReport) {
        reportMemo_->clear();
        appendLog(QStringLiteral("KB nicht identifiziert!"));
    }
    if (verdict == PastedText::Report) {
        appendLog(QStringLiteral("KB identifiziert.."));
    }
    showVerdict(verdict);
}

// "Löschen": empties the memo and the round buffers; options and log stay.
void MainWindow::onDeleteClicked() {
    reportMemo_->clear();
    firstRoundBuffer_.clear();
    lastRoundBuffer_.clear();
    appendLog(QStringLiteral("KB gelöscht..."));
    setWindowTitle(baseCaption_);
}

// "Beenden": closes without saving anything.
void MainWindow::onQuitClicked() {
    close();
}

// "Optionen": shows or hides the options panel and keeps the choice in "Show" at once.
void MainWindow::onOptionsToggleClicked() {
    const bool show = !optionsPanelShown();
    showOptionsPanel(show);
    writeSettings([&] { settings::saveShowOptions(settings::IniFile(settingsPath_), show); });
}

// "Optionen speichern".
void MainWindow::onSaveOptionsClicked() {
    writeSettings(
        [this] { settings::saveOptions(settings::IniFile(settingsPath_), readOptions()); });
}

} // namespace tarvolin::app
