#pragma once

#include <QDate>
#include <QStringView>

namespace sorvanta::ui {

// "星期天" to "星期六": the weekday of a date as the date line names it.
QStringView WeekdayText(QDate date);

} // namespace sorvanta::ui
