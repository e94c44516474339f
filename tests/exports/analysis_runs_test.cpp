// The plan's figures are worked out once per change that affects them: the cameras go onto
// recorders once per layout of the comparison, never for a change of words alone, and never
// again for the copy or an export, which read the document's analysis.
#include "document/plan_document.h"
#include "exports/export_formats.h"
#include "model/disk_count.h"
#include "model/recorder_assignment.h"
#include "project/sample_plans.h"

#include <QTest>
#include <functional>

using namespace sorvanta;
using namespace Qt::StringLiterals;

namespace {

using Edit = std::function<void(document::PlanDocument&)>;

// The quoted factory, whose hot spares add RAID 6 without them to the comparison.
model::SitePlan Factory() {
    return testing::FactoryQuote();
}

// Each layout of the list, and RAID 6 without the spares where the plan has some.
int RowsOfComparison(const model::SitePlan& plan) {
    return model::kLayoutCount + (plan.fields.recorder.hotSpares > 0 ? 1 : 0);
}

Edit Fields(std::function<void(model::PlanFields&)> change) {
    return [change](document::PlanDocument& document) {
        model::PlanFields fields = document.Fields();
        change(fields);
        document.ChangeFields(fields);
    };
}

} // namespace

Q_DECLARE_METATYPE(Edit)

class AnalysisRunsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void oncePerLayoutPerChange_data() {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<bool>("affectsFigures");
        const auto cameras = [](document::PlanDocument& document) {
            model::CameraGroup group = document.Plan().groups.front();
            group.cameras += 1;
            document.ChangeGroup(0, group);
        };
        QTest::newRow("a group's cameras") << Edit(cameras) << true;
        QTest::newRow("a group added") << Edit([](document::PlanDocument& document) {
            document.AddGroup(document.Plan().groups.back());
        }) << true;
        QTest::newRow("a group removed")
            << Edit([](document::PlanDocument& document) { document.RemoveGroups({1}); }) << true;
        QTest::newRow("an edit undone") << Edit([cameras](document::PlanDocument& document) {
            cameras(document);
            document.History().undo();
        }) << true;
        QTest::newRow("the disk size")
            << Fields([](model::PlanFields& fields) { fields.diskTb = 12; }) << true;
        QTest::newRow("the layout")
            << Fields([](model::PlanFields& fields) { fields.layoutIndex = 5; }) << true;
        QTest::newRow("a price") << Fields([](model::PlanFields& fields) {
            fields.prices.disks[0].price = 1400;
        }) << true;
        QTest::newRow("the streams' quotas")
            << Fields([](model::PlanFields& fields) { fields.streamQuotas = true; }) << true;
        QTest::newRow("the customer")
            << Fields([](model::PlanFields& fields) { fields.customer = "华西机械厂"; }) << false;
        QTest::newRow("the site and author") << Fields([](model::PlanFields& fields) {
            fields.site = "两栋厂区";
            fields.author = "李工";
        }) << false;
        QTest::newRow("the company and plan number") << Fields([](model::PlanFields& fields) {
            fields.company = "安装公司";
            fields.planNumber = "FA-2026-001";
        }) << false;
        QTest::newRow("the appendices") << Fields([](model::PlanFields& fields) {
            fields.comparisonAppendix = !fields.comparisonAppendix;
            fields.settingsAppendix = !fields.settingsAppendix;
        }) << false;
    }

    void oncePerLayoutPerChange() {
        QFETCH(Edit, edit);
        QFETCH(bool, affectsFigures);
        document::PlanDocument document;
        document.Reset(Factory());
        int runs = 0;
        document.SetAssigner([&runs](const model::SitePlan& plan,
                                     std::span<const model::GroupFigures> figures, int layout,
                                     model::Detail detail) {
            ++runs;
            return model::AssignRecorders(plan, figures, layout, detail);
        });
        document.Analysis();
        QCOMPARE(runs, RowsOfComparison(document.Plan()));

        runs = 0;
        const quint64 generation = document.FiguresGeneration();
        edit(document);
        // The window, the copy and every export read the plan's figures after the edit.
        document.Analysis();
        for (const exports::ExportFormat& format : exports::ExportFormats()) {
            QString cause;
            const QByteArray bytes = format.make(
                {.document = document, .today = QDate(2026, 12, 15), .logo = {}}, &cause);
            QVERIFY2(!bytes.isEmpty(), qPrintable(cause));
        }
        document.Analysis();
        QCOMPARE(runs, affectsFigures ? RowsOfComparison(document.Plan()) : 0);
        QCOMPARE(document.FiguresGeneration() != generation, affectsFigures);
    }
};

QTEST_MAIN(AnalysisRunsTest)
#include "analysis_runs_test.moc"
