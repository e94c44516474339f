// A cell of the plan's tables as each view writes it, and a table as each view shows it.
#include "report/cell.h"
#include "report/table.h"

#include <QTest>

using namespace sorvanta::report;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(sorvanta::report::Cell)

namespace {

Cell Short(Cell cell) {
    cell.isShort = true;
    return cell;
}

Cell WithTib(Cell cell) {
    cell.withTib = true;
    return cell;
}

Cell Measured(double value) {
    Cell cell = Cell::Figure(value, Decimals::Two);
    cell.prefix = u"实测 "_s;
    cell.typed = true;
    return cell;
}

// A table of a window column, a sheet column split from it, a window row, a sheet row and a
// marked row after them.
Table SplitTable() {
    Table table;
    table.columns = {{u"name"_s, u"名称"_s},
                     {u"shown"_s, u"录像方式"_s, kWindow},
                     {u"mode"_s, u"录像方式"_s, kSheets},
                     {u"share"_s, u"事件占比(%)"_s, kCsv}};
    table.rows = {
        {{Cell::Text(u"A"_s), Cell::Text(u"事件 20%"_s), Cell::Text(u"事件"_s), Cell::Whole(20)}},
        {{Cell::Text(u"B"_s), Cell::Text(u"连续"_s), Cell::Text(u"连续"_s), Cell::Whole(100)},
         kWindow},
        {{Cell::Text(u"C"_s), Cell::Blank(), Cell::Text(u"连续"_s), Cell::Whole(100)}, kSheets},
        {{Cell::Text(u"合计"_s), Cell::Blank(), Cell::Blank(), Cell::Blank()}, kEverywhere, true},
    };
    table.markedRow = 2;
    return table;
}

} // namespace

class ReportTableTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The window rounds and marks a figure; the CSV keeps the number alone, with a point.
    void cellTexts_data() {
        QTest::addColumn<Cell>("cell");
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("comma");
        QTest::addColumn<QString>("plain");
        QTest::addRow("blank") << Cell::Blank() << QString() << QString() << QString();
        QTest::addRow("no figure") << Cell::NoFigure() << u"—"_s << u"—"_s << QString();
        QTest::addRow("text") << Cell::Text(u"RAID5 7块"_s) << u"RAID5 7块"_s << u"RAID5 7块"_s
                              << u"RAID5 7块"_s;
        QTest::addRow("count with its unit")
            << Cell::Whole(24, u"块"_s) << u"24 块"_s << u"24 块"_s << u"24"_s;
        QTest::addRow("two decimals")
            << Cell::Figure(12.544, Decimals::Two) << u"12.54"_s << u"12,54"_s << u"12.54"_s;
        QTest::addRow("one decimal")
            << Cell::Figure(1491.26, Decimals::One) << u"1491.3"_s << u"1491,3"_s << u"1491.3"_s;
        QTest::addRow("up to three, zeros dropped") << Cell::Figure(22.3700001, Decimals::UpToThree)
                                                    << u"22.37"_s << u"22,37"_s << u"22.37"_s;
        // 32 TB are 32 x 10^12 / 2^40 = 29.104 TiB.
        QTest::addRow("usable with its TiB")
            << WithTib(Cell::Figure(32, Decimals::UpToThree)) << u"32 (约 29.10 TiB)"_s
            << u"32 (约 29,10 TiB)"_s << u"32"_s;
        QTest::addRow("TiB alone") << Cell::Figure(32, Decimals::Tib) << u"约 29.10 TiB"_s
                                   << u"约 29,10 TiB"_s << u"29.10"_s;
        QTest::addRow("days short")
            << Short(Cell::Whole(15)) << u"15 不足"_s << u"15 不足"_s << u"15"_s;
        // A measured bitrate reads back from the CSV as the very number typed.
        QTest::addRow("measured bitrate")
            << Measured(4.125) << u"实测 4.13"_s << u"实测 4,13"_s << u"4.125"_s;
    }

    void cellTexts() {
        QFETCH(Cell, cell);
        QFETCH(QString, point);
        QFETCH(QString, comma);
        QFETCH(QString, plain);
        QCOMPARE(ShownText(cell, "."), point);
        QCOMPARE(ShownText(cell, ","), comma);
        QCOMPARE(PlainText(cell), plain);
    }

    // What a workbook's number cell holds and sums is the figure as the window shows it.
    void shownValueIsTheRoundedFigure() {
        QCOMPARE(ShownValue(Cell::Figure(12.544, Decimals::Two)), 12.54);
        QCOMPARE(ShownValue(Cell::Figure(32, Decimals::Tib)), 29.1);
        QCOMPARE(ShownValue(Cell::Whole(7)), 7.0);
    }

    void eachViewShowsItsColumnsAndRows() {
        const Table table = SplitTable();
        const TextTable shown = ShownTable(table, ".");
        QCOMPARE(shown.headings, (QStringList{u"名称"_s, u"录像方式"_s}));
        QCOMPARE(shown.rows,
                 (QList<QStringList>{
                     {u"A"_s, u"事件 20%"_s}, {u"B"_s, u"连续"_s}, {u"合计"_s, QString()}}));
        QCOMPARE(shown.markedRow, -1); // the marked row is a sheet's alone
        QVERIFY(shown.lastRowIsTotal);

        const TextTable csv = CsvTable(table);
        QCOMPARE(csv.headings, (QStringList{u"名称"_s, u"录像方式"_s, u"事件占比(%)"_s}));
        QCOMPARE(csv.rows, (QList<QStringList>{{u"A"_s, u"事件"_s, u"20"_s},
                                               {u"C"_s, u"连续"_s, u"100"_s},
                                               {u"合计"_s, QString(), QString()}}));
        QCOMPARE(csv.markedRow, 1);
    }

    void aCellIsFoundByItsColumn() {
        const Table table = SplitTable();
        QCOMPARE(table.At(0, u"share").value, 20.0);
        QCOMPARE(table.At(2, u"mode").text, u"连续"_s);
        QCOMPARE(table.At(0, u"nothing").kind, Cell::Kind::Blank);
        QCOMPARE(table.At(9, u"name").kind, Cell::Kind::Blank);
    }
};

QTEST_GUILESS_MAIN(ReportTableTest)
#include "report_table_test.moc"
