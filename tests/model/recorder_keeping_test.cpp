// What a recorder is set to keep, as an installer sets it: its disks worn by the footage it
// writes, not by the stream arriving; a group's two streams rolled over together or kept
// apart under quotas of their own; and every quota in the GiB the recorder counts, the
// recorder's quotas within its array. Sites worked out by hand.
#include "model/layout_advice.h"
#include "model/model.h"
#include "model/recorder_assignment.h"

#include <QTest>
#include <cmath>

using namespace sorvanta::model;
using namespace Qt::StringLiterals;

namespace {

constexpr double kBytesPerGib = 1024.0 * 1024 * 1024;

std::vector<GroupFigures> FiguresOf(const SitePlan& plan) {
    std::vector<GroupFigures> figures;
    for (const CameraGroup& group : plan.groups) {
        figures.push_back(CalculateGroup(group, plan.fields.streamQuotas));
    }
    return figures;
}

double OneDecimal(double value) {
    return std::round(value * 10) / 10;
}

// A car park: 20 cameras measured at 4 Mbit/s, recording 150 events of 30 s a day (4,500 s,
// 5.2% of the day), kept 30 days on 8 TB disks.
SitePlan CarPark() {
    SitePlan plan;
    CameraGroup group = DefaultGroup();
    group.name = "停车场";
    group.cameras = 20;
    group.days = 30;
    group.hours = 24;
    group.measuredBitrate = 4;
    group.eventRecording = true;
    group.eventsPerDay = 150;
    group.secondsPerEvent = 30;
    plan.groups.push_back(group);
    plan.fields.diskTb = 8;
    plan.fields.layoutIndex = kLayoutRaid5;
    return plan;
}

// 40 cameras, the main stream measured at 4 Mbit/s kept 30 days (43.2 GB a camera a day), the
// sub-stream at 1 Mbit/s kept 90 (10.8 GB), on RAID 5 of 8 TB disks with 10% kept free.
CameraGroup FortyCameras() {
    CameraGroup group = DefaultGroup();
    group.name = "半球";
    group.cameras = 40;
    group.days = 30;
    group.hours = 24;
    group.measuredBitrate = 4;
    group.subStream = SubStream{};
    group.subStream->measuredBitrate = 1;
    group.subStream->days = 90;
    return group;
}

SitePlan FortyCamerasSite(bool streamQuotas) {
    SitePlan plan;
    plan.groups.push_back(FortyCameras());
    plan.fields.diskTb = 8;
    plan.fields.layoutIndex = kLayoutRaid5;
    plan.fields.reservePercent = 10;
    plan.fields.streamQuotas = streamQuotas;
    return plan;
}

// What a recorder's channels are set to fill, GiB: each camera's quotas, both streams'.
std::int64_t QuotasOf(const AssignedRecorder& recorder) {
    std::int64_t sum = 0;
    for (const RecorderShare& share : recorder.shares) {
        sum += (share.quotaGib.value_or(0) + share.subQuotaGib.value_or(0)) * share.cameras;
    }
    return sum;
}

} // namespace

class RecorderKeepingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The car park writes 20 x 4 x 0.45 x 24 x 5.2% = 45 GB a day, 16.4 TB a year; RAID 5 of
    // 3 writes it 1.5 times over 3 disks: 8.2 TB a year a disk, where its 80 Mbit/s arriving
    // would be 157.7. On desktop disks rated for 55 TB a year RAID 6 (8.2 a disk) passes and
    // is recommended, the others losing footage or meeting a read error in a rebuild.
    void carParkWornByWhatIsWritten() {
        SitePlan plan = CarPark();
        plan.fields.disk.workloadTbYear = 55;
        const std::vector<GroupFigures> figures = FiguresOf(plan);
        const RecorderAssignment raid5 = AssignRecorders(plan, figures, kLayoutRaid5);
        QVERIFY(raid5.fits);
        QCOMPARE(raid5.recorders.size(), std::size_t(1));
        QCOMPARE(raid5.recorders[0].arrayDisks, std::int64_t(3));
        QCOMPARE(std::round(raid5.recorders[0].writtenTbYear * 1000) / 1000, 16.425);
        const std::optional<ArrayRisk> worst = WorstRisk(raid5, kLayoutRaid5, 8, plan.fields.disk);
        QVERIFY(worst);
        QCOMPARE(OneDecimal(worst->writeTbPerDiskYear), 8.2);
        QVERIFY(!worst->overWorkload);

        // The layouts' comparison works with the totals alone: the same figure.
        const RecorderAssignment totals =
            AssignRecorders(plan, figures, kLayoutRaid5, Detail::TotalsOnly);
        QCOMPARE(totals.recorders[0].writtenTbYear, raid5.recorders[0].writtenTbYear);

        std::vector<LayoutOption> options;
        for (int layout = 0; layout < kLayoutCount; ++layout) {
            const RecorderAssignment each =
                AssignRecorders(plan, figures, layout, Detail::TotalsOnly);
            options.push_back({.layoutIndex = layout,
                               .withoutSpares = false,
                               .fits = each.fits,
                               .disks = each.totals.disks,
                               .recorders = each.totals.recorders,
                               .worst = WorstRisk(each, layout, 8, plan.fields.disk)});
        }
        QCOMPARE(Judge(options[kLayoutRaid6]), LayoutVerdict::Passes);
        QCOMPARE(OneDecimal(options[kLayoutRaid6].worst->writeTbPerDiskYear), 8.2);
        const std::optional<std::size_t> chosen = Recommend(options);
        QVERIFY(chosen);
        QCOMPARE(options[*chosen].layoutIndex, int(kLayoutRaid6));
    }

    // A sub-stream counts whole in what is written, beside the main stream's recorded share:
    // the 40 cameras write 2,160 GB a day, 788.4 TB a year, whatever their days.
    void subStreamWrittenWhole() {
        const SitePlan plan = FortyCamerasSite(false);
        const RecorderAssignment assignment =
            AssignRecorders(plan, FiguresOf(plan), plan.fields.layoutIndex);
        QVERIFY(assignment.fits);
        double written = 0;
        for (const AssignedRecorder& recorder : assignment.recorders) {
            written += recorder.writtenTbYear;
        }
        QCOMPARE(OneDecimal(written), 788.4);
    }

    // The streams rolling over together are both kept 90 days: 2,160 GB a day for 90 days is
    // 194.4 TB, the array sized for it, the days read as one figure and no quota needed.
    // Kept apart, each keeps its own: 1,728 x 30 + 432 x 90 = 90.72 TB, on RAID 5 of 13 + 1
    // disks (100.8 TB with the reserve), 93.6 TB of which 87,171 GiB may be filled; each
    // camera wants 1,206.99 GiB of main stream and 905.25 of sub-stream (84,489.58 GiB in
    // all), shared out 1.0317 times over: 1,245 and 933 GiB, 87,120 in all.
    void streamsTogetherOrApart() {
        const SitePlan together = FortyCamerasSite(false);
        const RecorderAssignment rolled =
            AssignRecorders(together, FiguresOf(together), together.fields.layoutIndex);
        QVERIFY(rolled.fits);
        QCOMPARE(FiguresOf(together)[0].requiredTb, 194.4);
        QCOMPARE(rolled.groups[0].askedDays, 90);
        QVERIFY(!rolled.groups[0].askedSubDays);
        QVERIFY(rolled.groups[0].days && *rolled.groups[0].days >= 90);
        QVERIFY(!rolled.groups[0].subDays);
        double usable = 0;
        for (const AssignedRecorder& recorder : rolled.recorders) {
            usable += recorder.usableTb * 0.9;
            QVERIFY(!recorder.needsQuotas);
            for (const RecorderShare& share : recorder.shares) {
                QVERIFY(share.days && *share.days >= 90);
                QVERIFY(!share.subDays);
                QVERIFY(!share.quotaGib);
                QVERIFY(!share.subQuotaGib);
            }
        }
        QVERIFY(usable >= 194.4);

        const SitePlan apart = FortyCamerasSite(true);
        const RecorderAssignment kept =
            AssignRecorders(apart, FiguresOf(apart), apart.fields.layoutIndex);
        QVERIFY(kept.fits);
        QCOMPARE(FiguresOf(apart)[0].requiredTb, 90.72);
        QCOMPARE(kept.groups[0].askedDays, 30);
        QCOMPARE(kept.groups[0].askedSubDays, std::optional<int>(90));
        QCOMPARE(kept.recorders.size(), std::size_t(1));
        const AssignedRecorder& recorder = kept.recorders[0];
        QCOMPARE(recorder.arrayDisks, std::int64_t(14));
        QCOMPARE(recorder.usableGib, std::int64_t(87171));
        QVERIFY(recorder.needsQuotas);
        const RecorderShare& share = recorder.shares[0];
        QCOMPARE(share.quotaGib, std::optional<std::int64_t>(1245));
        QCOMPARE(share.subQuotaGib, std::optional<std::int64_t>(933));
        QCOMPARE(QuotasOf(recorder), std::int64_t(87120));
        // Each quota holds its stream's days.
        QVERIFY(*share.quotaGib * kBytesPerGib >= 43.2e9 * 30);
        QVERIFY(*share.subQuotaGib * kBytesPerGib >= 10.8e9 * 90);
    }

    // Which recorders need quotas: those holding groups kept for different days, or a
    // sub-stream kept apart for days other than its main stream's. Each group is 8 cameras at
    // 2 Mbit/s, a sub-stream at 0.5, on one recorder.
    void needsQuotas_data() {
        QTest::addColumn<bool>("streamQuotas");
        QTest::addColumn<QList<int>>("days");    // each group's main stream's
        QTest::addColumn<QList<int>>("subDays"); // 0: no sub-stream
        QTest::addColumn<bool>("needs");
        QTest::addRow("one group") << false << QList<int>{30} << QList<int>{0} << false;
        QTest::addRow("same days") << false << QList<int>{30, 30} << QList<int>{0, 0} << false;
        QTest::addRow("30 and 90 days") << false << QList<int>{30, 90} << QList<int>{0, 0} << true;
        QTest::addRow("streams together") << false << QList<int>{30} << QList<int>{90} << false;
        QTest::addRow("streams apart") << true << QList<int>{30} << QList<int>{90} << true;
        QTest::addRow("apart, same days") << true << QList<int>{30} << QList<int>{30} << false;
        QTest::addRow("together, beside 90 days")
            << false << QList<int>{30, 90} << QList<int>{90, 0} << false;
        QTest::addRow("together, beside 30 days")
            << false << QList<int>{30, 30} << QList<int>{90, 0} << true;
        QTest::addRow("apart, beside its main days")
            << true << QList<int>{30, 30} << QList<int>{30, 0} << false;
    }

    void needsQuotas() {
        QFETCH(bool, streamQuotas);
        QFETCH(QList<int>, days);
        QFETCH(QList<int>, subDays);
        QFETCH(bool, needs);
        SitePlan plan;
        plan.fields.diskTb = 8;
        plan.fields.layoutIndex = kLayoutRaid5;
        plan.fields.streamQuotas = streamQuotas;
        plan.fields.recorderCount = 1;
        for (qsizetype g = 0; g < days.size(); ++g) {
            CameraGroup group = DefaultGroup();
            group.cameras = 8;
            group.days = days[g];
            group.measuredBitrate = 2;
            if (subDays[g] > 0) {
                group.subStream = SubStream{};
                group.subStream->measuredBitrate = 0.5;
                group.subStream->days = subDays[g];
            }
            plan.groups.push_back(group);
        }
        const RecorderAssignment assignment =
            AssignRecorders(plan, FiguresOf(plan), plan.fields.layoutIndex);
        QVERIFY(assignment.fits);
        QCOMPARE(assignment.recorders.size(), std::size_t(1));
        const AssignedRecorder& recorder = assignment.recorders[0];
        QCOMPARE(recorder.needsQuotas, needs);
        for (const RecorderShare& share : recorder.shares) {
            // Quotas only where needed; a sub-stream's own only where it is kept apart.
            QCOMPARE(share.quotaGib.has_value(), needs);
            const bool own = streamQuotas && plan.groups[std::size_t(share.group)].subStream;
            QCOMPARE(share.subQuotaGib.has_value(), needs && own);
        }
    }

    // A recorder's quotas never add up to more than its array's usable GiB, the reserve kept
    // free: 48 TB of RAID 5 (7 x 8 TB) is 44,703 GiB, not the 48,000 "GB" a recorder counting
    // GiB would be told. 16 domes kept 30 days beside 12 gate cameras kept 90, at 4 Mbit/s,
    // want 1,206.99 and 3,620.98 GiB a camera (62,763.69 in all, more than the array): shared
    // 0.7122 times over and rounded down, 859 and 2,579, 44,692 GiB. With 10% kept free,
    // 40,233 GiB: 773 and 2,321, 40,220 GiB.
    void quotasWithinTheArray_data() {
        QTest::addColumn<int>("reservePercent");
        QTest::addColumn<qint64>("usableGib");
        QTest::addColumn<qint64>("domeQuota");
        QTest::addColumn<qint64>("gateQuota");
        QTest::addRow("48 TB array") << 0 << qint64(44703) << qint64(859) << qint64(2579);
        QTest::addRow("a tenth kept free") << 10 << qint64(40233) << qint64(773) << qint64(2321);
    }

    void quotasWithinTheArray() {
        QFETCH(int, reservePercent);
        QFETCH(qint64, usableGib);
        QFETCH(qint64, domeQuota);
        QFETCH(qint64, gateQuota);
        SitePlan plan;
        CameraGroup domes = DefaultGroup();
        domes.name = "半球";
        domes.cameras = 16;
        domes.days = 30;
        domes.hours = 24;
        domes.measuredBitrate = 4;
        CameraGroup gate = domes;
        gate.name = "门卫";
        gate.cameras = 12;
        gate.days = 90;
        plan.groups = {domes, gate};
        plan.fields.diskTb = 8;
        plan.fields.layoutIndex = kLayoutRaid5;
        plan.fields.disksPerRecorder = 7;
        plan.fields.recorderCount = 1;
        plan.fields.reservePercent = reservePercent;
        const RecorderAssignment assignment =
            AssignRecorders(plan, FiguresOf(plan), plan.fields.layoutIndex);
        QVERIFY(assignment.fits);
        const AssignedRecorder& recorder = assignment.recorders[0];
        QCOMPARE(recorder.usableTb, 48.0);
        QCOMPARE(recorder.usableGib, std::int64_t(usableGib));
        QVERIFY(recorder.needsQuotas);
        QCOMPARE(recorder.shares[0].quotaGib, std::optional<std::int64_t>(domeQuota));
        QCOMPARE(recorder.shares[1].quotaGib, std::optional<std::int64_t>(gateQuota));
        QVERIFY(QuotasOf(recorder) <= recorder.usableGib);
        // Rounded down: one GiB more on every channel would not fit.
        QVERIFY(QuotasOf(recorder) + 28 > recorder.usableGib);
    }
};

QTEST_GUILESS_MAIN(RecorderKeepingTest)
#include "recorder_keeping_test.moc"
