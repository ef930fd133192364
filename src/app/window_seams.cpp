/*
 * Builds the platform set of WindowSeams. Each function member is bound to a local function that
 * calls a Qt dialog or desktop service. The update address comes from the build configuration, and
 * the smiley folder is looked up next to the executable.
 */
#include "window_seams.hpp"

#include <tarvolin/build_config.hpp>

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>

namespace tarvolin::app {

namespace {

void showErrorBox(QWidget* parent, const QString& message) {
    // exec() blocks until the box is closed.
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), message,
                    QMessageBox::Ok, parent);
    box.exec();
}

// "Nein" is the default answer: Enter alone changes nothing.
bool askYesOrNo(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), question,
                    QMessageBox::NoButton, parent);
    QPushButton* yes = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    box.setDefaultButton(box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole));
    box.exec();
    // Any way of closing other than "Ja", including Escape or the window's close button, leaves
    // clickedButton() different from yes, so the answer is false.
    return box.clickedButton() == yes;
}

std::optional<QColor> runColourDialog(QWidget* parent, const QColor& start) {
    const QColor chosen = QColorDialog::getColor(start, parent);
    // getColor returns an invalid QColor when the dialog is cancelled, and that becomes no value.
    if (!chosen.isValid()) {
        return std::nullopt;
    }
    return chosen;
}

void openInBrowser(const QUrl& address) {
    QDesktopServices::openUrl(address);
}

} // namespace

WindowSeams WindowSeams::platform() {
    WindowSeams seams;
    seams.reportError = showErrorBox;
    seams.confirm = askYesOrNo;
    seams.chooseColour = runColourDialog;
    seams.openUrl = openInBrowser;
    seams.updateUrl = QUrl(QString::fromUtf8(build::updateUrl));
    seams.smileyFolder = defaultSmileyFolder();
    return seams;
}

QString defaultSmileyFolder() {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString beside = programFolder.filePath(QStringLiteral("smilies"));
    const QString installed = programFolder.filePath(QStringLiteral("../share/tarvolin/smilies"));
    // The installed folder is chosen only when the folder beside the program is missing and the
    // installed one exists.
    if (!QDir(beside).exists() && QDir(installed).exists()) {
        // cleanPath folds away the "../" step, so the returned path contains no "..".
        return QDir::cleanPath(installed);
    }
    return beside;
}

} // namespace tarvolin::app
