// The factory of three buildings, each cabled to its own recorder room: every document made of
// its plan gives the same recorders, place by place, with the same figures.
#include "document/plan_document.h"
#include "exports/plan_export.h"
#include "exports/plan_pdf.h"
#include "exports/plan_xlsx.h"
#include "plan_documents.h"
#include "poppler.h"
#include "report/plan_report.h"
#include "report/recorder_tables.h"
#include "xlsx_reader.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

using namespace sorvanta;
using namespace plan_test;
using namespace Qt::StringLiterals;

namespace {

namespace r = report::recorder_column;

// Building A: 48 4MP domes, 30 days, 100.06 TB: arrays of 43.2 TB (7 disks of 8 TB in RAID 5,
// 10% free) take 20 domes; 3 recorders, 8 + 8 + 5 disks. Building B: 24 8MP bullets on events
// (313.47 Mbit/s into 256) and 8 domes: 2 recorders, 6 + 6. The gate house: 6 1080p cameras
// kept 90 days, 19.041 TB: 4 + 1 disks, 24 TB, 102 days.
struct Place {
    // The place's name as the report writes it, with the recorders and disks the order list is
    // expected to give it.
    QString name;
    int recorders = 0;
    int disks = 0;
};
// Kept in the order the order list shows the places, since orderByPlace reads row p for
// kPlaces[p]. The counts follow the figures above: A is 8 + 8 + 5 = 21 disks, B is 6 + 6 = 12, the
// gate house 4 + 1 = 5. They add up to the site's 6 recorders and 38 disks.
const QList<Place> kPlaces = {{u"A栋"_s, 3, 21}, {u"B栋"_s, 2, 12}, {u"门卫室"_s, 1, 5}};

// The cell's text as the window shows it, made with the same "." argument the report was built
// with, so it matches ShownTable's rows.
QString Shown(const report::Table& table, qsizetype row, QStringView column) {
    return report::ShownText(table.At(row, column), ".");
}

// The cell's plain text, the form compared with the CSV's fields and the workbook's cells.
QString Csv(const report::Table& table, qsizetype row, QStringView column) {
    return report::PlainText(table.At(row, column));
}

} // namespace

