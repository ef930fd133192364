// "Zeichenlimit:" beside "Zusammenfassung" in group "Kürzen", and what a conversion tells
// about its post: the count line at the right of the status line, and, when the post is
// over the limit, the line of what would make it fit as the latest line of the log.
#include "main_window.hpp"
#include "memo_text.hpp"
#include "place_widget.hpp"

#include "convert/conversion.hpp"

#include <QLabel>
#include <QSpinBox>
#include <QStatusBar>

#include <climits>

namespace tarvolin::app {

void MainWindow::buildCharacterLimit(QWidget* shortening) {
    auto* label = placeWidget<QLabel>(shortening, QStringLiteral("characterLimitLabel"),
                                      {166, 67, 70, 17}, QStringLiteral("&Zeichenlimit:"));
    characterLimitBox_ =
        placeWidget<QSpinBox>(shortening, QStringLiteral("characterLimitBox"), {238, 64, 71, 21});
    characterLimitBox_->setRange(0, INT_MAX);
    characterLimitBox_->setToolTip(QStringLiteral("Längster Post in Zeichen, 0: kein Limit"));
    label->setBuddy(characterLimitBox_);
}

void MainWindow::buildCountLine() {
    countLine_ = new QLabel(statusLine_);
    countLine_->setObjectName(QStringLiteral("countLine"));
    statusLine_->addPermanentWidget(countLine_);
}

void MainWindow::connectCharacterLimit() {
    connect(characterLimitBox_, &QSpinBox::editingFinished, this, &MainWindow::refuseTooSmallLimit);
}

// A limit from 1 to below the smallest is refused: the box goes back to 0 and the status
// line says why.
void MainWindow::refuseTooSmallLimit() {
    const auto limit = static_cast<std::size_t>(characterLimitBox_->value());
    if (limit == 0 || limit >= convert::smallestCharacterLimit) {
        return;
    }
    characterLimitBox_->setValue(0);
    appendLog(fromEngineText(convert::characterLimitRefusal(limit)));
}

void MainWindow::showCount(const convert::ConversionResult& result) {
    countLine_->setText(fromEngineText(result.countLine));
    if (!result.fitSuggestion.empty()) {
        appendLog(fromEngineText(result.fitSuggestion));
    }
}

} // namespace tarvolin::app
