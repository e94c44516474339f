#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QtGlobal>

namespace plan_test {

// Reads an .xlsx workbook back with openpyxl (read_xlsx.py, run by the Python that CMake found
// with it): its sheets in order, each with its frozen cell, column widths and cells, each cell
// with its type, formula and cached value. The test profile installs openpyxl: a Python
// without it, or a reader that fails or takes over a minute, is a failure, not a reason to
// skip, so the caller checks the answer with QVERIFY.
inline bool ReadXlsx(const QString& path, QJsonObject* workbook) {
    QProcess reader;
    reader.start(QStringLiteral(SORVANTA_XLSX_PYTHON), {QStringLiteral(SORVANTA_READ_XLSX), path});
    if (!reader.waitForFinished(60000) || reader.exitStatus() != QProcess::NormalExit ||
        reader.exitCode() != 0) {
        reader.kill();
        reader.waitForFinished(5000);
        qWarning("read_xlsx.py failed (Debian: python3-openpyxl): %s %s",
                 qPrintable(reader.errorString()), reader.readAllStandardError().constData());
        return false;
    }
    QJsonParseError problem;
    const QJsonDocument json = QJsonDocument::fromJson(reader.readAllStandardOutput(), &problem);
    if (!json.isObject()) {
        qWarning("read_xlsx.py gave no JSON object: %s", qPrintable(problem.errorString()));
        return false;
    }
    *workbook = json.object();
    return true;
}

// The sheet of that name, or an empty object.
inline QJsonObject SheetNamed(const QJsonObject& workbook, const QString& name) {
    for (const QJsonValue sheet : workbook.value(QStringLiteral("sheets")).toArray()) {
        if (sheet.toObject().value(QStringLiteral("name")).toString() == name) {
            return sheet.toObject();
        }
    }
    return {};
}

// The cell at a row and column counted from 0, or an empty object for an empty cell.
inline QJsonObject CellAt(const QJsonObject& sheet, int row, int column) {
    for (const QJsonValue cell : sheet.value(QStringLiteral("cells")).toArray()) {
        const QJsonObject object = cell.toObject();
        if (object.value(QStringLiteral("row")).toInt(-1) == row &&
            object.value(QStringLiteral("column")).toInt(-1) == column) {
            return object;
        }
    }
    return {};
}

// What a cell shows: a formula's value as stored with it, any other cell's value.
inline QJsonValue ShownOf(const QJsonObject& cell) {
    return cell.value(QStringLiteral("formula")).toBool() ? cell.value(QStringLiteral("cached"))
                                                          : cell.value(QStringLiteral("value"));
}

} // namespace plan_test
