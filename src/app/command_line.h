#pragma once

#include "exports/export_formats.h"

#include <QString>
#include <QStringList>

namespace sorvanta::app {

// What the program was asked to do on its command line.
struct CommandLine {
    enum class Action {
        Window,  // the windows, opening `project` when one is named
        Help,    // --help
        Version, // --version
        Export,  // --export KIND PROJECT OUT: the file alone, no window, no update check
        Refused, // a command line it cannot follow; `problem` says why
    };
    Action action = Action::Window;
    QString project;
    exports::ExportKind kind = exports::ExportKind::Pdf;
    QString out;
    QString problem;
};

// The arguments after the program's name.
CommandLine ParseCommandLine(const QStringList& arguments);

QString HelpText();
QString VersionText();

} // namespace sorvanta::app
