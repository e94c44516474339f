/*
 * Loads the qtbase_zh_CN catalog from Qt's installed translations folder and installs it on the
 * application, failing if either step fails.
 */
#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace sorvanta::app {

bool InstallQtTranslations(QCoreApplication& app, QTranslator& translator) {
    if (!translator.load(QStringLiteral("qtbase_zh_CN"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return false;
    }
    return app.installTranslator(&translator);
}

} // namespace sorvanta::app
