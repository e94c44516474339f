#include "ui/plan_window/number_box.h"

#include "model/number_text.h"

#include <cmath>

namespace sorvanta::ui {

using namespace Qt::StringLiterals;

std::optional<BoxNumber> ReadNumberBox(const QString& text, double least, double most, bool whole) {
    if (text.trimmed().isEmpty()) {
        return BoxNumber{};
    }
    // Every typed number is read by the model's reader, full-width digits included.
    const auto value = model::ReadDouble(model::HalfWidthNumberText(text.toStdString()));
    if (!value || *value < least || *value > most || (whole && std::floor(*value) != *value)) {
        return std::nullopt;
    }
    return BoxNumber{.empty = false, .value = *value};
}

} // namespace sorvanta::ui
