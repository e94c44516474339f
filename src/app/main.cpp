#include "app/program.h"
#include "app/qt_translations.h"
#if SORVANTA_WITH_UPDATE_CHECK
#include "app/update_startup_check.h"
#endif

#include <QApplication>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Lets desktops match the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.sorvanta.Sorvanta"));
    QTranslator qtTexts;
    sorvanta::app::InstallQtTranslations(app, qtTexts);

#if SORVANTA_WITH_UPDATE_CHECK
    sorvanta::app::Program program(sorvanta::app::MakeProgramUpdateCheck());
#else
    sorvanta::app::Program program;
#endif
    program.Start();
    // A quit before start-up has ended (the check still waiting) ends here as well, with the
    // main window never shown.
    return QApplication::exec();
}
