// A report's table as the plan window's tables read it: the window's columns and rows only,
// the texts the copy shows, a short row in red throughout, and a new table that keeps the
// view's rows where their number stays.
#include "report/marks.h"
#include "ui/plan_window/report_table_model.h"

#include <QColor>
#include <QSignalSpy>
#include <QTest>

using namespace sorvanta;
using namespace Qt::StringLiterals;

namespace {

report::Cell Days(int days, bool isShort) {
    report::Cell cell = report::Cell::Whole(days, u"天"_s);
    cell.isShort = isShort;
    return cell;
}

// Two recorders and a total only the sheets write; a column of the CSV's own between.
report::Table Recorders(int secondDays, bool secondShort) {
    report::Table table;
    table.columns = {{u"recorder"_s, u"录像机"_s},
                     {u"csvOnly"_s, u"仅表格"_s, report::kCsv},
                     {u"days"_s, u"可存天数"_s}};
    table.rows = {{{report::Cell::Text(u"录像机1"_s), report::Cell::Text(u"x"_s), Days(30, false)}},
                  {{report::Cell::Text(u"录像机2"_s), report::Cell::Text(u"y"_s),
                    Days(secondDays, secondShort)}}};
    report::Row total{{report::Cell::Text(u"合计"_s), {}, {}}};
    total.views = report::kSheets;
    table.rows << total;
    table.markedRow = 1;
    return table;
}

} // namespace

class ReportTableModelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsTheWindowsCellsAndMarksShortRows() {
        ui::ReportTableModel shown;
        QVERIFY(shown.SetTable(Recorders(10, true)));
        QCOMPARE(shown.rowCount(), 2);
        QCOMPARE(shown.columnCount(), 2);
        QCOMPARE(shown.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), u"可存天数"_s);
        QCOMPARE(shown.index(1, 1).data().toString(), u"10 天 不足"_s);
        QCOMPARE(shown.index(1, 1).data(Qt::ToolTipRole).toString(), u"10 天 不足"_s);
        QCOMPARE(shown.MarkedRow(), 1);
        // The whole short row in the warning's red, the other in the view's own colour.
        for (int column = 0; column < 2; ++column) {
            QCOMPARE(shown.index(1, column).data(Qt::ForegroundRole).value<QColor>(),
                     QColor(report::kWarningRgb));
            QVERIFY(!shown.index(0, column).data(Qt::ForegroundRole).isValid());
        }
        // The row's name reads from the left, the figures under their headings.
        QVERIFY(!shown.index(0, 0).data(Qt::TextAlignmentRole).isValid());
        QCOMPARE(shown.index(0, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    }

    // The same shape again: no row is taken or added, so the view keeps its widths and place;
    // only a new or changed text asks for the columns to be fitted again.
    void aNewTableKeepsTheRows() {
        ui::ReportTableModel shown;
        shown.SetTable(Recorders(10, true));
        QSignalSpy removed(&shown, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&shown, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&shown, &QAbstractItemModel::dataChanged);
        QVERIFY(!shown.SetTable(Recorders(10, true)));
        QCOMPARE(changed.count(), 0);
        QVERIFY(shown.SetTable(Recorders(40, false)));
        QCOMPARE(changed.count(), 1);
        QVERIFY(!shown.index(1, 0).data(Qt::ForegroundRole).isValid());
        QCOMPARE(removed.count(), 0);
        QCOMPARE(reset.count(), 0);

        report::Table fewer = Recorders(40, false);
        fewer.rows.removeAt(1);
        fewer.markedRow = -1;
        // Only taken away: the widths stay.
        QVERIFY(!shown.SetTable(fewer));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(shown.rowCount(), 1);
        QCOMPARE(shown.MarkedRow(), -1);
    }
};

QTEST_GUILESS_MAIN(ReportTableModelTest)
#include "report_table_model_test.moc"
