#pragma once

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace sorvanta::ui {

// A setting kept between runs: its key where the settings are kept, and the type it holds.
template <typename T> struct SettingKey { QLatin1StringView name; };

// Every setting the plan window keeps, declared once. The keys are those users' settings
// already hold: a key changed would forget them.
namespace setting {
// The folder of the last file the user chose.
inline constexpr SettingKey<QString> kLastFolder{QLatin1StringView("files/lastFolder")};
// The projects opened or saved last, the newest first.
inline constexpr SettingKey<QStringList> kRecentProjects{QLatin1StringView("files/recentProjects")};
// The installer's company, which every new plan carries.
inline constexpr SettingKey<QString> kCompany{QLatin1StringView("plan/company")};
// The company's logo, the bytes of a PNG or JPEG picture.
inline constexpr SettingKey<QByteArray> kLogo{QLatin1StringView("plan/logo")};
// The installer's price list, as one JSON text (price_list_json.h).
inline constexpr SettingKey<QString> kPriceList{QLatin1StringView("plan/priceList")};
// The installer's words at the end of every PDF, several lines.
inline constexpr SettingKey<QString> kInstallerNote{QLatin1StringView("plan/installerNote")};
} // namespace setting

// Where the settings are kept: the system's for the program; tests put a table of their own
// in its place. A setting never stored reads as its type's empty value. Put tells whether the
// value reached where the settings are kept, for the settings the user stores on purpose.
class DesktopSettings {
public:
    virtual ~DesktopSettings() = default;

    template <typename T> T Get(const SettingKey<T>& key) const {
        return qvariant_cast<T>(Value(key.name));
    }
    template <typename T> bool Put(const SettingKey<T>& key, const T& value) {
        return SetValue(key.name, QVariant::fromValue(value));
    }

protected:
    virtual QVariant Value(QLatin1StringView key) const = 0;
    // False when the value could not be written where the settings are kept.
    virtual bool SetValue(QLatin1StringView key, const QVariant& value) = 0;
};

// The settings of the user's system (QSettings, under the program's name).
std::shared_ptr<DesktopSettings> SystemDesktopSettings();

} // namespace sorvanta::ui
