// The factory's quote as the installer sends it: in the window, the PDF and the workbook, every
// line, the subtotal, the tax and the total, worked by hand from the hardware the window counts.

#include "exports/poppler.h"
#include "exports/xlsx_reader.h"
#include "ui/plan_window/plan_fixture.h"
#include "ui/plan_window/plan_window.h"
#include "ui/plan_window/project_actions.h"

#include <QAbstractButton>
#include <QDir>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace sorvanta;
using namespace plan_test;
using namespace Qt::StringLiterals;

namespace {

// A line of the quote as worked here: its item, model, count and price in fen.
struct Line {
    QString item;
    QString model;
    // qint64 so that count times price in fen does not overflow an int.
    qint64 quantity;
    // Prices are whole fen, hundredths of a yuan, so every product and sum is an exact integer.
    qint64 priceFen;
};

// Formats fen as yuan with two decimals, the remainder zero-padded: 680000 gives 6800.00, 135005
// gives 1350.05.
QString Yuan(qint64 fen) {
    return u"%1.%2"_s.arg(fen / 100).arg(fen % 100, 2, 10, QChar(u'0'));
}

// Returns -1 when the shown text is not a whole number, so the later positive check fails instead
// of using 0.
int ShownNumber(const QWidget& window, const QString& name) {
    bool read = false;
    const int number = TextOf(window, name).toInt(&read);
    return read ? number : -1;
}

// The window's table as its headings and rows of texts.
QList<QStringList> Rows(const QTableView& table) {
    const QAbstractItemModel& model = *table.model();
    // The first row holds the headings with line breaks removed, so two-line headings compare as
    // one string.
    QList<QStringList> rows{{}};
    for (int column = 0; column < model.columnCount(); ++column) {
        rows.first() << model.headerData(column, Qt::Horizontal).toString().remove(u'\n');
    }
    for (int row = 0; row < model.rowCount(); ++row) {
        rows << QStringList{};
        for (int column = 0; column < model.columnCount(); ++column) {
            rows.last() << model.index(row, column).data().toString();
        }
    }
    return rows;
}

} // namespace

class PlanQuoteTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void factoryQuoteInEveryDocument() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        FakeDesktop desktop;
        desktop.documents = folder.path();
        ui::PlanWindow window(desktop.Services());
        window.Show(InputsFor(StartUpChoices()));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.Project().OpenPath(QFINDTESTDATA("../../project/factory_quote.sorvanta")));

        // The hardware as the window counts it, priced as the installer's list says.
        const int recorders = ShownNumber(window, u"Text_Recorders"_s);
        const int disks = ShownNumber(window, u"Text_TotalDisks"_s);
        int cameras = 0;
        // Cameras summed over the plan's groups, the count the installation line is priced by.
        for (const model::CameraGroup& group : window.PlanDocument().Plan().groups) {
            cameras += group.cameras;
        }
        // All three counts must be positive, or the quote lines would be zero and the checks would
        // prove little.
        QVERIFY(recorders > 0 && disks > 0 && cameras > 0);
        const QList<Line> lines = {
            {u"录像机"_s, u"NVR-32-8"_s, recorders, 680000},
            {u"硬盘 8 TB"_s, u"HDD-8T"_s, disks, 135000},
            {u"安装调试"_s, {}, cameras, 8000},
        };
        qint64 subtotal = 0;
        for (const Line& line : lines) {
            subtotal += line.quantity * line.priceFen;
        }
        // Rounds half up to the fen: a subtotal of 100050 fen gives 1300650 + 50 = 1300700, / 100
        // = 13007 fen.
        const qint64 tax = (subtotal * 13 + 50) / 100; // 13%, to the fen
        const QList<std::pair<QString, qint64>> sums = {
            {u"小计"_s, subtotal}, {u"税额"_s, tax}, {u"合计"_s, subtotal + tax}};

        // The window.
        const QList<QStringList> shown = Rows(*Find<QTableView>(window, u"Table_Order"_s));
        const QStringList headings = shown.first();
        const qsizetype model = headings.indexOf(u"型号"_s);
        const qsizetype quantity = headings.indexOf(u"数量"_s);
        const qsizetype price = headings.indexOf(u"单价(元)"_s);
        const qsizetype amount = headings.indexOf(u"金额(元)"_s);
        // Column 0 holds the item, so every other column must be found after it.
        QVERIFY2(model > 0 && quantity > 0 && price > 0 && amount > 0,
                 qPrintable(headings.join(u'|')));
        // Finds a row by its first cell; an empty list means the item is missing.
        const auto rowOf = [&shown](const QString& item) -> QStringList {
            for (const QStringList& row : shown) {
                if (row.first() == item) {
                    return row;
                }
            }
            return {};
        };
        for (const Line& line : lines) {
            const QStringList row = rowOf(line.item);
            QVERIFY2(!row.isEmpty(), qPrintable(line.item));
            QCOMPARE(row.at(model), line.model);
            // Only the leading number is compared; the cell may carry more text after it.
            QVERIFY2(row.at(quantity).startsWith(QString::number(line.quantity)),
                     qPrintable(row.at(quantity)));
            QCOMPARE(row.at(price), Yuan(line.priceFen));
            QCOMPARE(row.at(amount), Yuan(line.quantity * line.priceFen));
        }
        for (const auto& [item, fen] : sums) {
            const QStringList row = rowOf(item);
            QVERIFY2(!row.isEmpty(), qPrintable(item));
            QCOMPARE(row.at(amount), Yuan(fen));
        }

        // The PDF: the order list's rows as the window shows them.
        const QString pdf = QDir(folder.path()).filePath(u"quote.pdf"_s);
        desktop.answer = pdf;
        QTest::mouseClick(Find<QAbstractButton>(window, u"Button_Pdf"_s), Qt::LeftButton);
        QVERIFY2(desktop.warnings.isEmpty(), qPrintable(desktop.warnings.value(0)));
        QString text;
        // pdftotext with -raw keeps the text in content-stream order, written as UTF-8 to standard
        // output.
        QVERIFY(RunPoppler(u"pdftotext"_s, {u"-raw"_s, u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s}, &text));
        // The PDF text and each row both pass through Squeezed, so they are compared in the same
        // form.
        text = Squeezed(text);
        for (const Line& line : lines) {
            // A row's cells joined without separators must appear in the PDF text.
            const QString row = Squeezed(rowOf(line.item).join(QString()));
            QVERIFY2(text.contains(row), qPrintable(row));
        }
        for (const auto& [item, fen] : sums) {
            QVERIFY2(text.contains(item + Yuan(fen)), qPrintable(item));
        }

        // The workbook: each amount and sum a formula carrying the figure worked here.
        const QString xlsx = QDir(folder.path()).filePath(u"quote.xlsx"_s);
        desktop.answer = xlsx;
        QTest::mouseClick(Find<QAbstractButton>(window, u"Button_Xlsx"_s), Qt::LeftButton);
        QVERIFY2(desktop.warnings.isEmpty(), qPrintable(desktop.warnings.value(0)));
        QJsonObject book;
        QVERIFY(ReadXlsx(xlsx, &book));
        const QJsonObject sheet = SheetNamed(book, u"采购清单"_s);
        int headingRow = -1;
        int amountColumn = -1;
        // Scans up to 40 rows and 12 columns for the amount heading; the outer loop stops after
        // the first row that has it.
        for (int row = 0; row < 40 && headingRow < 0; ++row) {
            for (int column = 0; column < 12; ++column) {
                if (CellAt(sheet, row, column).value(u"value"_s).toString() == u"金额(元)"_s) {
                    headingRow = row;
                    amountColumn = column;
                }
            }
        }
        QVERIFY(headingRow >= 0);
        const auto sheetAmount = [&](const QString& item) -> QJsonObject {
            // Searches the 39 rows under the heading for the item in column 0; an empty object
            // means it was not found.
            for (int row = headingRow + 1; row < headingRow + 40; ++row) {
                if (CellAt(sheet, row, 0).value(u"value"_s).toString() == item) {
                    return CellAt(sheet, row, amountColumn);
                }
            }
            return {};
        };
        for (const Line& line : lines) {
            const QJsonObject cell = sheetAmount(line.item);
            QVERIFY2(cell.value(u"formula"_s).toBool(), qPrintable(line.item));
            // The amount must be a formula with a multiplication, not a typed number.
            QVERIFY2(cell.value(u"value"_s).toString().contains(u'*'), qPrintable(line.item));
            // The value shown in the workbook must equal the amount worked here, converted from
            // fen to yuan.
            QCOMPARE(ShownOf(cell).toDouble(), double(line.quantity * line.priceFen) / 100);
        }
        for (const auto& [item, fen] : sums) {
            const QJsonObject cell = sheetAmount(item);
            QVERIFY2(cell.value(u"formula"_s).toBool(), qPrintable(item));
            QCOMPARE(ShownOf(cell).toDouble(), double(fen) / 100);
        }
        // The workbook rounds the tax with a ROUND formula.
        QVERIFY(sheetAmount(u"税额"_s).value(u"value"_s).toString().contains(u"ROUND("_s));
    }
};

QTEST_MAIN(PlanQuoteTest)
#include "plan_quote_test.moc"
