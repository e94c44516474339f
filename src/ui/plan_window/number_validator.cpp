#include "ui/plan_window/number_validator.h"

#include "model/number_text.h"

#include <cmath>

namespace sorvanta::ui {

NumberValidator::NumberValidator(double least, double most, bool whole, QObject* parent)
    : QValidator(parent), least_(least), most_(most), whole_(whole) {}

QValidator::State NumberValidator::validate(QString& input, int& position) const {
    Q_UNUSED(position);
    const std::string ascii = model::HalfWidthNumberText(input.toStdString());
    const std::string_view text = ascii;
    if (text.find_first_not_of(' ') == std::string_view::npos) {
        return Acceptable; // empty: no limit, no size
    }
    const auto value = model::ReadDouble(text);
    if (value && *value >= least_ && *value <= most_ && (!whole_ || std::floor(*value) == *value)) {
        return Acceptable;
    }
    if (value && *value > most_) {
        return Invalid;
    }
    // Digits and at most one point may still become a number in range ("0" on its way to
    // "0.5", "1" on its way to "12").
    const bool digitsAndPoint = text.find_first_not_of("0123456789. ") == std::string_view::npos &&
                                text.find('.') == text.rfind('.') &&
                                (!whole_ || text.find('.') == std::string_view::npos);
    return digitsAndPoint ? Intermediate : Invalid;
}

void NumberValidator::fixup(QString& input) const {
    Q_UNUSED(input);
    Q_EMIT LeftUnfinished();
}

} // namespace sorvanta::ui
