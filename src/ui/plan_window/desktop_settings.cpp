#include "ui/plan_window/desktop_settings.h"

#include <QSettings>

namespace sorvanta::ui {
namespace {

class StoredSettings : public DesktopSettings {
protected:
    QVariant Value(QLatin1StringView key) const override { return QSettings().value(key); }
    void SetValue(QLatin1StringView key, const QVariant& value) override {
        QSettings().setValue(key, value);
    }
};

} // namespace

std::shared_ptr<DesktopSettings> SystemDesktopSettings() {
    return std::make_shared<StoredSettings>();
}

} // namespace sorvanta::ui
