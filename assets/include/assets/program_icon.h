#pragma once

#include <QIcon>

namespace sorvanta::assets {

// The program's icon, with its 16, 32 and 48 pixel images, for every window it shows.
QIcon ProgramIcon();

} // namespace sorvanta::assets
