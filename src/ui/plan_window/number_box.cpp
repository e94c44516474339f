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

QString RangeText(const QString& what, double least, double most, const QString& unit) {
    const auto shown = [](double value) {
        return QString::fromStdString(model::PlainTextDouble(value));
    };
    QString text = what + u"应为"_s + shown(least) + u'–' + shown(most);
    if (!unit.isEmpty()) {
        text += (unit == u"%"_s ? QString() : u" "_s) + unit;
    }
    return text;
}

QString TooLongText(const QString& what, std::size_t mostCharacters) {
    return what + u"最多%1个字符"_s.arg(mostCharacters);
}

} // namespace sorvanta::ui
