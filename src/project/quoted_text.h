#pragma once

#include <QString>

namespace sorvanta::project {

// A value as a message quotes it, "“9K”", cut short after forty UTF-16 units (never inside a
// character) with "…": a message box is no place for a whole cell or file.
QString Quoted(QString text);

// A number as a message shows it: the shortest text that reads back as the same number, so
// that the user finds the value the file holds ("0.1", "1e+300").
QString NumberText(double value);

} // namespace sorvanta::project
