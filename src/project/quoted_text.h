#pragma once

#include <QString>

namespace sorvanta::project {

// A value as a message quotes it, "“9K”", cut short after forty UTF-16 units (never inside a
// character) with "…": a message box is no place for a whole cell or file.
QString Quoted(QString text);

} // namespace sorvanta::project
