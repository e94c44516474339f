#pragma once

#include <QString>
#include <string_view>

namespace sorvanta::report {

// A text of the model, which holds UTF-8, as the exports and the window show it.
QString FromModel(std::string_view text);

// The mark of a figure there is none of, "—", as the model writes it.
QString Dash();

} // namespace sorvanta::report
