#include "app/program_setup.hpp"

#include <QApplication>

#include <gtest/gtest.h>

// The window tests need a QApplication; without a display they run on Qt's offscreen platform.
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvolin"));
    // As the program does: the window tests see Qt's German texts.
    tarvolin::app::installGermanQtTranslations(application);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
