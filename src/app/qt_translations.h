#pragma once

class QCoreApplication;
class QTranslator;

namespace sorvanta::app {

// Loads Qt's own Simplified Chinese texts (context menus, standard dialog buttons) into
// `translator` and installs it, whatever the system language. The translator must live as
// long as the application. False when Qt's translations are not installed.
bool InstallQtTranslations(QCoreApplication& app, QTranslator& translator);

} // namespace sorvanta::app
