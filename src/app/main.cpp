/*
 * Starts the program: sets the application-wide name, version, icon and desktop file name, runs
 * two setup steps, then shows the main window and runs the event loop until the window closes.
 */
#include "accessibility_guard.hpp"
#include "main_window.hpp"
#include "program_setup.hpp"

#include <tarvolin/build_config.hpp>

#include <QApplication>

int main(int argc, char* argv[]) {
    // Must exist before any widget is built.
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvolin"));
    QApplication::setApplicationVersion(QString::fromUtf8(tarvolin::build::fileVersion));
    QApplication::setWindowIcon(tarvolin::app::programIcon());
    QApplication::setDesktopFileName(QStringLiteral("tarvolin"));
    tarvolin::app::installGermanQtTranslations(application);
    tarvolin::app::guardAccessibilityBridge();
    tarvolin::app::MainWindow window;
    window.show();
    return QApplication::exec();
}
