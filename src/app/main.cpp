#include "app/command_line.h"
#include "app/export_command.h"
#include "app/program.h"
#include "app/qt_translations.h"

#if SORVANTA_WITH_UPDATE_CHECK
#include "app/update_startup_check.h"
#endif

#include <QApplication>
#include <QDate>
#include <QGuiApplication>
#include <QStringList>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

namespace {

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

QStringList ArgumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

// Qt's own remarks (a runtime folder it made up, say) are not the export's business: standard
// error carries only why an export failed.
void OnlyCriticalMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        Print(stderr, message + u'\n');
    }
}

// `sorvanta --export`: no window and no update check, and no display needed.
int Export(int argc, char* argv[], const sorvanta::app::CommandLine& line) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(OnlyCriticalMessages);
    QGuiApplication app(argc, argv);
    QString error;
    const int status = sorvanta::app::RunExport(line, QDate::currentDate(), &error);
    if (status != 0) {
        Print(stderr, error + u'\n');
    }
    return status;
}

int RunWindows(int argc, char* argv[], const QString& project) {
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
        if (!project.isEmpty()) {
            program.OpenProjectAtStart(project);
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

} // namespace

int main(int argc, char* argv[]) {
    using Action = sorvanta::app::CommandLine::Action;
    const sorvanta::app::CommandLine line =
        sorvanta::app::ParseCommandLine(ArgumentsOf(argc, argv));
    switch (line.action) {
    case Action::Help:
        Print(stdout, sorvanta::app::HelpText());
        return 0;
    case Action::Version:
        Print(stdout, sorvanta::app::VersionText());
        return 0;
    case Action::Refused:
        Print(stderr, line.problem + QStringLiteral("\n请用 sorvanta --help 查看用法。\n"));
        return 1;
    case Action::Export:
        return Export(argc, argv, line);
    case Action::Window:
        break;
    }
    return RunWindows(argc, argv, line.project);
}
