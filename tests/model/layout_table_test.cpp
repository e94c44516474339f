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
    EstimationState state;
    state.CapacityResult = *ReadSingle(S(required), separator);
    if (!disk.isEmpty()) {
        state.CapacityNums = *ReadSingle(S(disk), separator);
    }
    return state;
}

QStringList Column(const std::vector<LayoutRow>& rows, std::string LayoutRow::*column) {
    QStringList texts;
    for (const LayoutRow& row : rows) {
        texts << Q(row.*column);
    }
    return texts;
}

const QString kDash = u"—"_s;

} // namespace

class LayoutTableTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rows_data() {
        QTest::addColumn<QString>("required");
        QTest::addColumn<QString>("disk");
        QTest::addColumn<QString>("separator");
        // JBOD, RAID 0, RAID 1, RAID5, RAID10, RAID6
        QTest::addColumn<QStringList>("counts");
        QTest::addColumn<QStringList>("usable");

        // base = floor(2.031 + 0.95) = 2; RAID10 4 x floor(1.0155 + 0.95) = 4.
        QTest::addRow("start-up choices on 1")
            << u"2.031"_s << u"1"_s << u"."_s
            << QStringList{u"2"_s, u"2"_s, u"4"_s, u"3"_s, u"4"_s, u"4"_s}
            << QStringList{u"2"_s, u"2"_s, u"2"_s, u"2"_s, u"2"_s, u"2"_s};
        // base = floor(0.50775 + 0.95) = 1: the parity layouts take their least counts.
        QTest::addRow("2.031 on 4") << u"2.031"_s << u"4"_s << u"."_s
                                    << QStringList{u"1"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"4"_s}
                                    << QStringList{u"4"_s, u"4"_s, u"4"_s, u"8"_s, u"8"_s, u"8"_s};
        // base = floor(4.575 + 0.95) = 5; RAID10 4 x floor(2.2875 + 0.95) = 12.
        QTest::addRow("18.3 on 4")
            << u"18.3"_s << u"4"_s << u"."_s
            << QStringList{u"5"_s, u"5"_s, u"10"_s, u"6"_s, u"12"_s, u"7"_s}
            << QStringList{u"20"_s, u"20"_s, u"20"_s, u"20"_s, u"24"_s, u"20"_s};
        // base = floor(0.03 + 0.95) = 0: no disks and nothing usable, parity or not.
        QTest::addRow("base 0") << u"0.03"_s << u"1"_s << u"."_s
                                << QStringList{u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s}
                                << QStringList{u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s};
        // The single of 0.3333 is 0.33329999: base = floor(6.0936 + 0.95) = 7, 7 of them hold
        // 2.3331; RAID10 4 x floor(3.0468 + 0.95) = 12, 6 of them hold 1.9998, shown as 2.
        QTest::addRow("fractional disk size")
            << u"2.031"_s << u"0.3333"_s << u"."_s
            << QStringList{u"7"_s, u"7"_s, u"14"_s, u"8"_s, u"12"_s, u"9"_s}
            << QStringList{u"2.333"_s, u"2.333"_s, u"2.333"_s, u"2.333"_s, u"2"_s, u"2.333"_s};
        QTest::addRow("comma separator")
            << u"2,031"_s << u"0,3333"_s << u","_s
            << QStringList{u"7"_s, u"7"_s, u"14"_s, u"8"_s, u"12"_s, u"9"_s}
            << QStringList{u"2,333"_s, u"2,333"_s, u"2,333"_s, u"2,333"_s, u"2"_s, u"2,333"_s};
        // 1 TB on disks of 2^-40 TB: 2^40 disks, still written in digits.
        QTest::addRow("huge count")
            << u"1"_s << u"9.094947017729282379150390625E-13"_s << u"."_s
            << QStringList{u"1099511627776"_s, u"1099511627776"_s, u"2199023255552"_s,
                           u"1099511627777"_s, u"2199023255552"_s, u"1099511627778"_s}
            << QStringList{u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s};
        QTest::addRow("count beyond whole digits")
            << u"2.031"_s << u"1E-15"_s << u"."_s
            << QStringList{kDash, kDash, kDash, kDash, kDash, kDash}
            << QStringList{kDash, kDash, kDash, kDash, kDash, kDash};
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

        const auto rows =
            CalculateLayoutTable(WithCapacityAndDisk(required, disk, S(separator)), S(separator));
        QCOMPARE(Column(rows, &LayoutRow::diskCount), counts);
        QCOMPARE(Column(rows, &LayoutRow::usableTb), usable);
    }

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

    // The table's counts are the disk count's texts for the same capacity and disk size,
    // and a dash where the disk count shows nothing.
    void countsAreTheDiskCountTexts_data() {
        QTest::addColumn<QString>("required");
        QTest::addColumn<QString>("disk");
        QTest::addRow("start-up") << u"2.031"_s << u"1"_s;
        QTest::addRow("40.9 on 20") << u"40.9"_s << u"20"_s;
        QTest::addRow("100 on 6") << u"100"_s << u"6"_s;
        QTest::addRow("negative disk") << u"2.031"_s << u"-1"_s;
        QTest::addRow("below a single") << u"2.031"_s << u"1E-46"_s;
        QTest::addRow("count beyond whole digits") << u"2.031"_s << u"-1E-15"_s;
    }

    void countsAreTheDiskCountTexts() {
        QFETCH(QString, required);
        QFETCH(QString, disk);
        EstimationState shown = WithCapacityAndDisk(required, QString());
        const auto rows = [&] {
            EstimationState accepted = shown;
            CalculateDiskCount(accepted, S(disk), -1);
            return CalculateLayoutTable(accepted);
        }();
        QCOMPARE(rows.size(), GetOptionList(ListId::Array).texts.size());
        for (std::size_t layout = 0; layout < rows.size(); ++layout) {
            const auto count = CalculateDiskCount(shown, S(disk), int(layout));
            QCOMPARE(Q(rows[layout].diskCount), count ? Q(*count) : kDash);
        }
    }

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
