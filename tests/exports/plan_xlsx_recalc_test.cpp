// The plan's Excel workbook recalculated by LibreOffice: every figure the program stored with
// a formula is what the formula gives, and a count edited in the spreadsheet carries through
// to its group's row and the sums under the groups as the program would figure them.
#include "document/plan_document.h"
#include "exports/plan_xlsx.h"
#include "model/bitrate_decimals.h"
#include "model/camera_group.h"
#include "model/model.h"
#include "model/number_text.h"
#include "priced_factory.h"
#include "project/sample_plans.h" // tests/ on the include path
#include "report/plan_report.h"
#include "xlsx_reader.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace sorvanta;
using namespace plan_test;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(sorvanta::model::SitePlan)

namespace {

const QDate kToday(2026, 12, 13);
constexpr int kConvertMs = 120000;

// A sheet as LibreOffice's CSV gives it: rows of cells.
using CsvSheet = QList<QStringList>;

// The cells of one CSV line: commas between, a quoted cell may hold commas and doubled
// quotes. A quoted cell holding a line break does not occur in these sheets' numbers.
QStringList CsvCells(const QString& line) {
    QStringList cells;
    QString cell;
    bool quoted = false;
    for (qsizetype at = 0; at < line.size(); ++at) {
        const QChar c = line.at(at);
        if (quoted) {
            if (c == u'"' && at + 1 < line.size() && line.at(at + 1) == u'"') {
                cell += u'"';
                ++at;
            } else if (c == u'"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            cells << cell;
            cell.clear();
        } else {
            cell += c;
        }
    }
    cells << cell;
    return cells;
}

// LibreOffice's own settings for the conversion: a workbook's formulas are always worked out
// again on loading, never taken from the values stored with them.
bool WriteProfile(const QString& folder) {
    if (!QDir().mkpath(folder + u"/user"_s)) {
        return false;
    }
    QFile file(folder + u"/user/registrymodifications.xcu"_s);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const auto item = [](const char* name) -> QByteArray {
        return QByteArray("<item oor:path=\"/org.openoffice.Office.Calc/Formula/Load\"><prop "
                          "oor:name=\"") +
               name + "\" oor:op=\"fuse\"><value>0</value></prop></item>\n";
    };
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<oor:items "
               "xmlns:oor=\"http://openoffice.org/2001/registry\" "
               "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
               "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n" +
               item("OOXMLRecalcMode") + item("ODFRecalcMode") + "</oor:items>\n");
    return file.error() == QFileDevice::NoError;
}

// The cell at a row and a column counted from 0 of a sheet LibreOffice wrote; empty where the
// sheet has no such cell.
QString CsvAt(const CsvSheet& sheet, int row, int column) {
    return sheet.value(row).value(column);
}

// The column, counted from 0, of the heading in a sheet's heading row; -1 for none.
int ColumnHeaded(const QJsonObject& sheet, int row, const QString& heading) {
    for (const QJsonValue value : sheet.value(u"cells"_s).toArray()) {
        const QJsonObject cell = value.toObject();
        if (cell.value(u"row"_s).toInt() == row && cell.value(u"value"_s).toString() == heading) {
            return cell.value(u"column"_s).toInt();
        }
    }
    return -1;
}

// The row, counted from 0, whose first cell holds the text; -1 for none.
int RowNamed(const QJsonObject& sheet, const QString& name) {
    for (const QJsonValue value : sheet.value(u"cells"_s).toArray()) {
        const QJsonObject cell = value.toObject();
        if (cell.value(u"column"_s).toInt() == 0 && cell.value(u"value"_s).toString() == name) {
            return cell.value(u"row"_s).toInt();
        }
    }
    return -1;
}

bool IsNumber(const QJsonValue& value) {
    return value.isDouble();
}

// Two figures agree within the least of the workbook's roundings: a share kept to three
// decimals, where LibreOffice works the formula's to the last digit.
bool Agree(double a, double b) {
    return qAbs(a - b) <= 0.0005 + 1e-9;
}

} // namespace

class PlanXlsxRecalcTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        soffice_ = QStandardPaths::findExecutable(u"soffice"_s);
        if (soffice_.isEmpty()) {
            // The test profile of scripts/install-deps.sh installs it: where the tests run
            // as CI runs them, its absence is a failure.
            if (qEnvironmentVariableIsSet("CI")) {
                QFAIL("LibreOffice (soffice) is missing: scripts/install-deps.sh test installs "
                      "libreoffice-calc-nogui");
            }
            QSKIP("LibreOffice (soffice) is not installed (Debian: libreoffice-calc-nogui, in "
                  "scripts/install-deps.sh test); the workbook's formulas are not recalculated");
        }
        QVERIFY(folder_.isValid());
        QVERIFY(WriteProfile(folder_.filePath(u"profile"_s)));
        QVERIFY(OpenPricedFactory(&document_));
        report_ = report::MakePlanReport(document_, ".", kToday);
        QVERIFY(report_.quote.has_value());
        QString error;
        const QByteArray bytes = exports::PlanXlsx(report_, &error);
        QVERIFY2(!bytes.isEmpty(), qPrintable(error));
        path_ = folder_.filePath(u"factory.xlsx"_s);
        QFile file(path_);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        QVERIFY(ReadXlsx(path_, &book_));
    }

    // Every number of every sheet, a formula's stored value or a plain figure, is the one
    // LibreOffice works out.
    void everyNumberAsStored() {
        int formulas = 0;
        int numbers = 0;
        AsStored(path_, book_, u"stored"_s, &formulas, &numbers);
        // Each group's three figures, the sums, the order's amounts and its three sums.
        const int groups = int(document_.Plan().groups.size());
        QVERIFY2(formulas >= groups * 3 + 4 + 3 + 3, qPrintable(QString::number(formulas)));
        QVERIFY(numbers > formulas);
    }

    // Money by the most a quote prices, and past it: what the workbook stores is what its
    // formulas work out, to the fen; past the most, no sum is stored for a spreadsheet to
    // work out otherwise.
    void moneyAsStored_data() {
        QTest::addColumn<model::SitePlan>("plan");
        QTest::addColumn<bool>("refused");
        // The factory's hardware, 86 cameras installed at 99,999,999.99 and 3 fixed lines at
        // prices of awkward fen: 13% tax on about 8,600,000,000 yuan, near the most.
        model::SitePlan near = testing::FactoryQuote();
        near.fields.prices.lines[0].price = model::kPriceMost;
        for (const double price : {0.07, 33333333.33, 1234567.89}) {
            near.fields.prices.lines.push_back({.name = "线材",
                                                .unit = "项",
                                                .per = model::PriceBasis::Fixed,
                                                .quantity = 3,
                                                .price = price});
        }
        QTest::addRow("near the most") << near << false;
        QTest::addRow("absurd figures") << testing::AbsurdQuote() << true;
    }

    void moneyAsStored() {
        QFETCH(model::SitePlan, plan);
        QFETCH(bool, refused);
        std::vector<model::GroupFigures> figures;
        for (const model::CameraGroup& group : plan.groups) {
            figures.push_back(model::CalculateGroup(group));
        }
        const report::PlanReport report = report::MakePlanReport(plan, figures, ".", kToday);
        QVERIFY(report.quote.has_value());
        QString error;
        const QByteArray bytes = exports::PlanXlsx(report, &error);
        QVERIFY2(!bytes.isEmpty(), qPrintable(error));
        const QString path = folder_.filePath(u"money.xlsx"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        QJsonObject book;
        QVERIFY(ReadXlsx(path, &book));
        int formulas = 0;
        int numbers = 0;
        AsStored(path, book, u"money"_s, &formulas, &numbers);
        if (QTest::currentTestFailed()) {
            return;
        }
        QCOMPARE(report.quote->tooLarge, refused);
        // The order's money is worked by formulas only where the quote is within the most.
        const QJsonObject order = SheetNamed(book, u"采购清单"_s);
        int amount = -1;
        for (const QJsonValue value : order.value(u"cells"_s).toArray()) {
            if (value.toObject().value(u"value"_s).toString() == u"金额(元)"_s) {
                amount = value.toObject().value(u"column"_s).toInt();
            }
        }
        QVERIFY(amount >= 0);
        int moneyFormulas = 0;
        for (const QJsonValue value : order.value(u"cells"_s).toArray()) {
            const QJsonObject cell = value.toObject();
            if (cell.value(u"column"_s).toInt() == amount && cell.value(u"formula"_s).toBool()) {
                ++moneyFormulas;
            }
        }
        QCOMPARE(moneyFormulas == 0, refused);
    }

    // A group's count edited in the spreadsheet: its row and the sums under the groups are
    // what the program figures for the new count.
    void editedCountCarriesThrough_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("cameras");
        QTest::addRow("continuous, 6 to 9") << u"门卫室"_s << 9;
        QTest::addRow("events 30 percent, 24 to 20") << u"B栋枪机"_s << 20;
    }

    void editedCountCarriesThrough() {
        QFETCH(QString, group);
        QFETCH(int, cameras);
        const QJsonObject sheet = SheetNamed(book_, u"分组"_s);
        const int row = RowNamed(sheet, group);
        const int total = RowNamed(sheet, u"合计"_s);
        const int count = ColumnHeaded(sheet, 0, u"数量"_s);
        QVERIFY(row > 0 && total > row && count >= 0);
        const QString edited = folder_.filePath(u"edited.xlsx"_s);
        QFile::remove(edited);
        QVERIFY(QFile::copy(path_, edited));
        QVERIFY(Edit(edited, u"分组"_s, QString(QChar(u'A' + count)) + QString::number(row + 1),
                     cameras));
        QMap<QString, CsvSheet> sheets;
        QVERIFY(Recalculated(edited, book_, u"edited"_s, &sheets));
        const CsvSheet& worked = sheets.value(u"分组"_s);
        QCOMPARE(CsvAt(worked, row, count).toInt(), cameras);

        // The program's figures of the group with the new count.
        model::CameraGroup changed;
        for (const model::CameraGroup& candidate : document_.Plan().groups) {
            if (QString::fromStdString(candidate.name) == group) {
                changed = candidate;
            }
        }
        const model::GroupFigures before = model::CalculateGroup(changed);
        // The sheet multiplies the bitrate it shows: with another count, its arithmetic on
        // that bitrate is what the row must read.
        const int decimals = model::BitrateDecimals(changed, before);
        model::SheetInputs inputs = model::SheetInputsOf(changed, before);
        inputs.bitrate = model::ShownWithDecimals(inputs.bitrate, decimals);
        inputs.subBitrate = model::ShownWithDecimals(inputs.subBitrate, decimals);
        inputs.cameras = cameras;
        const model::SheetFigures after = model::SheetArithmetic(inputs);
        struct Figure {
            QString heading;
            double before;
            double after;
        };
        const QList<Figure> figures = {
            {u"带宽(Mbit/s)"_s, model::ShownWithDecimals(before.bandwidth, 2), after.bandwidth},
            {u"每天存储(GB)"_s, model::ShownWithDecimals(before.dayStorageGb, 1),
             after.dayStorageGb},
            {u"所需容量(TB)"_s, model::ShownWithDecimals(before.requiredTb, 3), after.requiredTb},
        };
        for (const Figure& figure : figures) {
            const int column = ColumnHeaded(sheet, 0, figure.heading);
            QVERIFY2(column >= 0, qPrintable(figure.heading));
            QVERIFY2(figure.after != figure.before, qPrintable(figure.heading));
            const double rowFigure = CsvAt(worked, row, column).toDouble();
            QVERIFY2(Agree(rowFigure, figure.after),
                     qPrintable(u"%1: %2, the program %3"_s.arg(figure.heading)
                                    .arg(rowFigure)
                                    .arg(figure.after)));
            // The sum under the groups moves by the row's change.
            const double stored = ShownOf(CellAt(sheet, total, column)).toDouble();
            const double sum = CsvAt(worked, total, column).toDouble();
            QVERIFY2(
                Agree(sum, stored - figure.before + figure.after),
                qPrintable(u"%1 total: %2, from %3"_s.arg(figure.heading).arg(sum).arg(stored)));
        }
        const double cameraSum = CsvAt(worked, total, count).toDouble();
        QCOMPARE(cameraSum,
                 ShownOf(CellAt(sheet, total, count)).toDouble() - before.cameras + cameras);
    }

