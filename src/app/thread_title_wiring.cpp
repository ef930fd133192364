// "Thread-Titel kopieren" in the memo's context menu: the sides and their losses of the last
// converted report, ready for the title of a new forum thread. Only while the memo holds that
// report's post: "Löschen", a paste or any edit disable it until the next conversion.
#include "main_window.hpp"
#include "report_memo.hpp"

#include <QClipboard>
#include <QGuiApplication>

namespace tarvolin::app {

void MainWindow::connectThreadTitle() {
    connect(reportMemo_, &ReportMemo::threadTitleRequested, this, &MainWindow::copyThreadTitle);
    connect(reportMemo_, &QPlainTextEdit::textChanged, this,
            [this] { reportMemo_->setThreadTitleAvailable(false); });
}

void MainWindow::copyThreadTitle() {
    QGuiApplication::clipboard()->setText(threadTitle_);
    appendLog(QStringLiteral("Thread-Titel kopiert: ") + threadTitle_);
}

} // namespace tarvolin::app
