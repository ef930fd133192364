/*
 * Installs Qt's German base translation and supplies the program icon from the built-in resources.
 */
#include "program_setup.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tarvolin::app {

bool installGermanQtTranslations(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_de"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A translator that failed to load is deleted now instead of living on, parented but
        // unused, until the application ends.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

QIcon programIcon() {
    return QIcon(QStringLiteral(":/icons/tarvolin-128.png"));
}

} // namespace tarvolin::app
