// A site of several groups: totals that are the sums of the groups, the names new groups
// get, and how many recorders the site needs under each limit.
#include "choice_group.h"
#include "model/model.h"
#include "test_text.h"

#include <QTest>

using namespace sorvanta::model;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(sorvanta::model::BindingLimit)

namespace {

CameraGroup Group(const QStringList& choices) {
    return ChoiceGroup(choices);
}

// The site of mixed cameras: 16 4MP domes kept 30 days, 4 8MP bullets kept 90 days, and 2
// 1080p PTZ cameras recording on events a fifth of the time.
std::vector<CameraGroup> MixedSite() {
    CameraGroup ptz = Group(
        {u"2"_s, u"30"_s, u"24"_s, u"H.265"_s, u"1080p (1920x1080)"_s, u"中"_s, u"高"_s, u"25"_s});
    ptz.eventRecording = true;
    ptz.eventShare = 20;
    return {Group({u"16"_s, u"30"_s, u"24"_s, u"H.265"_s, u"4MP (2688x1520)"_s, u"中"_s, u"中"_s,
                   u"25"_s}),
            Group({u"4"_s, u"90"_s, u"24"_s, u"H.265"_s, u"8MP (4K)"_s, u"中"_s, u"中"_s, u"25"_s}),
            ptz};
}

GroupFigures Figures(double cameras, double bandwidth, double requiredTb) {
    GroupFigures figures;
    figures.cameras = int(cameras);
    figures.bandwidth = bandwidth;
    figures.requiredTb = requiredTb;
    return figures;
}

} // namespace

class SitePlanTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void totalsAreTheSumsOfTheGroups() {
        std::vector<GroupFigures> figures;
        for (const CameraGroup& group : MixedSite()) {
            figures.push_back(CalculateGroup(group));
        }
        const GroupFigures total = TotalOf(figures);
        QCOMPARE(total.cameras, 22);
        double bandwidth = 0;
        double day = 0;
        double required = 0;
        for (const GroupFigures& group : figures) {
            bandwidth += group.bandwidth;
            day += group.dayStorageGb;
            required += group.requiredTb;
        }
        QCOMPARE(total.bandwidth, bandwidth);
        QCOMPARE(total.dayStorageGb, day);
        QCOMPARE(Q(UpToThreeDecimals(total.requiredTb)), Q(UpToThreeDecimals(required)));
        // Each group with its own days: the 90-day group weighs three times its day storage.
        QVERIFY(figures[1].requiredTb > 2.9 * figures[1].dayStorageGb * 30 / 1000);
    }

    // Figures shown with three decimals add up as shown: 0.1 + 0.2 is 0.3, not the binary
    // sum just above it.
    void requiredSumsAsShown() {
        const std::vector<GroupFigures> figures = {Figures(1, 1, 0.1), Figures(1, 1, 0.2)};
        QCOMPARE(TotalOf(figures).requiredTb, 0.3);
    }

    void noGroupsGiveNothing() {
        const GroupFigures total = TotalOf({});
        QCOMPARE(total.cameras, 0);
        QCOMPARE(total.requiredTb, 0.0);
        QCOMPARE(total.bitrate, 0.0);
    }

    void nextGroupName_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("next");
        QTest::addRow("none") << QStringList{} << u"分组1"_s;
        QTest::addRow("two") << QStringList{u"分组1"_s, u"分组2"_s} << u"分组3"_s;
        QTest::addRow("a gap") << QStringList{u"分组1"_s, u"分组3"_s} << u"分组2"_s;
        QTest::addRow("renamed") << QStringList{u"球机"_s, u"分组2"_s} << u"分组1"_s;
    }

    void nextGroupName() {
        QFETCH(QStringList, names);
        QFETCH(QString, next);
        std::vector<CameraGroup> groups;
        for (const QString& name : names) {
            CameraGroup group = DefaultGroup();
            group.name = S(name);
            groups.push_back(group);
        }
        QCOMPARE(Q(NextGroupName(groups)), next);
    }

    // A copy's name: "<name> 副本" or the next free number, within a name's forty characters.
    void copyName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("copy");
        QTest::addRow("first copy") << u"半球"_s << QStringList{u"半球"_s} << u"半球 副本"_s;
        QTest::addRow("second copy")
            << u"半球"_s << QStringList{u"半球"_s, u"半球 副本"_s} << u"半球 副本2"_s;
        QTest::addRow("a copy of a copy")
            << u"半球 副本"_s << QStringList{u"半球"_s, u"半球 副本"_s} << u"半球 副本 副本"_s;
        QTest::addRow("forty characters") << QString(40, u'名') << QStringList{QString(40, u'名')}
                                          << QString(37, u'名') + u" 副本"_s;
        QTest::addRow("forty emoji, cut between them")
            << QString(u"😀"_s).repeated(40) << QStringList{}
            << QString(u"😀"_s).repeated(37) + u" 副本"_s;
    }

    void copyName() {
        QFETCH(QString, name);
        QFETCH(QStringList, names);
        QFETCH(QString, copy);
        std::vector<CameraGroup> groups;
        for (const QString& taken : names) {
            CameraGroup group = DefaultGroup();
            group.name = S(taken);
            groups.push_back(group);
        }
        QCOMPARE(Q(CopyName(S(name), groups)), copy);
        QVERIFY(CharacterCount(CopyName(S(name), groups)).value_or(99) <= kGroupNameMostCharacters);
    }

    void recorders_data() {
        QTest::addColumn<int>("cameras");
        QTest::addColumn<double>("bandwidth");
        QTest::addColumn<double>("required");
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("channels");    // 0: no limit
        QTest::addColumn<double>("incoming"); // 0: no limit
        QTest::addColumn<int>("bays");        // 0: no limit
        QTest::addColumn<int>("spares");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<int>("recorders");
        QTest::addColumn<BindingLimit>("binding");
        QTest::addColumn<double>("disks"); // per recorder, on 4 TB disks

        // 40 TB on 4 TB disks in RAID 5: 11 disks for one recorder.
        QTest::addRow("no limits") << 22 << 100.0 << 40.0 << int(kLayoutRaid5) << 0 << 0.0 << 0 << 0
                                   << true << 1 << BindingLimit::None << 11.0;
        QTest::addRow("every limit met") << 22 << 100.0 << 40.0 << int(kLayoutRaid5) << 32 << 160.0
                                         << 16 << 1 << true << 1 << BindingLimit::None << 12.0;
        // 22 cameras on 16 channels: two recorders, 20 TB each: 6 disks.
        QTest::addRow("channels") << 22 << 100.0 << 40.0 << int(kLayoutRaid5) << 16 << 0.0 << 0 << 0
                                  << true << 2 << BindingLimit::Channels << 6.0;
        QTest::addRow("channels exactly") << 32 << 100.0 << 40.0 << int(kLayoutRaid5) << 16 << 0.0
                                          << 0 << 0 << true << 2 << BindingLimit::Channels << 6.0;
        // 100 Mbit/s into 40 Mbit/s recorders: three; 13.333 TB each, 5 disks.
        QTest::addRow("bandwidth") << 22 << 100.0 << 40.0 << int(kLayoutRaid5) << 0 << 40.0 << 0
                                   << 0 << true << 3 << BindingLimit::Bandwidth << 5.0;
        QTest::addRow("bandwidth exactly") << 22 << 80.0 << 40.0 << int(kLayoutRaid5) << 0 << 40.0
                                           << 0 << 0 << true << 2 << BindingLimit::Bandwidth << 6.0;
        // 8 bays and a hot spare: one recorder would need 11 + 1; two need 6 + 1.
        QTest::addRow("bays") << 22 << 100.0 << 40.0 << int(kLayoutRaid5) << 0 << 0.0 << 8 << 1
                              << true << 2 << BindingLimit::Bays << 7.0;
        // The channels would take two, the bays three: 13.333 TB is 4 + 1 disks, + 1 spare.
        QTest::addRow("bays bind harder than channels")
            << 22 << 100.0 << 40.0 << int(kLayoutRaid5) << 16 << 0.0 << 6 << 1 << true << 3
            << BindingLimit::Bays << 6.0;
        // RAID 10 in pairs: 40 TB on 4 TB disks is 20 disks, 10 for each of two recorders.
        QTest::addRow("RAID 10 bays") << 22 << 100.0 << 40.0 << int(kLayoutRaid10) << 0 << 0.0 << 12
                                      << 0 << true << 2 << BindingLimit::Bays << 10.0;
        // RAID 5 needs three disks at least: two bays never do.
        QTest::addRow("bays too few for the layout")
            << 22 << 100.0 << 40.0 << int(kLayoutRaid5) << 0 << 0.0 << 2 << 0 << false << 0
            << BindingLimit::Bays << 0.0;
        QTest::addRow("more than a thousand recorders")
            << 2000 << 100.0 << 40.0 << int(kLayoutJbod) << 1 << 0.0 << 0 << 0 << false << 0
            << BindingLimit::Channels << 0.0;
    }

    void recorders() {
        QFETCH(int, cameras);
        QFETCH(double, bandwidth);
        QFETCH(double, required);
        QFETCH(int, layout);
        QFETCH(int, channels);
        QFETCH(double, incoming);
        QFETCH(int, bays);
        QFETCH(int, spares);
        QFETCH(bool, fits);
        QFETCH(int, recorders);
        QFETCH(BindingLimit, binding);
        QFETCH(double, disks);

        RecorderLimits limits;
        if (channels > 0) {
            limits.channels = channels;
        }
        if (incoming > 0) {
            limits.bandwidth = incoming;
        }
        if (bays > 0) {
            limits.bays = bays;
        }
        limits.hotSpares = spares;
        const RecorderSizing sizing =
            SizeRecorders(Figures(cameras, bandwidth, required), layout, 4, limits);
        QCOMPARE(sizing.fits, fits);
        QCOMPARE(sizing.binding, binding);
        if (fits) {
            QCOMPARE(sizing.recorders, recorders);
            QVERIFY(sizing.disksPerRecorder);
            QCOMPARE(*sizing.disksPerRecorder, disks);
        }
    }

    // Without a disk size the bays cannot be weighed; the other limits still count.
    void recordersWithoutDiskSize() {
        RecorderLimits limits;
        limits.channels = 16;
        limits.bays = 8;
        const RecorderSizing sizing = SizeRecorders(Figures(22, 100, 40), kLayoutRaid5, 0, limits);
        QVERIFY(sizing.fits);
        QCOMPARE(sizing.recorders, 2);
        QCOMPARE(sizing.binding, BindingLimit::Channels);
        QVERIFY(!sizing.disksPerRecorder);
    }
};

QTEST_GUILESS_MAIN(SitePlanTest)
#include "site_plan_test.moc"
