#include "app/program.h"
#include "app/qt_translations.h"
#if SORVANTA_WITH_UPDATE_CHECK
#include "update/program_update_check.h"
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
    sorvanta::update::ProgramUpdateCheck updateCheck;
    sorvanta::app::Program program([&updateCheck] { updateCheck.CheckForUpdate(); });
#else
    sorvanta::app::Program program;
#endif
    program.Start();
    return QApplication::exec();
}
