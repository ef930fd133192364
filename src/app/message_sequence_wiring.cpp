// A post longer than one message (a Discord post over 2,000 characters) is handed out
// message by message: "Bearbeiten & Kopieren" puts the first on the clipboard, and the button
// beside it, which names the one it copies, each next one. While it shows, "Löschen" moves
// right, into the room of "Hilfe" and "Über Tarvolin" (the banner still opens the about box).
// Any change of the memo ends the sequence, as it ends "Thread-Titel kopieren".
#include "main_window.hpp"
#include "memo_text.hpp"
#include "place_widget.hpp"
#include "report_memo.hpp"

#include "convert/conversion.hpp"
#include "convert/hand_out.hpp"

#include <QClipboard>
#include <QGuiApplication>

namespace tarvolin::app {

namespace {

// Beside "Bearbeiten & Kopieren", as wide as "Hilfe" and "Über Tarvolin" with their gap.
constexpr QRect nextMessagePlace{240, 280, 137, 25};
constexpr QRect deleteBesideNextMessagePlace{384, 280, 57, 25};

} // namespace

void MainWindow::connectMessageSequence() {
    nextMessageButton_ =
        placeButton(this, QStringLiteral("LMDButton14"), nextMessagePlace, QString());
    nextMessageButton_->hide();
    setTabOrder(convertButton_, nextMessageButton_);
    deleteButtonPlace_ = deleteButton_->geometry();
    followingControls_.push_back({nextMessageButton_, nextMessagePlace, MovesDown});
    connect(nextMessageButton_, &QPushButton::clicked, this, &MainWindow::copyNextMessage);
    connect(reportMemo_, &QPlainTextEdit::textChanged, this, &MainWindow::endMessageSequence);
}

// Called once the memo holds the post: a post of one message goes to the clipboard whole.
void MainWindow::handOutMessages(const convert::ConversionResult& result) {
    messages_.clear();
    for (const std::u32string& message : result.messages) {
        messages_.append(withNewlines(message));
    }
    messagesFormat_ = selectedFormat();
    messagesHandedOut_ = 0;
    if (messages_.size() > 1) {
        copyNextMessage();
        return;
    }
    QGuiApplication::clipboard()->setText(withNewlines(result.post));
    appendLog(QStringLiteral("In die Zwischenablage kopiert"));
}

void MainWindow::copyNextMessage() {
    if (messagesHandedOut_ >= messages_.size()) {
        return;
    }
    QGuiApplication::clipboard()->setText(messages_.at(messagesHandedOut_));
    ++messagesHandedOut_;
    const convert::HandOutCaptions captions =
        convert::handOutCaptions(messagesFormat_, static_cast<std::size_t>(messagesHandedOut_),
                                 static_cast<std::size_t>(messages_.size()));
    appendLog(fromEngineText(captions.onClipboard));
    nextMessageButton_->setText(fromEngineText(captions.nextButton));
    // Disabled with the focus, the button would hand it on to "Löschen", where the next
    // Enter would empty the memo.
    if (!captions.nextLeft && nextMessageButton_->hasFocus()) {
        convertButton_->setFocus();
    }
    nextMessageButton_->setEnabled(captions.nextLeft);
    showNextMessageButton(true);
}

void MainWindow::endMessageSequence() {
    messages_.clear();
    messagesHandedOut_ = 0;
    showNextMessageButton(false);
}

void MainWindow::showNextMessageButton(bool shown) {
    if (nextMessageButton_->isVisibleTo(this) == shown) {
        return;
    }
    for (FollowingControl& following : followingControls_) {
        if (following.control == deleteButton_) {
            following.design = shown ? deleteBesideNextMessagePlace : deleteButtonPlace_;
        }
    }
    helpButton_->setVisible(!shown);
    aboutButton_->setVisible(!shown);
    nextMessageButton_->setVisible(shown);
    followWindowSize();
}

} // namespace tarvolin::app
