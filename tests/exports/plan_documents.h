#pragma once

#include "exports/plan_export.h"
#include "exports/plan_pdf.h"
#include "exports/plan_xlsx.h"
#include "poppler.h"
#include "report/plan_report.h"
#include "xlsx_reader.h"

#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace plan_test {

// Every document of one plan, as a reader of each finds it: the copy and the CSV as text, the
// PDF's text in drawing order with blanks and line breaks taken out, the workbook's sheets.
struct PlanDocuments {
    QString copy;
    QString csv;
    QString pdfText;
    QJsonObject workbook;
};

// Writes them into a folder of its own; a test that calls this checks
// QTest::currentTestFailed() after it.
inline void WriteDocuments(const sorvanta::report::PlanReport& report, PlanDocuments* out) {
    using namespace Qt::StringLiterals;
    out->copy = sorvanta::exports::PlanClipboardText(report);
    out->csv = QString::fromUtf8(sorvanta::exports::PlanCsv(report));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdfPath = folder.filePath(u"plan.pdf"_s);
    QString error;
    QVERIFY2(sorvanta::exports::WritePlanPdf(pdfPath, report, &error), qPrintable(error));
    QVERIFY(RunPoppler(u"pdftotext"_s, {u"-raw"_s, u"-enc"_s, u"UTF-8"_s, pdfPath, u"-"_s},
                       &out->pdfText));
    out->pdfText = Squeezed(out->pdfText);
    const QString xlsxPath = folder.filePath(u"plan.xlsx"_s);
    QFile xlsx(xlsxPath);
    QVERIFY(xlsx.open(QIODevice::WriteOnly));
    xlsx.write(sorvanta::exports::PlanXlsx(report, &error));
    xlsx.close();
    QVERIFY(ReadXlsx(xlsxPath, &out->workbook));
}

} // namespace plan_test
