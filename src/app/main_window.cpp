#include "main_window.hpp"

#include "memo_text.hpp"
#include "program_setup.hpp"
#include "report_memo.hpp"
#include "settings_write.hpp"

#include "convert/conversion.hpp"
#include "convert/report_intake.hpp"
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
    FormCreate();
    centreOnScreen();
    Memo1->setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::showError(const QString& message) {
    seams_.reportError(this, message);
}

// Start-up: caption, options from the settings file, previews, width, colour seeding, and the
// automatic update check once the window is on screen.
void MainWindow::FormCreate() {
    Capt = composeCaption();
    setWindowTitle(Capt);
    LMDMemo1->clear();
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
    if (LMDCheckBox5->isChecked()) {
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
    Memo4.append(line);
    showLatestLogLine();
}

void MainWindow::setStatusCaption(const QString& suffix) {
    setWindowTitle(Capt + suffix);
}

bool MainWindow::writeSettings(const std::function<void()>& write) {
    return writeSettingsOrReport(write, [this](const QString& message) { showError(message); });
}

// "Bearbeiten & Kopieren": converts the memo's report into the post, shows the post in the
// memo and puts it on the clipboard. Colours come from the settings file at this moment. A
// blank memo, or colours that cannot be read, leave memo and clipboard as they are.
void MainWindow::Button2Click() {
    if (Memo1->toPlainText().trimmed().isEmpty()) {
        appendLog(QStringLiteral("KB nicht identifiziert!"));
        setStatusCaption(QStringLiteral(" - Kein KB!"));
        return;
    }
    const settings::IniColourSource colours{settings::IniFile(settingsPath_)};
    const convert::ConversionResult result =
        convert::convertReport(memoTextForEngine(*Memo1), readConversionOptions(), colours);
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
    Memo2 = fromEngineText(result.firstRound);
    Memo3 = fromEngineText(result.lastRound);
    const QString post = withNewlines(result.post);
    Memo1->setPlainText(post);
    // After the memo took the post: any change of the memo from now on disables the title.
    threadTitle_ = fromEngineText(result.threadTitle);
    Memo1->setThreadTitleAvailable(!threadTitle_.isEmpty());
    QGuiApplication::clipboard()->setText(post);
    appendLog(QStringLiteral("In die Zwischenablage kopiert"));
    showCount(result);
}

// "Einfügen": the clipboard replaces the memo, and the caption and the log tell whether it
// is a report that can be converted.
void MainWindow::LMDButton2Click() {
    takeInText(QGuiApplication::clipboard()->text());
}

// Empties the memo and inserts the text as the memo's own paste does, then tells by caption
// and log whether it is a report. "Einfügen" and a drop onto the memo both come here.
void MainWindow::takeInText(const QString& text) {
    Memo1->clear();
    Memo1->insertPlainText(text);
    appendLog(QStringLiteral("Einfügen aus Zwischenablage"));
    using convert::PastedText;
    switch (convert::identifyPastedText(memoTextForEngine(*Memo1))) {
    case PastedText::ConvertedReport:
        setStatusCaption(QStringLiteral(" - KB schon einmal konvertiert!"));
        break;
    case PastedText::Report:
        appendLog(QStringLiteral("KB identifiziert.."));
        setStatusCaption(QStringLiteral(" - KB identifiziert"));
        break;
    case PastedText::NoReport:
        Memo1->clear();
        appendLog(QStringLiteral("KB nicht identifiziert!"));
        setStatusCaption(QStringLiteral(" - Kein KB!"));
        break;
    }
}

// "Löschen": empties the memo and the round buffers; options and log stay.
void MainWindow::LMDButton4Click() {
    Memo1->clear();
    Memo2.clear();
    Memo3.clear();
    appendLog(QStringLiteral("KB gelöscht..."));
    setWindowTitle(Capt);
}

// "Beenden": closes without saving anything.
void MainWindow::LMDButton5Click() {
    close();
}

// "Optionen": shows or hides the options panel and keeps the choice in "Show" at once.
void MainWindow::LMDButton1Click() {
    const bool show = !optionsPanelShown();
    showOptionsPanel(show);
    writeSettings([&] { settings::saveShowOptions(settings::IniFile(settingsPath_), show); });
}

// "Optionen speichern".
void MainWindow::LMDButton6Click() {
    writeSettings(
        [this] { settings::saveOptions(settings::IniFile(settingsPath_), readOptions()); });
}

} // namespace tarvolin::app
