// The plan's Excel workbook recalculated by LibreOffice: every figure the program stored with
// a formula is what the formula gives, and a count edited in the spreadsheet carries through
// to its group's row and the sums under the groups as the program would figure them.
#include "document/plan_document.h"
#include "exports/plan_xlsx.h"
#include "model/bitrate_decimals.h"
#include "model/camera_group.h"
#include "model/number_text.h"
#include "priced_factory.h"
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
        QMap<QString, CsvSheet> sheets;
        QVERIFY(Recalculated(path_, u"stored"_s, &sheets));
        int formulas = 0;
        int numbers = 0;
        for (const QJsonValue sheetValue : book_.value(u"sheets"_s).toArray()) {
            const QJsonObject sheet = sheetValue.toObject();
            const QString name = sheet.value(u"name"_s).toString();
            QVERIFY2(sheets.contains(name), qPrintable(name));
            for (const QJsonValue cellValue : sheet.value(u"cells"_s).toArray()) {
                const QJsonObject cell = cellValue.toObject();
                const QJsonValue stored = ShownOf(cell);
                if (!IsNumber(stored)) {
                    continue;
                }
                const int row = cell.value(u"row"_s).toInt();
                const int column = cell.value(u"column"_s).toInt();
                const QString worked = CsvAt(sheets.value(name), row, column);
                bool isNumber = false;
                const double figure = worked.toDouble(&isNumber);
                const QString where =
                    u"%1 row %2 column %3 %4: stored %5, LibreOffice %6"_s.arg(name)
                        .arg(row)
                        .arg(column)
                        .arg(cell.value(u"value"_s).toVariant().toString())
                        .arg(stored.toDouble())
                        .arg(worked);
                QVERIFY2(isNumber && Agree(figure, stored.toDouble()), qPrintable(where));
                ++numbers;
                formulas += cell.value(u"formula"_s).toBool() ? 1 : 0;
            }
        }
        // Each group's three figures, the sums, the order's amounts and its three sums.
        const int groups = int(document_.Plan().groups.size());
        QVERIFY2(formulas >= groups * 3 + 4 + 3 + 3, qPrintable(QString::number(formulas)));
        QVERIFY(numbers > formulas);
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
        QVERIFY(Recalculated(edited, u"edited"_s, &sheets));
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
    // The workbook at `path` converted by LibreOffice, every sheet a CSV file, with its
    // formulas worked out again: each sheet's rows by its name.
    bool Recalculated(const QString& path, const QString& name, QMap<QString, CsvSheet>* sheets) {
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
        for (const QJsonValue sheet : book_.value(u"sheets"_s).toArray()) {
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
