#pragma once

#include <QColor>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

class QWidget;

namespace tarvolin::app {

// The few places where the window meets the desktop. The platform versions show real
// dialogs and open the browser; tests put in their own to collect what would be shown.
struct WindowSeams {
    // The general error report: shows the error's text to the user and waits.
    std::function<void(QWidget* parent, const QString& message)> reportError;
    // A question with the answers "Ja" and "Nein"; true for "Ja".
    std::function<bool(QWidget* parent, const QString& question)> confirm;
    // The colour dialog, starting at the given colour; no value when the user cancels.
    std::function<std::optional<QColor>(QWidget* parent, const QColor& start)> chooseColour;
    // Opens a web address with the desktop's default browser, without waiting.
    std::function<void(const QUrl& address)> openUrl;
    QUrl updateUrl;
    std::chrono::milliseconds updateTimeout{15000};
    // Folder holding the smiley bitmaps 1.bmp to 15.bmp.
    QString smileyFolder;

    // Message boxes, QColorDialog, QDesktopServices, the built-in update address and the
    // smiley folder beside the program (or in its installed data folder).
    static WindowSeams platform();
};

// "smilies" beside the executable when it exists, else "../share/tarvolin/smilies" when
// that exists, else the folder beside the executable (so a report names where it looked).
QString defaultSmileyFolder();

} // namespace tarvolin::app
