#pragma once

#include <QDate>
#include <QLocale>
#include <functional>

namespace sorvanta::ui {

// What the window reads from the system: today's date and the user's regional settings
// (short date format and decimal separator). Tests put fixed ones in their place.
struct SystemSettings {
    std::function<QDate()> today;
    QLocale locale;

    static SystemSettings FromSystem();
};

} // namespace sorvanta::ui
