// The update check in the window: its lines go to the result memo, a newer version shows
// the download button and makes the " Updates " tab blink. A failed check that the user
// started goes to the error report; one of the start-up only to the result memo and the log.
#include "main_window.hpp"
#include "memo_text.hpp"

#include "update/update_check.hpp"
#include "update/update_messages.hpp"

#include <tarvolin/build_config.hpp>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace tarvolin::app {

namespace {

constexpr int updatesTab = 4;
const QString updatesAlertCaption = QStringLiteral("!&Updates!");

} // namespace

void MainWindow::connectUpdateCheck() {
    updateCheck_ =
        new update::UpdateCheck(seams_.updateUrl, fromEngineText(build::versionText), this);
    updateCheck_->setTimeout(seams_.updateTimeout);
    connect(updateCheck_, &update::UpdateCheck::lineReady, LMDMemo1,
            &QPlainTextEdit::appendPlainText);
    connect(updateCheck_, &update::UpdateCheck::finished, this, &MainWindow::updateFound);
    connect(updateCheck_, &update::UpdateCheck::failed, this, &MainWindow::updateFailed);
    connect(LMDButton12, &QPushButton::clicked, this, &MainWindow::LMDButton12Click);
    connect(LMDButton13, &QPushButton::clicked, this, &MainWindow::LMDButton13Click);
    connect(Timer1, &QTimer::timeout, this, &MainWindow::Timer1Timer);
}

// Starts a check unless one is running; the window stays usable while it waits.
void MainWindow::Testupdate() {
    updateCheck_->start();
}

void MainWindow::startAutomaticUpdateCheck() {
    automaticUpdateCheck_ = true;
    Testupdate();
}

// A player without network should not meet an error box at every start.
void MainWindow::updateFailed(const QString& reason) {
    if (!automaticUpdateCheck_) {
        showError(reason);
        return;
    }
    LMDMemo1->appendPlainText(update::failedLine(updateCheck_->timeOfDay(), reason));
    appendLog(reason);
}

// Once a newer version was found, the download button and the blinking stay for the run.
void MainWindow::updateFound(bool newerFound) {
    if (!newerFound) {
        return;
    }
    LMDButton13->show();
    Timer1->start();
}

// The player asked: a failure, also of a start-up check still running, shows its box.
void MainWindow::LMDButton12Click() {
    automaticUpdateCheck_ = false;
    Testupdate();
}

void MainWindow::LMDButton13Click() {
    seams_.openUrl(QUrl(QString::fromUtf8(build::downloadUrl)));
}

void MainWindow::Timer1Timer() {
    const bool plain = JvPageControl1->tabText(updatesTab) == updatesTabCaption;
    JvPageControl1->setTabText(updatesTab, plain ? updatesAlertCaption : updatesTabCaption);
}

} // namespace tarvolin::app
