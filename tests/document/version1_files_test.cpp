// Projects saved by the first version of the file format open whole in the plan document,
// with every figure the program showed for them then, and are written back as the current
// version. The three-group site's figures are those of the plan window that saved it
// (docs/screenshot-plan.png); the others are worked by hand.
#include "document/plan_document.h"
#include "model/layout_table.h"
#include "project/project_format.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace sorvanta;
using namespace Qt::StringLiterals;

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

class Version1FilesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensWithEveryFigure_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("groups");
        // cameras, bandwidth (Mbit/s), storage a day (GB), required (TB), disk size (TB)
        QTest::addColumn<QStringList>("totals");
        // the chosen layout's row: layout, disks, usable capacity, disks that may fail
        QTest::addColumn<QStringList>("layout");
        QTest::addColumn<int>("recorders");

        QTest::addRow("three-group site")
            << u"three_group_site.sorvanta"_s << 3
            << QStringList{u"22"_s, u"162.08"_s, u"1690.9"_s, u"84.582"_s, u"8"_s}
            << QStringList{u"带区集与奇偶校验(RAID5)"_s, u"12"_s, u"88"_s, u"1"_s} << 2;
        // 2 Mbit/s x 0.45 x 24 h x 10 cameras x 50% = 108 GB a day, 3.24 TB for 30 days;
        // RAID 1 of 4 TB disks: one disk holds it, mirrored.
        QTest::addRow("measured bitrate on events")
            << u"measured_events.sorvanta"_s << 1
            << QStringList{u"10"_s, u"20.00"_s, u"108.0"_s, u"3.24"_s, u"4"_s}
            << QStringList{u"镜像(RAID 1)"_s, u"2"_s, u"4"_s, u"每对1块"_s} << 1;
        QTest::addRow("no groups, no disk size")
            << u"no_groups.sorvanta"_s << 0
            << QStringList{u"0"_s, u"0.00"_s, u"0.0"_s, u"0"_s, u"—"_s}
            << QStringList{u"带区集与奇偶校验(RAID5)"_s, u"—"_s, u"—"_s, u"1"_s} << 1;
        // 84.582 TB on disks of 12345.678 TB: one disk's worth, RAID 5 needs three.
        QTest::addRow("a disk size beyond single precision")
            << u"exact_disk.sorvanta"_s << 3
            << QStringList{u"22"_s, u"162.08"_s, u"1690.9"_s, u"84.582"_s, u"12345.678"_s}
            << QStringList{u"带区集与奇偶校验(RAID5)"_s, u"3"_s, u"24691.356"_s, u"1"_s} << 1;
    }

    void opensWithEveryFigure() {
        QFETCH(QString, file);
        QFETCH(int, groups);
        QFETCH(QStringList, totals);
        QFETCH(QStringList, layout);
        QFETCH(int, recorders);
        const QString path = QFINDTESTDATA(u"../project/version1/"_s + file);
        document::PlanDocument document;
        QString error;
        QVERIFY2(document.Open(path, &error), qPrintable(error));
        QVERIFY(!document.IsModified());
        const model::SitePlan& plan = document.Plan();
        QCOMPARE(int(plan.groups.size()), groups);

        const model::GroupFigures total = document.Total();
        const model::FigureTexts texts = model::FormatFigures(total);
        QCOMPARE(
            (QStringList{QString::number(total.cameras), Q(texts.bandwidth), Q(texts.dayStorage),
                         Q(texts.required), Q(model::PlanDiskSizeText(plan.fields.diskTb))}),
            totals);
        const auto rows = model::CalculateLayoutTable(total.requiredTb, plan.fields.diskTb);
        const model::LayoutRow& row = rows.at(std::size_t(plan.fields.layoutIndex));
        QCOMPARE((QStringList{Q(row.layout), Q(row.diskCount), Q(row.usableTb), Q(row.mayFail)}),
                 layout);
        const model::RecorderSizing sizing = model::SizeRecorders(
            total, plan.fields.layoutIndex, plan.fields.diskTb, plan.fields.recorder);
        QVERIFY(sizing.fits);
        QCOMPARE(sizing.recorders, recorders);

        // Saved again, it is a file of this version that opens as the same plan.
        QTemporaryDir folder;
        const QString saved = folder.filePath(file);
        QVERIFY2(document.SaveAs(saved, &error), qPrintable(error));
        QFile written(saved);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(QJsonDocument::fromJson(written.readAll()).object().value(u"version"_s).toInt(),
                 project::kFormatVersion);
        document::PlanDocument reopened;
        QVERIFY2(reopened.Open(saved, &error), qPrintable(error));
        QVERIFY(reopened.Plan() == plan);
    }
};

QTEST_GUILESS_MAIN(Version1FilesTest)
#include "version1_files_test.moc"
