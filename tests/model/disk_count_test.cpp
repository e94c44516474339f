#include "model/model.h"
#include "test_text.h"

#include <QTest>

using namespace sorvanta::model;
using namespace Qt::StringLiterals;

namespace {

EstimationState WithRequired(const QString& required) {
    EstimationState state;
    state.CapacityResult = *ReadSingle(S(required));
    return state;
}

} // namespace

class DiskCountTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void count_data() {
        QTest::addColumn<QString>("required");
        QTest::addColumn<QString>("disk");
        QTest::addColumn<QStringList>("counts"); // layouts 0 to 4

        // Whole required capacity counted, and one parity disk (at least three) for RAID 5.
        QTest::addRow("2.031 on 1")
            << u"2.031"_s << u"1"_s << QStringList{u"2"_s, u"2"_s, u"4"_s, u"3"_s, u"4"_s};
        QTest::addRow("2.031 on 4")
            << u"2.031"_s << u"4"_s << QStringList{u"1"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s};
        QTest::addRow("2.031 on 0.5")
            << u"2.031"_s << u"0.5"_s << QStringList{u"5"_s, u"5"_s, u"10"_s, u"6"_s, u"8"_s};
        QTest::addRow("18.3 on 4")
            << u"18.3"_s << u"4"_s << QStringList{u"5"_s, u"5"_s, u"10"_s, u"6"_s, u"12"_s};
        QTest::addRow("18.3 on 1")
            << u"18.3"_s << u"1"_s << QStringList{u"19"_s, u"19"_s, u"38"_s, u"20"_s, u"40"_s};
        QTest::addRow("100 on 6") << u"100"_s << u"6"_s
                                  << QStringList{u"17"_s, u"17"_s, u"34"_s, u"18"_s, u"36"_s};
        QTest::addRow("40.9 on 20")
            << u"40.9"_s << u"20"_s << QStringList{u"2"_s, u"2"_s, u"4"_s, u"3"_s, u"4"_s};
        QTest::addRow("0.5 on 4") << u"0.5"_s << u"4"_s
                                  << QStringList{u"1"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s};
        QTest::addRow("negative disk")
            << u"2.031"_s << u"-1"_s << QStringList{u"-2"_s, u"-2"_s, u"-4"_s, u"-2"_s, u"-4"_s};
        QTest::addRow("nothing required")
            << u"0"_s << u"4"_s << QStringList{u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s};
    }

    void count() {
        QFETCH(QString, required);
        QFETCH(QString, disk);
        QFETCH(QStringList, counts);
        for (int layout = 0; layout < counts.size(); ++layout) {
            EstimationState state = WithRequired(required);
            const float before = state.CapacityResult;
            QCOMPARE(Q(CalculateDiskCount(state, S(disk), layout)), counts.at(layout));
            QCOMPARE(state.CapacityNums, *ReadSingle(S(disk)));
            QCOMPARE(state.CapacityResult, before); // the required capacity stays as shown
        }
    }

    void raid6Count_data() {
        QTest::addColumn<QString>("required");
        QTest::addColumn<QString>("disk");
        QTest::addColumn<QString>("count");

        // Two parity disks on top of the data disks, and never fewer than four.
        QTest::addRow("2.031 on 1") << u"2.031"_s << u"1"_s << u"4"_s;
        QTest::addRow("2.031 on 4") << u"2.031"_s << u"4"_s << u"4"_s;
        QTest::addRow("18.3 on 1") << u"18.3"_s << u"1"_s << u"21"_s;
        QTest::addRow("100 on 6") << u"100"_s << u"6"_s << u"19"_s;
        QTest::addRow("no data disks") << u"0.03"_s << u"1"_s << u"0"_s;
        QTest::addRow("negative disk") << u"2.031"_s << u"-1"_s << u"-2"_s;
    }

    void raid6Count() {
        QFETCH(QString, required);
        QFETCH(QString, disk);
        QFETCH(QString, count);
        EstimationState state = WithRequired(required);
        QCOMPARE(Q(CalculateDiskCount(state, S(disk), kLayoutRaid6)), count);
        QCOMPARE(state.CapacityNums, *ReadSingle(S(disk)));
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
        QTest::addRow("beyond a single") << u"1E39"_s;
        QTest::addRow("beyond a double") << u"1E400"_s;
    }

    void refusedDiskSize() {
        QFETCH(QString, disk);
        EstimationState state = WithRequired(u"2.031"_s);
        state.CapacityNums = 4;
        QVERIFY(!CalculateDiskCount(state, S(disk), kLayoutJbod));
        QCOMPARE(state.CapacityNums, 4.0f);
        QCOMPARE(state.CapacityResult, 2.031f);
    }

    void diskSizeNearZeroHasNoCount_data() {
        QTest::addColumn<QString>("disk");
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
        QCOMPARE(Q(CalculateDiskCount(state, "9.094947017729282379150390625E-13", kLayoutJbod)),
                 u"1099511627776"_s);
    }

    void noLayoutStoresSizeOnly() {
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
        QVERIFY(!CalculateDiskCount(state, "1", -1));
        QCOMPARE(Q(CalculateDiskCount(state, "1", kLayoutJbod)), u"2"_s);
        QCOMPARE(Q(CalculateCapacity(state)), u"2.031"_s);
    }
};

QTEST_GUILESS_MAIN(DiskCountTest)
#include "disk_count_test.moc"
