#pragma once

#include <QIcon>

class QCoreApplication;

namespace tarvolin::app {

// Installs Qt's own German translations (qtbase_de from Qt's translations folder), whatever
// the system's language, so every standard dialog, button and context menu speaks German as
// the rest of the program does. False when the translation file cannot be loaded; the
// program then still runs, with Qt's English texts.
bool installGermanQtTranslations(QCoreApplication& application);

// The program's own icon, the one the desktop entry names, built into the program.
QIcon programIcon();

} // namespace tarvolin::app
