/*
 * Checks the storage layout table built from a required capacity and a disk size. Each case puts
 * both numbers into a fresh EstimationState with WithCapacityAndDisk, passes it to
 * CalculateLayoutTable and compares whole columns of the returned rows, one row per layout in the
 * order of the Array option list. Other cases compare the table's disk counts with
 * CalculateDiskCount's per-layout quick count, check the JBOD row's TiB text, and check
 * AcceptedDiskSizeText. A count or size the table cannot give is shown as a dash.
 */
#include "model/model.h"
#include "test_text.h"

#include <QTest>

using namespace sorvanta::model;
using namespace Qt::StringLiterals;

namespace {

// The required capacity and the disk size as the window leaves them: the capacity as
// computed, the disk size as last accepted ("" for none yet).
EstimationState WithCapacityAndDisk(const QString& required, const QString& disk,
                                    std::string_view separator = ".") {
    // ReadSingle's result is dereferenced without a check, so every text handed in here must be a
    // number under the given separator.
    EstimationState state;
    state.CapacityResult = *ReadSingle(S(required), separator);
    // An empty disk text leaves CapacityNums as a fresh state holds it, which the table treats as
    // no disk size yet.
    if (!disk.isEmpty()) {
        state.CapacityNums = *ReadSingle(S(disk), separator);
    }
    return state;
}

// Reads one string member of every row through a pointer to member, in row order, so a whole
// column compares with one QStringList.
QStringList Column(const std::vector<LayoutRow>& rows, std::string LayoutRow::*column) {
    QStringList texts;
    for (const LayoutRow& row : rows) {
        texts << Q(row.*column);
    }
    return texts;
}

// What the table shows in place of a count or size it cannot give.
const QString kDash = u"—"_s;

} // namespace

class LayoutTableTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // With k the least count of disks whose total reaches the requirement, the expected counts
    // follow k, k, 2k, k+1, 2k, k+2, raised to each array's least size, and usable size is the
    // data disks times the disk size. For example, 16.01 on 8 gives k = 3: RAID5 takes 4 disks
    // with 3 × 8 = 24 usable.
    void rows_data() {
        QTest::addColumn<QString>("required");
        QTest::addColumn<QString>("disk");
        QTest::addColumn<QString>("separator");
        // JBOD, RAID 0, RAID 1, RAID5, RAID10, RAID6
        QTest::addColumn<QStringList>("counts");
        QTest::addColumn<QStringList>("usable");

        // k = 3 disks of 1 TB hold 2.031 TB: never fewer than the requirement.
        QTest::addRow("start-up choices on 1")
            << u"2.031"_s << u"1"_s << u"."_s
            << QStringList{u"3"_s, u"3"_s, u"6"_s, u"4"_s, u"6"_s, u"5"_s}
            << QStringList{u"3"_s, u"3"_s, u"3"_s, u"3"_s, u"3"_s, u"3"_s};
        // k = 1: the parity and mirrored layouts take their least arrays.
        QTest::addRow("2.031 on 4") << u"2.031"_s << u"4"_s << u"."_s
                                    << QStringList{u"1"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"4"_s}
                                    << QStringList{u"4"_s, u"4"_s, u"4"_s, u"8"_s, u"8"_s, u"8"_s};
        // k = 3 for 16.01 TB on 8 TB disks: two would hold only 16.
        QTest::addRow("16.01 on 8")
            << u"16.01"_s << u"8"_s << u"."_s
            << QStringList{u"3"_s, u"3"_s, u"6"_s, u"4"_s, u"6"_s, u"5"_s}
            << QStringList{u"24"_s, u"24"_s, u"24"_s, u"24"_s, u"24"_s, u"24"_s};
        // RAID 10 in pairs: 10 disks of 4 TB hold 18.3 TB.
        QTest::addRow("18.3 on 4")
            << u"18.3"_s << u"4"_s << u"."_s
            << QStringList{u"5"_s, u"5"_s, u"10"_s, u"6"_s, u"10"_s, u"7"_s}
            << QStringList{u"20"_s, u"20"_s, u"20"_s, u"20"_s, u"20"_s, u"20"_s};
        // A requirement far below one disk still gives k = 1, so the arrays take their least
        // sizes: RAID5 uses 3 disks of 1 for 2 usable.
        QTest::addRow("a sliver") << u"0.03"_s << u"1"_s << u"."_s
                                  << QStringList{u"1"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"4"_s}
                                  << QStringList{u"1"_s, u"1"_s, u"1"_s, u"2"_s, u"2"_s, u"2"_s};
        // 2.031 / 0.3333 = 6.09: 7 disks hold 2.3331, shown with three decimals.
        QTest::addRow("fractional disk size")
            << u"2.031"_s << u"0.3333"_s << u"."_s
            << QStringList{u"7"_s, u"7"_s, u"14"_s, u"8"_s, u"14"_s, u"9"_s}
            << QStringList{u"2.333"_s, u"2.333"_s, u"2.333"_s, u"2.333"_s, u"2.333"_s, u"2.333"_s};
        // The fractional case again with commas: the separator governs both the reading of the
        // inputs and the writing of the usable sizes.
        QTest::addRow("comma separator")
            << u"2,031"_s << u"0,3333"_s << u","_s
            << QStringList{u"7"_s, u"7"_s, u"14"_s, u"8"_s, u"14"_s, u"9"_s}
            << QStringList{u"2,333"_s, u"2,333"_s, u"2,333"_s, u"2,333"_s, u"2,333"_s, u"2,333"_s};
        // A million disks are still written in digits.
        QTest::addRow("many disks")
            << u"1000"_s << u"0.001"_s << u"."_s
            << QStringList{u"1000000"_s, u"1000000"_s, u"2000000"_s,
                           u"1000001"_s, u"2000000"_s, u"1000002"_s}
            << QStringList{u"1000"_s, u"1000"_s, u"1000"_s, u"1000"_s, u"1000"_s, u"1000"_s};
        // 2.031 / 1E-15 is about 2 × 10^15 disks, which the table does not write as a count, so
        // every cell is a dash.
        QTest::addRow("count beyond whole digits")
            << u"2.031"_s << u"1E-15"_s << u"."_s
            << QStringList{kDash, kDash, kDash, kDash, kDash, kDash}
            << QStringList{kDash, kDash, kDash, kDash, kDash, kDash};
        // With no disk size in the state, no count can be figured and every cell is a dash.
        QTest::addRow("no disk size yet") << u"2.031"_s << QString() << u"."_s
                                          << QStringList{kDash, kDash, kDash, kDash, kDash, kDash}
                                          << QStringList{kDash, kDash, kDash, kDash, kDash, kDash};
    }

    void rows() {
        QFETCH(QString, required);
        QFETCH(QString, disk);
        QFETCH(QString, separator);
        QFETCH(QStringList, counts);
        QFETCH(QStringList, usable);

        // The separator goes to both the reading and the table, so the table writes its numbers
        // with the same one.
        const auto rows =
            CalculateLayoutTable(WithCapacityAndDisk(required, disk, S(separator)), S(separator));
        QCOMPARE(Column(rows, &LayoutRow::diskCount), counts);
        QCOMPARE(Column(rows, &LayoutRow::usableTb), usable);
    }

    // The layout column must repeat the Array list's texts in order. In the failure column, JBOD
    // and RAID 0 survive no failure, RAID5 survives one and RAID6 two, while the mirrored layouts
    // give a per-pair text instead of a number.
    void layoutsAndFailures() {
        const auto rows = CalculateLayoutTable(WithCapacityAndDisk(u"2.031"_s, u"1"_s));
        QStringList layouts;
        for (const auto& text : GetOptionList(ListId::Array).texts) {
            layouts << Q(text);
        }
        QCOMPARE(Column(rows, &LayoutRow::layout), layouts);
        QCOMPARE(Column(rows, &LayoutRow::mayFail),
                 (QStringList{u"0"_s, u"0"_s, u"每对1块"_s, u"1"_s, u"每对1块"_s, u"2"_s}));
    }

    // The plan's count holds the requirement and, RAID 10's fours aside, is never below the
    // main window's quick count, which can only leave a disk out.
    void tableCountsAgainstTheQuickCount_data() {
        QTest::addColumn<QString>("required");
        QTest::addColumn<QString>("disk");
        QTest::addRow("start-up") << u"2.031"_s << u"1"_s;
        QTest::addRow("40.9 on 20") << u"40.9"_s << u"20"_s;
        QTest::addRow("100 on 6") << u"100"_s << u"6"_s;
        QTest::addRow("18.3 on 4") << u"18.3"_s << u"4"_s;
    }

    // Unlike the other cases, the disk size is not put in by hand: the call with -1 gets the text,
    // and the later table must still reach the requirement, so that call has to leave a disk size
    // in the state.
    void tableCountsAgainstTheQuickCount() {
        QFETCH(QString, required);
        QFETCH(QString, disk);
        EstimationState state = WithCapacityAndDisk(required, QString());
        CalculateDiskCount(state, S(disk), -1);
        const auto rows = CalculateLayoutTable(state);
        QCOMPARE(rows.size(), GetOptionList(ListId::Array).texts.size());
        for (std::size_t layout = 0; layout < rows.size(); ++layout) {
            // A copy for each layout, so every quick count starts from the same state and no
            // layout's call affects the next.
            EstimationState quick = state;
            const double quickCount = Q(CalculateDiskCount(quick, S(disk), int(layout))).toDouble();
            const double exact = Q(rows[layout].diskCount).toDouble();
            // RAID 10 is exempt from the lower bound only; it must still meet the requirement
            // below.
            const bool raid10 = int(layout) == kLayoutRaid10;
            if (!raid10) {
                QVERIFY(exact >= quickCount);
            }
            // Usable sizes are compared as numbers; a dash reads as 0 and would fail here.
            QVERIFY(Q(rows[layout].usableTb).toDouble() >= required.toDouble());
        }
    }

    void usableTib_data() {
        QTest::addColumn<QString>("required");
        QTest::addColumn<QString>("disk");
        QTest::addColumn<QString>("jbod");
        // 3 TB is 3 x 10^12 / 2^40 = 2.7285 TiB.
        QTest::addRow("3 TB") << u"2.031"_s << u"1"_s << u"约 2.73 TiB"_s;
        QTest::addRow("20 TB") << u"18.3"_s << u"4"_s << u"约 18.19 TiB"_s;
        QTest::addRow("no disk size") << u"2.031"_s << QString() << kDash;
    }

    // Row 0 is JBOD, the first text of the Array list.
    void usableTib() {
        QFETCH(QString, required);
        QFETCH(QString, disk);
        QFETCH(QString, jbod);
        QCOMPARE(Q(CalculateLayoutTable(WithCapacityAndDisk(required, disk)).at(0).usableTib),
                 jbod);
    }

    // The accepted size is written as stored, so 0.3333 keeps its four decimals, whereas the
    // usable column cuts 2.3331 to three.
    void acceptedDiskSize_data() {
        QTest::addColumn<QString>("disk");
        QTest::addColumn<QString>("text");
        QTest::addRow("none yet") << QString() << kDash;
        QTest::addRow("whole") << u"4"_s << u"4"_s;
        QTest::addRow("fraction") << u"0.3333"_s << u"0.3333"_s;
    }

    void acceptedDiskSize() {
        QFETCH(QString, disk);
        QFETCH(QString, text);
        QCOMPARE(Q(AcceptedDiskSizeText(WithCapacityAndDisk(u"2.031"_s, disk))), text);
    }
};

QTEST_GUILESS_MAIN(LayoutTableTest)
#include "layout_table_test.moc"
