// Faster ways to the two main buttons: Ctrl+Return converts and Ctrl+Shift+V pastes wherever
// the focus is in the window, and a text or a text file dropped onto the memo is taken in as
// "Einfügen" takes in the clipboard, leaving the clipboard as it is.
#include "main_window.hpp"
#include "memo_text.hpp"
#include "report_memo.hpp"
#include "text_file_drop.hpp"

#include <QPushButton>
#include <QShortcut>

namespace tarvolin::app {

void MainWindow::connectShortcutsAndDrops() {
    auto* convertKey = new QShortcut(this);
    convertKey->setKeys(
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    connect(convertKey, &QShortcut::activated, convertButton_, &QPushButton::click);
    auto* pasteKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), this);
    connect(pasteKey, &QShortcut::activated, pasteButton_, &QPushButton::click);
    convertButton_->setToolTip(QStringLiteral("Bearbeiten & Kopieren (Strg+Eingabe)"));
    pasteButton_->setToolTip(QStringLiteral("Einfügen (Strg+Umschalt+V)"));

    connect(reportMemo_, &ReportMemo::textDropped, this, &MainWindow::takeInText);
    connect(reportMemo_, &ReportMemo::fileDropped, this, &MainWindow::takeInDroppedFile);
}

// A file that cannot be read leaves the memo, the log and the caption as they were.
void MainWindow::takeInDroppedFile(const QString& path) {
    try {
        takeInText(fromEngineText(readDroppedTextFile(path)));
    } catch (const UnreadableDroppedFile& error) {
        showError(QString::fromUtf8(error.what()));
    }
}

} // namespace tarvolin::app
