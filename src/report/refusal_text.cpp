/*
 * Builds the status line's refusal texts from a name, its bounds or length limit, and an optional
 * unit.
 */
#include "report/refusal_text.h"

#include "model/number_text.h"

namespace sorvanta::report {

using namespace Qt::StringLiterals;

QString RangeText(const QString& what, double least, double most, const QString& unit) {
    const auto shown = [](double value) {
        return QString::fromStdString(model::PlainTextDouble(value));
    };
    QString text = what + u"应为"_s + shown(least) + u'–' + shown(most);
    if (!unit.isEmpty()) {
        // A percent sign joins the figure directly; any other unit follows a space.
        text += (unit == u"%"_s ? QString() : u" "_s) + unit;
    }
    return text;
}

QString TooLongText(const QString& what, std::size_t mostCharacters) {
    return what + u"最多%1个字符"_s.arg(mostCharacters);
}

} // namespace sorvanta::report
