#pragma once

#include "app/command_line.h"

#include <QDate>
#include <QString>

namespace sorvanta::app {

// Runs `sorvanta --export`: opens the project and writes the export, as the plan window would
// on the day given. Returns the exit status (0, or 1 with the reason in `error`, worded as
// the window words it).
int RunExport(const CommandLine& line, QDate today, QString* error);

} // namespace sorvanta::app
