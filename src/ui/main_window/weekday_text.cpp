#include "ui/main_window/weekday_text.h"

#include <array>

namespace sorvanta::ui {

QStringView WeekdayText(QDate date) {
    // Counted from Sunday; Qt counts from Monday (1) to Sunday (7).
    static constexpr std::array<QStringView, 7> kNames = {
        u"星期天", u"星期一", u"星期二", u"星期三", u"星期四", u"星期五", u"星期六",
    };
    return kNames.at(static_cast<std::size_t>(date.dayOfWeek() % 7));
}

} // namespace sorvanta::ui