private:
    // Every number of the workbook at `path` (read as `book`) as LibreOffice works it out
    // again: the formulas and the plain figures counted.
    void AsStored(const QString& path, const QJsonObject& book, const QString& name, int* formulas,
                  int* numbers) {
        QMap<QString, CsvSheet> sheets;
        QVERIFY(Recalculated(path, book, name, &sheets));
        for (const QJsonValue sheetValue : book.value(u"sheets"_s).toArray()) {
            const QJsonObject sheet = sheetValue.toObject();
            const QString sheetName = sheet.value(u"name"_s).toString();
            QVERIFY2(sheets.contains(sheetName), qPrintable(sheetName));
            for (const QJsonValue cellValue : sheet.value(u"cells"_s).toArray()) {
                const QJsonObject cell = cellValue.toObject();
                const QJsonValue stored = ShownOf(cell);
                if (!IsNumber(stored)) {
                    continue;
                }
                const int row = cell.value(u"row"_s).toInt();
                const int column = cell.value(u"column"_s).toInt();
                const QString worked = CsvAt(sheets.value(sheetName), row, column);
                bool isNumber = false;
                const double figure = worked.toDouble(&isNumber);
                const QString where =
                    u"%1 row %2 column %3 %4: stored %5, LibreOffice %6"_s.arg(sheetName)
                        .arg(row)
                        .arg(column)
                        .arg(cell.value(u"value"_s).toVariant().toString())
                        .arg(stored.toDouble(), 0, 'f', 4)
                        .arg(worked);
                QVERIFY2(isNumber && Agree(figure, stored.toDouble()), qPrintable(where));
                ++*numbers;
                *formulas += cell.value(u"formula"_s).toBool() ? 1 : 0;
            }
        }
    }

    // The workbook at `path` converted by LibreOffice, every sheet a CSV file, with its
    // formulas worked out again: each sheet's rows by its name.
    bool Recalculated(const QString& path, const QJsonObject& book, const QString& name,
                      QMap<QString, CsvSheet>* sheets) {
        const QString out = folder_.filePath(name);
        if (!QDir().mkpath(out)) {
            return false;
        }
        QProcess soffice;
        soffice.setProcessChannelMode(QProcess::MergedChannels);
        soffice.start(
            soffice_,
            {u"-env:UserInstallation="_s +
                 QUrl::fromLocalFile(folder_.filePath(u"profile"_s)).toString(),
             u"--headless"_s, u"--norestore"_s, u"--nolockcheck"_s, u"--convert-to"_s,
             u"csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1"_s,
             u"--outdir"_s, out, path});
        if (!soffice.waitForFinished(kConvertMs) || soffice.exitStatus() != QProcess::NormalExit ||
            soffice.exitCode() != 0) {
            soffice.kill();
            soffice.waitForFinished(5000);
            qWarning("soffice failed: %s %s", qPrintable(soffice.errorString()),
                     soffice.readAll().constData());
            return false;
        }
        const QString base = QFileInfo(path).completeBaseName();
        for (const QJsonValue sheet : book.value(u"sheets"_s).toArray()) {
            const QString sheetName = sheet.toObject().value(u"name"_s).toString();
            QFile file(out + u'/' + base + u'-' + sheetName + u".csv"_s);
            if (!file.open(QIODevice::ReadOnly)) {
                qWarning("no CSV of sheet %s: %s", qPrintable(sheetName),
                         QDir(out).entryList().join(u' ').toUtf8().constData());
                return false;
            }
            CsvSheet rows;
            for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
                rows << CsvCells(QString(line).remove(u'\r'));
            }
            sheets->insert(sheetName, rows);
        }
        return true;
    }

    // The cell of the workbook at `path` set to a number, as a user types it.
    static bool Edit(const QString& path, const QString& sheet, const QString& cell, int value) {
        QProcess editor;
        editor.start(
            QStringLiteral(SORVANTA_XLSX_PYTHON),
            {QStringLiteral(SORVANTA_EDIT_XLSX), path, sheet, cell, QString::number(value)});
        if (!editor.waitForFinished(60000) || editor.exitStatus() != QProcess::NormalExit ||
            editor.exitCode() != 0) {
            editor.kill();
            editor.waitForFinished(5000);
            qWarning("edit_xlsx.py failed: %s", editor.readAllStandardError().constData());
            return false;
        }
        return true;
    }

    QString soffice_;
    QTemporaryDir folder_;
    document::PlanDocument document_;
    report::PlanReport report_;
    QString path_;
    QJsonObject book_;
};

QTEST_GUILESS_MAIN(PlanXlsxRecalcTest)
#include "plan_xlsx_recalc_test.moc"
