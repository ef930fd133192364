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
    connect(updateCheck_, &update::UpdateCheck::lineReady, updateLog_,
            &QPlainTextEdit::appendPlainText);
    connect(updateCheck_, &update::UpdateCheck::finished, this, &MainWindow::updateFound);
    connect(updateCheck_, &update::UpdateCheck::failed, this, &MainWindow::updateFailed);
    connect(checkUpdatesButton_, &QPushButton::clicked, this, &MainWindow::onCheckUpdatesClicked);
    connect(downloadPageButton_, &QPushButton::clicked, this, &MainWindow::onDownloadPageClicked);
    connect(updatesTabBlinkTimer_, &QTimer::timeout, this, &MainWindow::onUpdatesTabBlink);
}

// Starts a check unless one is running; the window stays usable while it waits.
void MainWindow::startUpdateCheck() {
    updateCheck_->start();
}

void MainWindow::startAutomaticUpdateCheck() {
    automaticUpdateCheck_ = true;
    startUpdateCheck();
}

// A player without network should not meet an error box at every start.
void MainWindow::updateFailed(const QString& reason) {
    if (!automaticUpdateCheck_) {
        showError(reason);
        return;
    }
    updateLog_->appendPlainText(update::failedLine(updateCheck_->timeOfDay(), reason));
    appendLog(reason);
}

// Once a newer version was found, the download button and the blinking stay for the run.
void MainWindow::updateFound(bool newerFound) {
    if (!newerFound) {
        return;
    }
    downloadPageButton_->show();
    updatesTabBlinkTimer_->start();
}

// The player asked: a failure, also of a start-up check still running, shows its box.
void MainWindow::onCheckUpdatesClicked() {
    automaticUpdateCheck_ = false;
    startUpdateCheck();
}

void MainWindow::onDownloadPageClicked() {
    seams_.openUrl(QUrl(QString::fromUtf8(build::downloadUrl)));
}

void MainWindow::onUpdatesTabBlink() {
    const bool plain = optionsTabs_->tabText(updatesTab) == updatesTabCaption;
    optionsTabs_->setTabText(updatesTab, plain ? updatesAlertCaption : updatesTabCaption);
}

} // namespace tarvolin::app
