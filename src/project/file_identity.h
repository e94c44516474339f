#pragma once

#include <QString>

namespace sorvanta::project {

// True when both paths name one existing file, however they reach it: "./a", "../d/a", a
// symbolic link or a second hard link to it. Decided by the file itself (its device and
// node), not by the names; where the system gives no such identity, by the canonical paths.
bool IsSameFile(const QString& first, const QString& second);

} // namespace sorvanta::project
