// The "Vorschau" window beside the main window: opened with F5 or from the memo's context
// menu, it follows the memo's text and the chosen format while it is open.
#include "main_window.hpp"
#include "memo_text.hpp"
#include "preview_window.hpp"
#include "report_memo.hpp"
#include "window_placement.hpp"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QScreen>
#include <QShortcut>

namespace tarvolin::app {

void MainWindow::connectPostPreview() {
    auto* previewKey = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(previewKey, &QShortcut::activated, this, &MainWindow::openPreview);
    connect(reportMemo_, &ReportMemo::previewRequested, this, &MainWindow::openPreview);
    // A conversion writes the post into the memo, so this covers conversions too.
    connect(reportMemo_, &QPlainTextEdit::textChanged, this, &MainWindow::refreshPreview);
    connect(formatGroup_, &QButtonGroup::buttonToggled, this,
            [this](QAbstractButton*, bool checked) {
                if (checked) {
                    refreshPreview();
                }
            });
}

void MainWindow::openPreview() {
    if (preview_ == nullptr) {
        // A child of the main window: it never keeps the program running on its own.
        preview_ = new PreviewWindow(settingsPath_, seams_.smileyFolder, this);
        connect(preview_, &PreviewWindow::errorOccurred, this, &MainWindow::showError);
    }
    showMemoInPreview();
    if (!preview_->isVisible()) {
        placePreviewBesideWindow();
    }
    preview_->show();
    preview_->raise();
    preview_->activateWindow();
}

// The preview opens beside the window, where it covers neither the memo nor the options; its
// frame is taken to be as wide as the window's own.
void MainWindow::placePreviewBesideWindow() {
    const QScreen* screen = this->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect frame = frameGeometry();
    const QRect inside = geometry();
    const QMargins margins(inside.left() - frame.left(), inside.top() - frame.top(),
                           frame.right() - inside.right(), frame.bottom() - inside.bottom());
    const QRect place =
        besideWindow(frame, preview_->size().grownBy(margins),
                     PreviewWindow::leastSize.grownBy(margins), screen->availableGeometry());
    preview_->setGeometry(place.marginsRemoved(margins));
}

void MainWindow::refreshPreview() {
    if (preview_ != nullptr && preview_->isVisible()) {
        showMemoInPreview();
    }
}

void MainWindow::showMemoInPreview() {
    const convert::Options options = readConversionOptions();
    preview_->showPost(fromEngineText(memoTextForEngine(*reportMemo_)), options.format,
                       options.smileyAddress);
}

} // namespace tarvolin::app
