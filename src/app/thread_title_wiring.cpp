// "Thread-Titel kopieren" in the memo's context menu: the sides and their losses of the last
// converted report, ready for the title of a new forum thread.
#include "main_window.hpp"
#include "report_memo.hpp"

#include <QClipboard>
#include <QGuiApplication>

namespace tarvolin::app {

void MainWindow::connectThreadTitle() {
    connect(Memo1, &ReportMemo::threadTitleRequested, this, &MainWindow::copyThreadTitle);
}

void MainWindow::copyThreadTitle() {
    QGuiApplication::clipboard()->setText(threadTitle_);
    appendLog(QStringLiteral("Thread-Titel kopiert: ") + threadTitle_);
}

} // namespace tarvolin::app
