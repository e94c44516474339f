#include "ui/plan_window/desktop_settings.h"

#include <QSettings>

namespace sorvanta::ui {
namespace {

class StoredSettings : public DesktopSettings {
protected:
    QVariant Value(QLatin1StringView key) const override { return QSettings().value(key); }
    bool SetValue(QLatin1StringView key, const QVariant& value) override {
        // Written now rather than when the object goes, so that a file that cannot be written
        // is known to whoever stored the value; the value it held before is put back, so that
        // this run does not go on reading a value the file does not keep.
        QSettings settings;
        const QVariant before = settings.value(key);
        settings.setValue(key, value);
        settings.sync();
        if (settings.status() == QSettings::NoError) {
            return true;
        }
        if (before.isValid()) {
            settings.setValue(key, before);
        } else {
            settings.remove(key);
        }
        return false;
    }
};

} // namespace

std::shared_ptr<DesktopSettings> SystemDesktopSettings() {
    return std::make_shared<StoredSettings>();
}

} // namespace sorvanta::ui
