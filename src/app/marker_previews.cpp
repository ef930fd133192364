// The smiley previews on tab "Koordinaten": each side's number shows its bitmap, and the
// image marker choice shows smiley 1 small in the blank of its caption.
#include "arrow_spin_box.hpp"
#include "main_window.hpp"

#include "settings/file_error.hpp"
#include "settings/file_replace.hpp"

#include <QButtonGroup>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QStringList>

namespace tarvolin::app {

namespace {

constexpr int thumbnailSize = 17;

QString cannotOpenMessage(const QString& path, const QString& reason) {
    return QStringLiteral("Datei %1 kann nicht geöffnet werden. %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

// The middle square of the picture, where the face is, shrunk to fit the caption's blank.
QPixmap thumbnailOf(const QImage& image) {
    const int side = std::min(image.width(), image.height());
    const QImage square =
        image.copy((image.width() - side) / 2, (image.height() - side) / 2, side, side);
    return QPixmap::fromImage(
        square.scaled(thumbnailSize, thumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace

QString MainWindow::smileyPath(int number) const {
    return QDir(seams_.smileyFolder).filePath(QString::number(number) + QStringLiteral(".bmp"));
}

// Shows smiley `number` in the image; on failure returns the message for the user and
// leaves the image's picture as it was.
QString MainWindow::loadSmiley(QLabel& image, int number, bool thumbnail) {
    const QString path = smileyPath(number);
    const settings::FileContent file = settings::readWholeFile(path.toStdString());
    if (file.status != settings::ReadStatus::Read) {
        return cannotOpenMessage(path,
                                 QString::fromUtf8(settings::germanFileErrorCause(file.error)));
    }
    const QImage picture = QImage::fromData(
        QByteArrayView(file.bytes.data(), static_cast<qsizetype>(file.bytes.size())));
    if (picture.isNull()) {
        return cannotOpenMessage(path, QStringLiteral("Sie ist kein lesbares Bild."));
    }
    image.setPixmap(thumbnail ? thumbnailOf(picture) : QPixmap::fromImage(picture));
    return {};
}

// Missing pictures are reported together in one message, each once though two previews may
// want it, and start-up goes on, so every option after them still arrives in its control.
void MainWindow::loadStartupPreviews() {
    const QString failures[] = {
        loadSmiley(*sideLabelsSmiley_, 1, true),
        loadSmiley(*attackerSmileyPreview_, attackerSmileyNumber_->value(), false),
        loadSmiley(*defenderSmileyPreview_, defenderSmileyNumber_->value(), false)};
    QStringList reported;
    for (const QString& failure : failures) {
        if (!failure.isEmpty() && !reported.contains(failure)) {
            reported.append(failure);
        }
    }
    if (!reported.isEmpty()) {
        showError(reported.join(u'\n'));
    }
}

void MainWindow::refreshSidePreview(QLabel& image, int number) {
    const QString failure = loadSmiley(image, number, false);
    if (!failure.isEmpty()) {
        showError(failure);
    }
}

void MainWindow::onAttackerSmileyNumberChanged() {
    refreshSidePreview(*attackerSmileyPreview_, attackerSmileyNumber_->value());
}

void MainWindow::onDefenderSmileyNumberChanged() {
    refreshSidePreview(*defenderSmileyPreview_, defenderSmileyNumber_->value());
}

// Choosing the image markers gives each side that has no marker choice yet its smiley.
void MainWindow::onSideLabelsClicked() {
    convert::Options options = readConversionOptions();
    convert::giveSidesAMarker(options);
    applySideMarkers(options);
}

} // namespace tarvolin::app
