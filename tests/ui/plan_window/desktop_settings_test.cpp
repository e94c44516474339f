// The plan window's settings between runs: each kept under the key users' settings already
// hold, through the one settings object, which a test puts in the system's place.
#include "ui/plan_window/desktop_settings.h"
#include "ui/plan_window/plan_services.h"
#include "ui/plan_window/price_list_json.h"

#include <QHash>
#include <QTest>
#include <functional>

using namespace sorvanta;
using namespace Qt::StringLiterals;

namespace {

// Settings in memory, by their keys' texts; unwritable ones keep what they held.
class MemorySettings : public ui::DesktopSettings {
public:
    QHash<QString, QVariant> stored;
    bool writable = true;

protected:
    QVariant Value(QLatin1StringView key) const override { return stored.value(key); }
    bool SetValue(QLatin1StringView key, const QVariant& value) override {
        if (writable) {
            stored.insert(key, value);
        }
        return writable;
    }
};

// What the services read and remember of one setting.
struct Setting {
    std::function<QVariant(const ui::PlanServices&)> read;
    std::function<void(const ui::PlanServices&, const QVariant&)> remember;
};

} // namespace

Q_DECLARE_METATYPE(Setting)

class DesktopSettingsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachSettingKeepsItsKey_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<Setting>("setting");
        QTest::addRow("last folder")
            << u"files/lastFolder"_s << QVariant(u"/home/王工/方案"_s)
            << Setting{[](const auto& s) { return QVariant(s.lastFolder()); },
                       [](const auto& s, const QVariant& v) { s.rememberFolder(v.toString()); }};
        QTest::addRow("recent projects")
            << u"files/recentProjects"_s << QVariant(QStringList{u"/a.sorvanta"_s, u"/b"_s})
            << Setting{[](const auto& s) { return QVariant(s.recentProjects()); },
                       [](const auto& s, const QVariant& v) {
                           s.rememberRecentProjects(v.toStringList());
                       }};
        QTest::addRow("company") << u"plan/company"_s << QVariant(u"华安安防"_s)
                                 << Setting{[](const auto& s) { return QVariant(s.company()); },
                                            [](const auto& s, const QVariant& v) {
                                                s.rememberCompany(v.toString());
                                            }};
        QTest::addRow("logo") << u"plan/logo"_s << QVariant(QByteArray("\x89PNG\r\n", 6))
                              << Setting{[](const auto& s) { return QVariant(s.logo()); },
                                         [](const auto& s, const QVariant& v) {
                                             s.rememberLogo(v.toByteArray());
                                         }};
    }

    void eachSettingKeepsItsKey() {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(Setting, setting);
        auto settings = std::make_shared<MemorySettings>();
        const ui::PlanServices services = ui::PlanServices::FromSystem(settings);
        // Nothing stored yet: the setting reads as empty.
        QVERIFY(setting.read(services) != value);
        setting.remember(services, value);
        QCOMPARE(settings->stored.keys(), QStringList{key});
        QCOMPARE(settings->stored.value(key), value);
        // What an earlier run stored is read back.
        settings->stored.insert(key, value);
        QCOMPARE(setting.read(services), value);
    }

    // The installer's price list, stored on purpose: kept under its key and read back whole,
    // or, where the settings cannot be written, the reason said and the list they held kept.
    void priceListSaysWhetherKept_data() {
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QString>("answer");
        QTest::addRow("written") << true << QString();
        QTest::addRow("not writable") << false << u"无法写入设置文件"_s;
    }

    void priceListSaysWhetherKept() {
        QFETCH(bool, writable);
        QFETCH(QString, answer);
        model::PriceList before;
        before.disks = {{"HDD-8T", 8, 1350}};
        before.taxPercent = 13;
        model::PriceList after = before;
        after.recorders = {{"NVR-16-4", 16, 160, 4, 3200}};
        after.taxPercent = 6;
        auto settings = std::make_shared<MemorySettings>();
        settings->stored.insert(u"plan/priceList"_s, ui::PriceListJson(before));
        settings->writable = writable;
        const ui::PlanServices services = ui::PlanServices::FromSystem(settings);
        QCOMPARE(services.rememberPriceList(after), answer);
        QCOMPARE(settings->stored.keys(), QStringList{u"plan/priceList"_s});
        QVERIFY(services.priceList() == (writable ? after : before));
    }
};

QTEST_APPLESS_MAIN(DesktopSettingsTest)
#include "desktop_settings_test.moc"
