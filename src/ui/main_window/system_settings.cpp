/*
 * Reads today's date anew at each call, with the system locale.
 */
#include "ui/main_window/system_settings.h"

namespace sorvanta::ui {

SystemSettings SystemSettings::FromSystem() {
    return {[] { return QDate::currentDate(); }, QLocale::system()};
}

} // namespace sorvanta::ui
