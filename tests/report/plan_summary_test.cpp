// The layouts' comparison of a school, 125 TB over 8-bay recorders of 32 channels with one
// hot spare on 8 TB surveillance disks: what a failed disk costs each layout, the one
// recommended, and what the plan's own layout is told.
#include "model/layout_advice.h"
#include "model/model.h"
#include "report/plan_summary.h"

#include <QTest>

using namespace sorvanta;
using namespace Qt::StringLiterals;

namespace {

namespace l = report::layout_column;

model::CameraGroup Group(const char* name, const QStringList& choices) {
    model::CameraGroup group = model::DefaultGroup();
    group.name = name;
    for (qsizetype i = 0; i < choices.size(); ++i) {
        if (model::SetChoice(group, model::ParameterLists()[std::size_t(i)],
                             choices[i].toStdString()) != model::ChoiceProblem::None) {
            QTest::qFail(qPrintable(u"not a choice: "_s + choices[i]), __FILE__, __LINE__);
        }
    }
    return group;
}

model::SitePlan School(int layout, int hotSpares) {
    model::SitePlan plan;
    plan.groups.push_back(Group("半球", {u"40"_s, u"30"_s, u"24"_s, u"H.265"_s,
                                         u"4MP (2688x1520)"_s, u"中"_s, u"中"_s, u"25"_s}));
    model::CameraGroup bullets = Group(
        "枪机", {u"12"_s, u"60"_s, u"24"_s, u"H.265"_s, u"8MP (4K)"_s, u"中"_s, u"中"_s, u"25"_s});
    bullets.eventRecording = true;
    bullets.eventShare = 30;
    plan.groups.push_back(bullets);
    model::CameraGroup ptz = Group("云台", {u"4"_s, u"30"_s});
    ptz.measuredBitrate = 4.0;
    plan.groups.push_back(ptz);
    plan.groups.push_back(Group("出入口", {u"6"_s, u"30"_s, u"12"_s, u"H.265"_s,
                                           u"4MP (2688x1520)"_s, u"中"_s, u"中"_s, u"25"_s}));
    plan.fields.diskTb = 8;
    plan.fields.layoutIndex = layout;
    plan.fields.recorder.channels = 32;
    plan.fields.recorder.bays = 8;
    plan.fields.recorder.hotSpares = hotSpares;
    return plan;
}

std::vector<model::GroupFigures> FiguresOf(const model::SitePlan& plan) {
    std::vector<model::GroupFigures> figures;
    for (const model::CameraGroup& group : plan.groups) {
        figures.push_back(model::CalculateGroup(group));
    }
    return figures;
}

report::PlanSummary Summary(const model::SitePlan& plan) {
    return report::MakePlanSummary(plan, FiguresOf(plan), ".");
}

QString Shown(const report::Table& table, qsizetype row, QStringView column) {
    return report::ShownText(table.At(row, column), ".");
}

} // namespace

class PlanSummaryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // RAID 5 of 7 disks meets a read error in 97.9% of rebuilds, of 8 (all the bays, without
    // a spare) 98.9%: the school is told so and pointed to RAID 6, without the hot spare
    // where it asks for one.
    void schoolRecommendsRaid6_data() {
        QTest::addColumn<int>("hotSpares");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("risk");
        QTest::addColumn<QString>("note");
        QTest::addRow("one hot spare")
            << 1 << 7 << u"97.9"_s
            << u"RAID5 使用8 TB硬盘，重建约22小时，重建读错风险约97%，建议RAID6（无热备）"_s;
        QTest::addRow("no hot spare")
            << 0 << 6 << u"98.9"_s
            << u"RAID5 使用8 TB硬盘，重建约22小时，重建读错风险约98%，建议RAID6"_s;
    }

    void schoolRecommendsRaid6() {
        QFETCH(int, hotSpares);
        QFETCH(int, rows);
        QFETCH(QString, risk);
        QFETCH(QString, note);
        const report::PlanSummary sheet = Summary(School(model::kLayoutRaid5, hotSpares));
        const report::Table& table = sheet.layouts;
        QCOMPARE(table.rows.size(), qsizetype(rows));
        QCOMPARE(sheet.layoutOptions.size(), std::size_t(rows));
        QCOMPARE(table.markedRow, int(model::kLayoutRaid5));

        const std::optional<std::size_t> recommended = model::Recommend(sheet.layoutOptions);
        QVERIFY(recommended);
        QCOMPARE(sheet.recommendedRow, std::optional(qsizetype(*recommended)));
        QCOMPARE(sheet.layoutOptions[*recommended].layoutIndex, int(model::kLayoutRaid6));
        QCOMPARE(sheet.layoutOptions[*recommended].withoutSpares, hotSpares > 0);
        for (qsizetype row = 0; row < table.rows.size(); ++row) {
            QCOMPARE(Shown(table, row, l::kRecommended),
                     row == *sheet.recommendedRow ? u"推荐"_s : QString());
        }

        QCOMPARE(Shown(table, model::kLayoutRaid5, l::kRebuildHours), u"22.2"_s);
        QCOMPARE(Shown(table, model::kLayoutRaid5, l::kRebuildRisk), risk);
        QCOMPARE(sheet.adviceNote, note);
        QVERIFY(sheet.adviceRule.startsWith(u"推荐规则（按规格书的最坏情况）："_s));
        QVERIFY(!sheet.adviceRule.contains(u"没有布局"_s));
    }

    // Only a plan with hot spares gets the row of RAID 6 without them, and every other row
    // is the site in its layout with the plan's own spares.
    void sparelessRowBesideTheSix_data() {
        QTest::addColumn<int>("hotSpares");
        QTest::addRow("one hot spare") << 1;
        QTest::addRow("two hot spares") << 2;
        QTest::addRow("none") << 0;
    }

    void sparelessRowBesideTheSix() {
        QFETCH(int, hotSpares);
        const model::SitePlan plan = School(model::kLayoutRaid5, hotSpares);
        const report::PlanSummary sheet = Summary(plan);
        const report::Table& table = sheet.layouts;
        for (int layout = 0; layout < model::kLayoutCount; ++layout) {
            const model::RecorderAssignment assignment =
                model::AssignRecorders(plan, FiguresOf(plan), layout);
            QCOMPARE(sheet.layoutOptions[std::size_t(layout)].layoutIndex, layout);
            QVERIFY(!sheet.layoutOptions[std::size_t(layout)].withoutSpares);
            QCOMPARE(Shown(table, layout, l::kRecorders),
                     QString::number(assignment.totals.recorders));
            QCOMPARE(Shown(table, layout, l::kDisks), QString::number(assignment.totals.disks));
        }
        QCOMPARE(table.rows.size(), qsizetype(model::kLayoutCount + (hotSpares > 0 ? 1 : 0)));
        if (hotSpares == 0) {
            return;
        }
        model::SitePlan spareless = plan;
        spareless.fields.recorder.hotSpares = 0;
        const model::RecorderAssignment raid6 =
            model::AssignRecorders(spareless, FiguresOf(spareless), model::kLayoutRaid6);
        const qsizetype last = table.rows.size() - 1;
        QCOMPARE(Shown(table, last, l::kLayout), u"RAID6 无热备"_s);
        QVERIFY(sheet.layoutOptions.back().withoutSpares);
        QCOMPARE(sheet.layoutOptions.back().layoutIndex, int(model::kLayoutRaid6));
        QCOMPARE(Shown(table, last, l::kDisks), QString::number(raid6.totals.disks));
        QVERIFY(raid6.totals.disks < sheet.layoutOptions[model::kLayoutRaid6].disks);
    }

    // What a failed disk costs, in each layout's own words.
    void riskCells_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("risk");
        QTest::addColumn<QString>("tip");
        QTest::addRow("JBOD") << int(model::kLayoutJbod) << u"—"_s << u"坏盘即丢失录像"_s
                              << QString();
        QTest::addRow("RAID 0") << int(model::kLayoutRaid0) << u"—"_s << u"坏盘即丢失录像"_s
                                << QString();
        // RAID 6's largest array in the school holds 5 disks' data and 2 of parity: once a
        // second disk has failed, the 5 left read 40 TB.
        QTest::addRow("RAID 6") << int(model::kLayoutRaid6) << u"22.2"_s << u"0"_s
                                << u"再坏一块时：约95.9%"_s;
    }

    void riskCells() {
        QFETCH(int, layout);
        QFETCH(QString, hours);
        QFETCH(QString, risk);
        QFETCH(QString, tip);
        const report::PlanSummary sheet = Summary(School(model::kLayoutRaid5, 1));
        QCOMPARE(Shown(sheet.layouts, layout, l::kRebuildHours), hours);
        QCOMPARE(Shown(sheet.layouts, layout, l::kRebuildRisk), risk);
        QCOMPARE(sheet.layouts.At(layout, l::kRebuildRisk).toolTip, tip);
    }

    // The plan's own layout keeping the rule is told nothing; one losing its footage is.
    void noteOfOwnLayout_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("note");
        QTest::addRow("RAID 6") << int(model::kLayoutRaid6) << QString();
        QTest::addRow("JBOD") << int(model::kLayoutJbod)
                              << u"JBOD 使用8 TB硬盘，坏盘即丢失录像，建议RAID6（无热备）"_s;
    }

    void noteOfOwnLayout() {
        QFETCH(int, layout);
        QFETCH(QString, note);
        QCOMPARE(Summary(School(layout, 1)).adviceNote, note);
    }

    // Disks rated for 1 TB a year are over their workload in every layout: none is
    // recommended, and the rule says why of each that survives a failed disk.
    void overWorkload() {
        model::SitePlan plan = School(model::kLayoutRaid6, 1);
        plan.fields.disk.workloadTbYear = 1;
        const report::PlanSummary sheet = Summary(plan);
        QVERIFY(!sheet.recommendedRow);
        const report::Cell& written = sheet.layouts.At(model::kLayoutRaid6, l::kWritePerDisk);
        QVERIFY(written.isOver);
        QVERIFY(
            Shown(sheet.layouts, model::kLayoutRaid6, l::kWritePerDisk).endsWith(u" 超出负载"_s));
        QVERIFY(sheet.adviceNote.startsWith(u"RAID6 使用8 TB硬盘，每盘年写入约"_s));
        QVERIFY(sheet.adviceNote.endsWith(u"TB，超出硬盘负载1 TB/年"_s));
        QCOMPARE(
            sheet.adviceRule,
            u"推荐规则（按规格书的最坏情况）：能承受坏盘、重建读错风险低于10%"
            u"、每盘年写入不超出负载的布局中，采购硬盘最少者。"
            u"没有布局满足推荐规则：RAID1重建读错风险约47%；RAID5重建读错风险约97%；"
            u"RAID10重建读错风险约47%；RAID6每盘年写入超出负载；RAID6（无热备）每盘年写入超出负载。"_s);
        for (qsizetype row = 0; row < sheet.layouts.rows.size(); ++row) {
            QCOMPARE(Shown(sheet.layouts, row, l::kRecommended), QString());
        }
    }

    // A car park of 20 cameras at 4 Mbit/s recording 150 events of 30 s a day, on desktop disks
    // rated for 55 TB a year: its recorder writes 45 GB a day, not its 80 Mbit/s arriving, so
    // RAID 5 of 3 reads 8.2 TB a year a disk and RAID 6 of 4 as much, within the rating, and
    // RAID 6 is recommended.
    void carParkWornByWhatIsWritten() {
        model::SitePlan plan;
        model::CameraGroup park = model::DefaultGroup();
        park.name = "停车场";
        park.cameras = 20;
        park.days = 30;
        park.hours = 24;
        park.measuredBitrate = 4;
        park.eventRecording = true;
        park.eventsPerDay = 150;
        park.secondsPerEvent = 30;
        plan.groups.push_back(park);
        plan.fields.diskTb = 8;
        plan.fields.layoutIndex = model::kLayoutRaid5;
        plan.fields.disk.workloadTbYear = 55;
        const report::PlanSummary sheet = Summary(plan);
        QCOMPARE(Shown(sheet.layouts, model::kLayoutRaid5, l::kWritePerDisk), u"8.2"_s);
        QCOMPARE(Shown(sheet.layouts, model::kLayoutRaid6, l::kWritePerDisk), u"8.2"_s);
        QVERIFY(sheet.recommendedRow);
        QCOMPARE(sheet.layoutOptions[std::size_t(*sheet.recommendedRow)].layoutIndex,
                 int(model::kLayoutRaid6));
        QVERIFY(!sheet.adviceRule.contains(u"没有布局"_s));
        QVERIFY2(sheet.adviceNote.endsWith(u"建议RAID6"_s), qPrintable(sheet.adviceNote));
        QVERIFY2(sheet.riskAssumption.contains(u"每盘年写入约8.2 TB（负载55 TB/年）"_s),
                 qPrintable(sheet.riskAssumption));
    }

    // Without a disk size there are no arrays: no figures of a failed disk, no rule.
    void noDiskSize() {
        model::SitePlan plan = School(model::kLayoutRaid5, 1);
        plan.fields.diskTb = 0;
        const report::PlanSummary sheet = Summary(plan);
        for (const QStringView id :
             {l::kRebuildHours, l::kRebuildRisk, l::kWritePerDisk, l::kRecommended}) {
            QCOMPARE(sheet.layouts.columns.at(sheet.layouts.ColumnOf(id)).views, 0u);
        }
        QVERIFY(!sheet.recommendedRow);
        QCOMPARE(sheet.adviceRule, QString());
        QCOMPARE(sheet.adviceNote, QString());
        QCOMPARE(sheet.riskAssumption, QString());
    }
};

QTEST_GUILESS_MAIN(PlanSummaryTest)
#include "plan_summary_test.moc"
