#pragma once

#include "model/program_texts.h"

#include <QStringView>

// Texts that more than one window shows.
namespace sorvanta::ui::texts {

// The program's disclaimer, as the model words it for the windows and the exports alike.
inline constexpr QStringView kDisclaimer{model::texts::kDisclaimer.data(),
                                         qsizetype(model::texts::kDisclaimer.size())};

} // namespace sorvanta::ui::texts
