/*
 * Writes ten to a power with its exponent in superscript, e.g. -12 as 10⁻¹².
 */
#include "report/power_text.h"

namespace sorvanta::report {

using namespace Qt::StringLiterals;

QString PowerOfTen(int exponent) {
    static constexpr char16_t kRaised[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString raised;
    for (const QChar digit : QString::number(exponent)) {
        // Each digit indexes kRaised by its offset from '0'.
        raised += digit == u'-' ? QChar(u'⁻') : QChar(kRaised[digit.unicode() - u'0']);
    }
    return u"10"_s + raised;
}

} // namespace sorvanta::report
