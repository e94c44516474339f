#include "app/program.h"
#include "app/qt_translations.h"
#if SORVANTA_WITH_UPDATE_CHECK
#include "app/update_startup_check.h"
#endif

#include <QApplication>
#include <QStringList>
#include <QTranslator>
#if SORVANTA_WITH_UPDATE_CHECK
#include <cstdio>
#include <cstdlib>
#endif

int main(int argc, char* argv[]) {
    int status = 0;
    {
        QApplication app(argc, argv);
        // Where the recent projects and the last folder are kept.
        QCoreApplication::setOrganizationName(QStringLiteral("Sorvanta"));
        QCoreApplication::setApplicationName(QStringLiteral("Sorvanta"));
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
        // "sorvanta FILE": the project opens in the plan window once the main window shows.
        if (const QStringList arguments = QCoreApplication::arguments(); arguments.size() > 1) {
            program.OpenProjectAtStart(arguments.at(1));
        }
        // A quit before start-up has ended (the check still waiting) ends here as well, with
        // the main window never shown.
        status = QApplication::exec();
    }
#if SORVANTA_WITH_UPDATE_CHECK
    if (sorvanta::update::NoticeRequestsRunning()) {
        // A notice request stuck in the system's proxy lookup cannot be interrupted, and the
        // network library's own clean-up at exit would wait for that lookup for ever: the
        // program ends here instead, its windows and objects already gone.
        std::fflush(nullptr);
        std::_Exit(status);
    }
#endif
    return status;
}
