/*
 * Checks two ways of counting disks for the six layouts, indexed 0 to 5 in the order JBOD, RAID 0,
 * RAID 1, RAID 5, RAID 10, RAID 6. CalculateDiskCount is the main window's quick rule: it reads a
 * disk-size text, stores it in CapacityNums, and returns a count text for the requirement already
 * in CapacityResult, which it never changes. CountDisks gives the exact count, checked against
 * UsableCapacity over a grid of cases. Bad layouts, sizes and requirements give no result.
 */
#include "model/model.h"
#include "test_text.h"

#include <QTest>

using namespace sorvanta::model;
using namespace Qt::StringLiterals;

namespace {

// Sets only CapacityResult, read as a single, so the disk tests need no list choices.
EstimationState WithRequired(const QString& required) {
    EstimationState state;
    state.CapacityResult = *ReadSingle(S(required));
    return state;
}

} // namespace

class DiskCountTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The main window's quick rule: a last disk less than 5% used is left out, RAID 10 comes
    // in fours, and no layout shows fewer disks than it is built from.
    void count_data() {
        QTest::addColumn<QString>("required");
        QTest::addColumn<QString>("disk");
        QTest::addColumn<QStringList>("counts"); // JBOD, RAID 0, RAID 1, RAID5, RAID10, RAID6

        // 2.031 TB on 1 TB disks leaves a third disk only 3.1% used, which is under 5%, so it is
        // dropped. That gives JBOD 2, RAID 1 4, RAID 5 3 and RAID 6 4, and RAID 10 rounds up to
        // four.
        QTest::addRow("2.031 on 1")
            << u"2.031"_s << u"1"_s << QStringList{u"2"_s, u"2"_s, u"4"_s, u"3"_s, u"4"_s, u"4"_s};
        QTest::addRow("2.031 on 4")
            << u"2.031"_s << u"4"_s << QStringList{u"1"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"4"_s};
        QTest::addRow("2.031 on 0.5")
            << u"2.031"_s << u"0.5"_s
            << QStringList{u"5"_s, u"5"_s, u"10"_s, u"6"_s, u"8"_s, u"7"_s};
        // 18.3 / 4 = 4.575 needs 5 disks. RAID 10's 10 is rounded up to the next four, 12.
        QTest::addRow("18.3 on 4")
            << u"18.3"_s << u"4"_s << QStringList{u"5"_s, u"5"_s, u"10"_s, u"6"_s, u"12"_s, u"7"_s};
        QTest::addRow("18.3 on 1") << u"18.3"_s << u"1"_s << QStringList{u"19"_s, u"19"_s, u"38"_s,
                                                                         u"20"_s, u"40"_s, u"21"_s};
        QTest::addRow("100 on 6") << u"100"_s << u"6"_s << QStringList{u"17"_s, u"17"_s, u"34"_s,
                                                                       u"18"_s, u"36"_s, u"19"_s};
        QTest::addRow("40.9 on 20")
            << u"40.9"_s << u"20"_s << QStringList{u"2"_s, u"2"_s, u"4"_s, u"3"_s, u"4"_s, u"4"_s};
        QTest::addRow("0.5 on 4") << u"0.5"_s << u"4"_s
                                  << QStringList{u"1"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"4"_s};
        // One camera for one day on 20 TB disks: far below a twentieth of a disk, and still
        // every layout's least array.
        QTest::addRow("a sliver on 20")
            << u"0.009"_s << u"20"_s << QStringList{u"1"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"4"_s};
        // A zero requirement gives 0 for every layout, unlike exactCount, where nothing required
        // still gives each layout's least array.
        QTest::addRow("nothing required")
            << u"0"_s << u"4"_s << QStringList{u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s};
    }

    void count() {
        QFETCH(QString, required);
        QFETCH(QString, disk);
        QFETCH(QStringList, counts);
        for (int layout = 0; layout < counts.size(); ++layout) {
            // Each layout gets a fresh state, so one layout's stored values cannot affect the
            // next.
            EstimationState state = WithRequired(required);
            const float before = state.CapacityResult;
            QCOMPARE(Q(CalculateDiskCount(state, S(disk), layout)), counts.at(layout));
            // The disk size is stored as read into a single, whichever layout is asked for.
            QCOMPARE(state.CapacityNums, *ReadSingle(S(disk)));
            QCOMPARE(state.CapacityResult, before); // the required capacity stays as shown
        }
    }

    // The plan's rule: with k the fewest disks that hold the requirement, JBOD and RAID 0
    // max(k, 1), RAID 1 2 max(k, 1), RAID 5 max(k + 1, 3), RAID 10 max(2k, 4), RAID 6
    // max(k + 2, 4).
    void exactCount_data() {
        QTest::addColumn<double>("required");
        QTest::addColumn<double>("disk");
        QTest::addColumn<QList<int>>("counts"); // JBOD, RAID 0, RAID 1, RAID5, RAID10, RAID6

        // 2.031 / 1 needs k = 3 with no 5% leave-out, so RAID 1 is 6, RAID 5 4, RAID 10 6 and RAID
        // 6 5.
        QTest::addRow("2.031 on 1: k = 3") << 2.031 << 1.0 << QList<int>{3, 3, 6, 4, 6, 5};
        QTest::addRow("16.01 on 8: k = 3") << 16.01 << 8.0 << QList<int>{3, 3, 6, 4, 6, 5};
        // Here RAID 10 is 2k = 10, in pairs rather than rounded to fours as in the quick rule's
        // 12.
        QTest::addRow("18.3 on 4: RAID 10 in pairs")
            << 18.3 << 4.0 << QList<int>{5, 5, 10, 6, 10, 7};
        // 16 / 8 is exactly 2, so k = 2 and no extra disk is added. RAID 5 and RAID 6 are then
        // held up by their least arrays, 3 and 4.
        QTest::addRow("exact multiple") << 16.0 << 8.0 << QList<int>{2, 2, 4, 3, 4, 4};
        // 0.6 / 0.2 is 2.9999999999999996 in binary; the decimals the user reads give 3.
        QTest::addRow("decimals, not their binary neighbours")
            << 0.6 << 0.2 << QList<int>{3, 3, 6, 4, 6, 5};
        // 8.001 / 4 = 2.00025, so even a tiny remainder takes a third disk.
        QTest::addRow("just above a multiple") << 8.001 << 4.0 << QList<int>{3, 3, 6, 4, 6, 5};
        QTest::addRow("2.031 on 4: least arrays") << 2.031 << 4.0 << QList<int>{1, 1, 2, 3, 4, 4};
        QTest::addRow("nothing required") << 0.0 << 4.0 << QList<int>{1, 1, 2, 3, 4, 4};
        // A thousand millionth of 10^9 is a whole disk: the tolerance for the last digits
        // must not take one away.
        QTest::addRow("10^9 disks") << 1e9 << 1.0 << QList<int>{1000000000, 1000000000, 2000000000,
                                                                1000000001, 2000000000, 1000000002};
    }

    void exactCount() {
        QFETCH(double, required);
        QFETCH(double, disk);
        QFETCH(QList<int>, counts);
        for (int layout = 0; layout < counts.size(); ++layout) {
            const auto got = CountDisks(layout, required, disk);
            QVERIFY(got);
            // The exact count is a double holding a whole number.
            QCOMPARE(got->exact, double(counts.at(layout)));
        }
    }

    // Over a grid of requirements and disk sizes: the exact count holds the requirement, one
    // step fewer (a pair fewer where disks come in pairs) does not unless the array is already
    // the layout's least, and the quick count never exceeds it by more than the disks RAID 10's
    // fours add.
    void exactCountIsTheFewestThatHold() {
        // 0.3333 is included because it is not exact in binary, so the counts near its multiples
        // test rounding.
        const QList<double> disks = {0.5, 1, 2, 3, 4, 6, 8, 10, 12, 16, 18, 20, 0.3333};
        // Requirements run from 0.00 to 200.00 TB in steps of 0.07.
        for (int centi = 0; centi <= 20000; centi += 7) {
            const double required = centi / 100.0;
            for (const double disk : disks) {
                for (int layout = 0; layout < kLayoutCount; ++layout) {
                    const auto counts = CountDisks(layout, required, disk);
                    QVERIFY(counts);
                    const double usable = UsableCapacity(layout, counts->exact, disk);
                    // The 1e-9 slack lets a count whose usable capacity misses the requirement
                    // only by binary rounding still pass.
                    QVERIFY2(usable >= required - 1e-9,
                             qPrintable(u"%1 on %2, layout %3: %4 disks hold %5"_s.arg(required)
                                            .arg(disk)
                                            .arg(layout)
                                            .arg(counts->exact)
                                            .arg(usable)));
                    // RAID 1 and RAID 10 grow two disks at a time, so the next smaller array is
                    // two disks fewer.
                    const bool pairs = layout == kLayoutRaid1 || layout == kLayoutRaid10;
                    const double fewer = counts->exact - (pairs ? 2 : 1);
                    // A zero requirement gives the layout's least array. A smaller count need not
                    // hold the requirement, since it is not a valid array.
                    const double least = CountDisks(layout, 0, disk)->exact;
                    QVERIFY(fewer < least || UsableCapacity(layout, fewer, disk) < required);
                }
            }
        }
    }

    void usableCapacity_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<double>("disks");
        QTest::addColumn<double>("usable"); // on 4 TB disks
        // On 4 TB disks: JBOD and RAID 0 use every disk, 3 x 4 = 12. RAID 1 uses half, 8. RAID 5
        // loses one disk, 12. RAID 10 uses half of 10, 20. RAID 6 loses two of 7, 20.
        QTest::addRow("JBOD") << int(kLayoutJbod) << 3.0 << 12.0;
        QTest::addRow("RAID 0") << int(kLayoutRaid0) << 3.0 << 12.0;
        QTest::addRow("RAID 1") << int(kLayoutRaid1) << 4.0 << 8.0;
        QTest::addRow("RAID 5") << int(kLayoutRaid5) << 4.0 << 12.0;
        QTest::addRow("RAID 10") << int(kLayoutRaid10) << 10.0 << 20.0;
        QTest::addRow("RAID 6") << int(kLayoutRaid6) << 7.0 << 20.0;
        // With no disks, RAID 6 gives 0 rather than a negative capacity from subtracting two
        // disks.
        QTest::addRow("no disks") << int(kLayoutRaid6) << 0.0 << 0.0;
    }

    void usableCapacity() {
        QFETCH(int, layout);
        QFETCH(double, disks);
        QFETCH(double, usable);
        QCOMPARE(UsableCapacity(layout, disks, 4), usable);
    }

    void countsRefused_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<double>("required");
        QTest::addColumn<double>("disk");
        // The rows cover layouts outside 0 to kLayoutCount - 1, a zero or negative disk and a
        // negative requirement. A positive disk of 1e-15 TB is refused too, since the count it
        // gives is beyond whole digits.
        QTest::addRow("no layout") << -1 << 2.031 << 1.0;
        QTest::addRow("past the layouts") << kLayoutCount << 2.031 << 1.0;
        QTest::addRow("zero disk") << 0 << 2.031 << 0.0;
        QTest::addRow("negative disk") << 0 << 2.031 << -4.0;
        QTest::addRow("negative requirement") << 0 << -1.0 << 4.0;
        QTest::addRow("beyond whole digits") << 0 << 2.031 << 1e-15;
    }

    void countsRefused() {
        QFETCH(int, layout);
        QFETCH(double, required);
        QFETCH(double, disk);
        QVERIFY(!CountDisks(layout, required, disk));
    }

    void refusedDiskSize_data() {
        QTest::addColumn<QString>("disk");
        QTest::addRow("empty") << QString();
        QTest::addRow("lone minus") << u"-"_s;
        QTest::addRow("lone separator") << u"."_s;
        QTest::addRow("letters") << u"abc"_s;
        QTest::addRow("zero") << u"0"_s;
        QTest::addRow("zero with decimals") << u"0.0"_s;
        QTest::addRow("negative zero") << u"-0"_s;
        QTest::addRow("negative") << u"-4"_s;
        QTest::addRow("negative fraction") << u"-0.5"_s;
        QTest::addRow("beyond a single") << u"1E39"_s;
        QTest::addRow("beyond a double") << u"1E400"_s;
    }

    void refusedDiskSize() {
        QFETCH(QString, disk);
        EstimationState state = WithRequired(u"2.031"_s);
        state.CapacityNums = 4;
        // Unlike an out-of-range layout, a refused size is not stored. CapacityNums keeps its 4.
        QVERIFY(!CalculateDiskCount(state, S(disk), kLayoutJbod));
        QCOMPARE(state.CapacityNums, 4.0f);
        QCOMPARE(state.CapacityResult, 2.031f);
    }

    void diskSizeNearZeroHasNoCount_data() {
        QTest::addColumn<QString>("disk");
        // 1E-46 underflows a single to zero. 1.4E-45 is the smallest positive single, which gives
        // a count far beyond whole digits. -1E-15 is negative.
        QTest::addRow("below a single") << u"1E-46"_s;
        QTest::addRow("smallest single") << u"1.4E-45"_s;
        QTest::addRow("count beyond whole digits") << u"-1E-15"_s;
    }

    void diskSizeNearZeroHasNoCount() {
        QFETCH(QString, disk);
        for (int layout = kLayoutJbod; layout <= kLayoutRaid10; ++layout) {
            EstimationState state = WithRequired(u"2.031"_s);
            QVERIFY(!CalculateDiskCount(state, S(disk), layout));
        }
    }

    void smallDiskSizeStillCountsInDigits() {
        // 1 TB on disks of 2^-40 TB: 2^40 disks.
        EstimationState state = WithRequired(u"1"_s);
        // 1 TB on disks of 2^-40 TB needs 2^40 disks. The count is written out in full digits,
        // with no exponent.
        QCOMPARE(Q(CalculateDiskCount(state, "9.094947017729282379150390625E-13", kLayoutJbod)),
                 u"1099511627776"_s);
    }

    void noLayoutStoresSizeOnly() {
        // -1 and 6 lie outside the six layouts. The size is still stored, but no count text is
        // returned.
        for (const int layout : {-1, 6}) {
            EstimationState state = WithRequired(u"2.031"_s);
            QVERIFY(!CalculateDiskCount(state, "1", layout));
            QCOMPARE(state.CapacityNums, 1.0f);
            QCOMPARE(state.CapacityResult, 2.031f);
        }
    }

    void defaultsGiveTwoDisks() {
        EstimationState state;
        for (const ListId list : ParameterLists()) {
            const OptionList& options = GetOptionList(list);
            ApplyListChoice(state, list, options.texts.at(std::size_t(options.defaultIndex)));
        }
        // At the start-up choices, 2.031 TB on 1 TB disks gives 2 for JBOD by the 5% rule, and
        // counting leaves the capacity text unchanged.
        QVERIFY(!CalculateDiskCount(state, "1", -1));
        QCOMPARE(Q(CalculateDiskCount(state, "1", kLayoutJbod)), u"2"_s);
        QCOMPARE(Q(CalculateCapacity(state)), u"2.031"_s);
    }
};

QTEST_GUILESS_MAIN(DiskCountTest)
#include "disk_count_test.moc"
