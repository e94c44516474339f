// What a failed disk costs an array, by the disks' data sheet: the rebuild's hours, the chance
// of a read error while it reads, and what each disk writes a year; worked by hand.
#include "model/array_risk.h"
#include "model/disk_count.h"

#include <QTest>

using namespace sorvanta::model;
using namespace Qt::StringLiterals;

namespace {

// A figure to the decimals the window shows: one for hours and TB a year, one for percent.
double Rounded(double value) {
    return std::round(value * 10) / 10;
}

} // namespace

class ArrayRiskTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void risk_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("disks");
        QTest::addColumn<double>("diskTb");
        QTest::addColumn<double>("incoming"); // Mbit/s, recorded the whole day
        QTest::addColumn<int>("exponent");
        QTest::addColumn<double>("hours");   // -1: nothing to rebuild
        QTest::addColumn<double>("risk");    // percent; -1: nothing to rebuild
        QTest::addColumn<double>("perDisk"); // TB a year

        // 8 x 10^6 MB / 100 MB/s / 3600 = 22.2 h. RAID 5 of 7 reads 6 disks:
        // 1 - e^(-6 x 8 x 8 x 10^12 / 10^14) = 97.9%; at 10^15, 31.9%. 100 Mbit/s x 3.942 x
        // 7/6 / 7 = 65.7 TB a year a disk.
        QTest::addRow("RAID 5 of 7, 10^14")
            << int(kLayoutRaid5) << 7 << 8.0 << 100.0 << 14 << 22.2 << 97.9 << 65.7;
        QTest::addRow("RAID 5 of 7, 10^15")
            << int(kLayoutRaid5) << 7 << 8.0 << 100.0 << 15 << 22.2 << 31.9 << 65.7;
        // A mirror reads the failed disk's twin: 1 - e^(-0.64) = 47.3%; it writes twice:
        // 100 x 3.942 x 2 / 8 = 98.6.
        QTest::addRow("RAID 10 of 8")
            << int(kLayoutRaid10) << 8 << 8.0 << 100.0 << 14 << 22.2 << 47.3 << 98.6;
        QTest::addRow("RAID 1 of 2, 4 TB")
            << int(kLayoutRaid1) << 2 << 4.0 << 10.0 << 14 << 11.1 << 27.4 << 39.4;
        // RAID 6 corrects one error with its second parity; 250 x 3.942 x 8/6 / 8 = 164.3.
        QTest::addRow("RAID 6 of 8 at 250 Mbit/s")
            << int(kLayoutRaid6) << 8 << 8.0 << 250.0 << 14 << 22.2 << 0.0 << 164.3;
        // Nothing to rebuild: 60 x 3.942 / 3 = 78.8.
        QTest::addRow("JBOD of 3")
            << int(kLayoutJbod) << 3 << 8.0 << 60.0 << 14 << -1.0 << -1.0 << 78.8;
        QTest::addRow("RAID 0 of 3")
            << int(kLayoutRaid0) << 3 << 8.0 << 60.0 << 14 << -1.0 << -1.0 << 78.8;
    }

    void risk() {
        QFETCH(int, layout);
        QFETCH(int, disks);
        QFETCH(double, diskTb);
        QFETCH(double, incoming);
        QFETCH(int, exponent);
        QFETCH(double, hours);
        QFETCH(double, risk);
        QFETCH(double, perDisk);
        DiskClass disk;
        disk.ureExponent = exponent;
        const ArrayRisk got = RiskOf(layout, disks, diskTb, incoming * kTbYearPerMbit, disk);
        QCOMPARE(got.rebuildHours.has_value(), hours >= 0);
        QCOMPARE(got.losesFootage, hours < 0);
        if (got.rebuildHours) {
            QCOMPARE(Rounded(*got.rebuildHours), hours);
            QVERIFY(got.rebuildRiskPercent);
            QCOMPARE(Rounded(*got.rebuildRiskPercent), risk);
        } else {
            QVERIFY(!got.rebuildRiskPercent);
        }
        QCOMPARE(Rounded(got.writeTbPerDiskYear), perDisk);
        QCOMPARE(got.overWorkload, perDisk > disk.workloadTbYear);
    }

    // After a second failure RAID 6 reads its six others with no parity left: as RAID 5 of 7.
    void raid6AfterASecondFailure() {
        const ArrayRisk got = RiskOf(kLayoutRaid6, 8, 8, 0, DiskClass{});
        QVERIFY(got.secondFailureRiskPercent);
        QCOMPARE(Rounded(*got.secondFailureRiskPercent), 97.9);
        QVERIFY(!RiskOf(kLayoutRaid5, 7, 8, 0, DiskClass{}).secondFailureRiskPercent);
    }

    // 250 Mbit/s recorded all day in RAID 6 of 6: 250 x 3.942 x 6/4 / 6 = 246.4 TB a year, over a
    // surveillance disk's 180 and within an enterprise disk's 550.
    void workloadByClass() {
        const auto presets = DiskPresets();
        QCOMPARE(presets.size(), std::size_t(2));
        QVERIFY(RiskOf(kLayoutRaid6, 6, 8, 250 * kTbYearPerMbit, presets[0].disk).overWorkload);
        QVERIFY(!RiskOf(kLayoutRaid6, 6, 8, 250 * kTbYearPerMbit, presets[1].disk).overWorkload);
        // The faster rebuild of an enterprise disk: 8 x 10^6 / 150 / 3600 = 14.8 h.
        QCOMPARE(Rounded(*RiskOf(kLayoutRaid6, 6, 8, 250, presets[1].disk).rebuildHours), 14.8);
    }

    // No disks, or no disk size: no figures to show.
    void noArray() {
        const ArrayRisk none = RiskOf(kLayoutRaid5, 0, 8, 100, DiskClass{});
        QVERIFY(!none.rebuildHours && !none.rebuildRiskPercent);
        QCOMPARE(none.writeTbPerDiskYear, 0.0);
        QVERIFY(!RiskOf(kLayoutRaid5, 7, 0, 100, DiskClass{}).rebuildHours);
    }
};

QTEST_APPLESS_MAIN(ArrayRiskTest)
#include "array_risk_test.moc"