// The project is opened and its report made once, in initTestCase. Both test slots then read the
// same report_, so neither one changes it.
class FactoryDocumentsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A file that fails to open stops the whole case, because every slot depends on report_.
    void initTestCase() {
        QString error;
        QVERIFY2(document_.Open(QFINDTESTDATA("../project/factory.sorvanta"), &error),
                 qPrintable(error));
        // A fixed date keeps the documents the same from one run to the next.
        report_ = report::MakePlanReport(document_, ".", QDate(2026, 12, 13));
        // The recorder tables are only checked when every camera has a recorder.
        QVERIFY(report_.recordersFit);
    }

    // The order list: each building's recorders and disks, then the site's 6 and 38.
    void orderByPlace() {
        const report::Table& order = report_.order;
        for (qsizetype p = 0; p < kPlaces.size(); ++p) {
            // Rows 0 to 2 are the places, one sentence each, in kPlaces order.
            QCOMPARE(Shown(order, p, report::order_column::kNote),
                     u"%1：录像机 %2 台，硬盘 %3 块"_s.arg(kPlaces[p].name)
                         .arg(kPlaces[p].recorders)
                         .arg(kPlaces[p].disks));
        }
        // The two rows after the places hold the site's totals: 3 + 2 + 1 = 6 recorders, then 21 +
        // 12 + 5 = 38 disks.
        QCOMPARE(Shown(order, kPlaces.size(), report::order_column::kQuantity), u"6 台"_s);
        QCOMPARE(Shown(order, kPlaces.size() + 1, report::order_column::kQuantity), u"38 块"_s);
        // The notes are joined with a full-width semicolon and searched for the sentence that
        // gives 6 recorders by place against a floor of 4 without places.
        QVERIFY(
            report_.recorderNotes.join(u'；').contains(u"按位置分配需6台（不分位置下限4台）"_s));
        // No recorder holds two places, and the gate's holds its 90 days.
        const report::Table& recorders = report_.recorders;
        // The gate house's recorder is expected to be the table's last row.
        const qsizetype last = recorders.rows.size() - 1;
        QCOMPARE(Shown(recorders, last, r::kLocation), u"门卫室"_s);
        QCOMPARE(Shown(recorders, last, r::kShare), u"门卫室×6"_s);
        // 102 days, more than the 90 asked for: the figure for 24 TB given in the comment above.
        QCOMPARE(Shown(recorders, last, r::kDays), u"102天"_s);
        for (qsizetype row = 0; row < recorders.rows.size(); ++row) {
            const QString place = Shown(recorders, row, r::kLocation);
            // The share column lists its groups separated by full-width commas. For a building,
            // only the place's first character has to match, so a share whose group name starts
            // with the building's letter passes; the gate house has to match the whole name.
            for (const QString& share : Shown(recorders, row, r::kShare).split(u'，')) {
                QVERIFY2(share.startsWith(place == u"门卫室"_s ? place : place.left(1)),
                         qPrintable(share));
            }
        }
    }

    // The copy, the CSV, the workbook and the PDF carry the window's recorders row for row.
    void documentsAgree() {
        const report::Table& recorders = report_.recorders;
        // The window's text rows, which the copy is expected to hold tab-joined, row for row.
        const report::TextTable window = report::ShownTable(recorders, ".");
        PlanDocuments documents;
        WriteDocuments(report_, &documents);
        // A failed check inside WriteDocuments only returns from that helper, so the test stops
        // here itself instead of reading documents that are half written.
        if (QTest::currentTestFailed()) {
            return;
        }
        const QString& copy = documents.copy;
        const QString& csv = documents.csv;
        const QString& pdfText = documents.pdfText;
        const QJsonObject& workbook = documents.workbook;
        const QJsonObject sheet = SheetNamed(workbook, u"录像机"_s);
        QStringList sheetRows;
        QMap<int, QStringList> cellsByRow;
        // The workbook's cells are grouped by row. Numbers go through QString::number, so a cell
        // of 88.0 reads "88". QMap walks the rows in ascending order, and cells keep the order of
        // the array.
        for (const QJsonValue cell : sheet.value(u"cells"_s).toArray()) {
            const QJsonObject object = cell.toObject();
            const QJsonValue value = object.value(u"value"_s);
            cellsByRow[object.value(u"row"_s).toInt()]
                << (value.isDouble() ? QString::number(value.toDouble()) : value.toString());
        }
        for (const QStringList& cells : cellsByRow) {
            sheetRows << cells.join(u'|');
        }

        // Each row's share must be found at or after the previous row's, so the PDF keeps the
        // window's order. Because pdfAt takes found rather than found + 1, two equal shares in a
        // row can match the same spot.
        qsizetype pdfAt = 0;
        for (qsizetype row = 0; row < window.rows.size(); ++row) {
            const QString at = u"row %1"_s.arg(row);
            QVERIFY2(copy.contains(window.rows[row].join(u'\t')), qPrintable(at));
            // Seven columns, in the order the CSV is expected to write them. Days are checked
            // apart from them and only for presence anywhere.
            const QString csvLine =
                QStringList{Csv(recorders, row, r::kLocation), Csv(recorders, row, r::kRange),
                            Csv(recorders, row, r::kCount),    Csv(recorders, row, r::kShare),
                            Csv(recorders, row, r::kChannels), Csv(recorders, row, r::kBandwidth),
                            Csv(recorders, row, r::kRequired)}
                    .join(u',');
            QVERIFY2(csv.contains(csvLine), qPrintable(at + u": "_s + csvLine));
            QVERIFY2(csv.contains(Csv(recorders, row, r::kDays)), qPrintable(at));
            const QString share = Shown(recorders, row, r::kShare);
            const QString days = Shown(recorders, row, r::kDays);
            const qsizetype found = pdfText.indexOf(Squeezed(share), pdfAt);
            QVERIFY2(found >= pdfAt, qPrintable(at + u": "_s + share));
            // The row's days must follow its share in the PDF text.
            QVERIFY2(pdfText.indexOf(Squeezed(days), found) > found, qPrintable(at));
            pdfAt = found;
            // The sheet row is found by its leading location and recorder cells. The '|' after
            // them stops a prefix such as "1" from matching "12".
            const QString inSheet = QStringList{Shown(recorders, row, r::kLocation),
                                                Shown(recorders, row, r::kRecorder)}
                                        .join(u'|');
            const auto sheetRow =
                std::find_if(sheetRows.begin(), sheetRows.end(),
                             [&](const QString& line) { return line.startsWith(inSheet + u'|'); });
            QVERIFY2(sheetRow != sheetRows.end(), qPrintable(at + u": "_s + inSheet));
            for (const QStringView column : {r::kChannels, r::kDays}) {
                QVERIFY2(sheetRow->split(u'|').contains(Csv(recorders, row, column)),
                         qPrintable(at + u": "_s + *sheetRow));
            }
        }
        // Each place's summary sentence has to appear in the copy, the CSV and the PDF text.
        for (const Place& place : kPlaces) {
            const QString words = u"%1：录像机 %2 台，硬盘 %3 块"_s.arg(place.name)
                                      .arg(place.recorders)
                                      .arg(place.disks);
            QVERIFY(copy.contains(words));
            QVERIFY(csv.contains(words));
            QVERIFY(pdfText.contains(Squeezed(words)));
        }
    }

private:
    document::PlanDocument document_;
    report::PlanReport report_;
};

QTEST_MAIN(FactoryDocumentsTest)
#include "factory_documents_test.moc"
