#pragma once

#include <QString>

namespace sorvanta::exports {

// Whether a file may be handed to the system's loader as one of the program's modules. The
// loader maps a library into memory and reads it there, so a library shorter than its headers
// say stops the program with a bus error, and a FIFO in its place stalls the program: both are
// refused here, before the loader opens the file.
struct ModuleFileCheck {
    enum class State { Usable, Missing, Damaged };
    State state = State::Missing;
    // For a damaged file, what is wrong with it, in words for the user.
    QString why;
};

ModuleFileCheck CheckModuleFile(const QString& path);

} // namespace sorvanta::exports
