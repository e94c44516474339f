// A quote past the most the program prices, in every document: the copy, the CSV, the PDF and
// the workbook say so in 合计 and show no amount and no sum, never a figure wrapped past
// 64 bits nor one a spreadsheet would work out otherwise.
#include "exports/plan_export.h"
#include "model/model.h"
#include "plan_documents.h"
#include "project/sample_plans.h" // tests/ on the include path
#include "report/plan_report.h"
#include "report/recorder_tables.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QTest>

using namespace sorvanta;
using namespace plan_test;
using namespace Qt::StringLiterals;

namespace {

const QString kRefusal = u"金额超出可计算范围：合计超过9,999,999,999.99元，请检查数量与单价。"_s;

report::PlanReport ReportOf(const model::SitePlan& plan) {
    std::vector<model::GroupFigures> figures;
    for (const model::CameraGroup& group : plan.groups) {
        figures.push_back(model::CalculateGroup(group));
    }
    return report::MakePlanReport(plan, figures, ".", QDate(2026, 12, 13));
}

} // namespace

Q_DECLARE_METATYPE(sorvanta::model::SitePlan)

class QuoteDocumentsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void refusalInEveryDocument_data() {
        QTest::addColumn<model::SitePlan>("plan");
        // The factory's 86 cameras installed ten times over at 99,999,999.99 a camera.
        model::SitePlan tenLines = testing::FactoryQuote();
        model::PriceLine byCamera = tenLines.fields.prices.lines[0];
        byCamera.price = model::kPriceMost;
        tenLines.fields.prices.lines = std::vector<model::PriceLine>(10, byCamera);
        QTest::addRow("ten lines by the camera at the top price") << tenLines;
        QTest::addRow("absurd figures") << testing::AbsurdQuote();
    }

    void refusalInEveryDocument() {
        QFETCH(model::SitePlan, plan);
        const report::PlanReport report = ReportOf(plan);
        PlanDocuments documents;
        WriteDocuments(report, &documents);
        if (QTest::currentTestFailed()) {
            return;
        }
        QVERIFY2(documents.copy.contains(kRefusal), qPrintable(documents.copy));
        QVERIFY2(documents.pdfText.contains(Squeezed(kRefusal)), qPrintable(documents.pdfText));
        // The CSV's 合计: no figure before its words.
        bool csvTotal = false;
        for (const QString& line : documents.csv.split(u'\n')) {
            if (line.startsWith(u"合计,"_s) && line.contains(kRefusal)) {
                csvTotal = true;
                QVERIFY2(!line.left(line.indexOf(kRefusal)).contains(QRegularExpression(u"\\d"_s)),
                         qPrintable(line));
            }
        }
        QVERIFY2(csvTotal, qPrintable(documents.csv));

        // The workbook: the words in the order sheet, and no number nor formula under 金额(元).
        const QJsonObject sheet = SheetNamed(documents.workbook, u"采购清单"_s);
        int amountColumn = -1;
        bool said = false;
        const QJsonArray cells = sheet.value(u"cells"_s).toArray();
        for (const QJsonValue value : cells) {
            const QJsonObject cell = value.toObject();
            if (cell.value(u"value"_s).toString() == u"金额(元)"_s) {
                amountColumn = cell.value(u"column"_s).toInt();
            }
            said = said || cell.value(u"value"_s).toString() == kRefusal;
        }
        QVERIFY(amountColumn >= 0);
        QVERIFY(said);
        for (const QJsonValue value : cells) {
            const QJsonObject cell = value.toObject();
            if (cell.value(u"column"_s).toInt() == amountColumn) {
                QVERIFY2(!ShownOf(cell).isDouble() && !cell.value(u"formula"_s).toBool(),
                         qPrintable(ShownOf(cell).toVariant().toString()));
            }
        }
    }
};

QTEST_MAIN(QuoteDocumentsTest)
#include "quote_documents_test.moc"
