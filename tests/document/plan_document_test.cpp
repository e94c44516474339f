// The plan document: every edit is one step of its history, named by what it did, undone back
// to the plan before it and redone to the plan after it, figures included; the saved state is
// the history's clean index; a plan without groups is saved and opened as one without groups.
#include "document/plan_document.h"
#include "model/bitrate_decimals.h"
#include "project/project_file.h"
#include "project/sample_plans.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace sorvanta;
using namespace sorvanta::testing;
using namespace Qt::StringLiterals;

namespace {

using Edit = std::function<void(document::PlanDocument&)>;

// Computes each group's figures directly with model::CalculateGroup, in group order, so the test
// has a reference worked out apart from the document. A plan without groups gives an empty vector.
std::vector<model::GroupFigures> FiguresOf(const model::SitePlan& plan) {
    std::vector<model::GroupFigures> figures;
    for (const model::CameraGroup& group : plan.groups) {
        figures.push_back(model::CalculateGroup(group));
    }
    return figures;
}

// Only these five members are compared, with exact == on the doubles, so the document's figures
// must come out of the same arithmetic bit for bit. The four-iterator std::equal returns false
// when the lengths differ, so one group too many or too few fails even if the shared part matches.
bool SameFigures(const std::vector<model::GroupFigures>& a,
                 const std::vector<model::GroupFigures>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.cameras == y.cameras && x.bitrate == y.bitrate && x.bandwidth == y.bandwidth &&
               x.dayStorageGb == y.dayStorageGb && x.requiredTb == y.requiredTb;
    });
}

// Takes the group by value, so the caller's group keeps its name; only the returned copy is
// renamed.
model::CameraGroup Renamed(model::CameraGroup group, const char* name) {
    group.name = name;
    return group;
}

} // namespace

// Lets a std::function and a SitePlan go into a QTest data column and come back through QFETCH.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(sorvanta::model::SitePlan)

class PlanDocumentTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The bitrates' decimals are the most any group needs, and follow each edit and its undo:
    // 48 4MP domes need more than 8 of them.
    void bitrateDecimalsFollowTheGroups() {
        model::SitePlan plan = testing::FactorySite();
        model::CameraGroup few = plan.groups.front();
        few.cameras = 8;
        // The plan is cut to this one 8-camera group, so the document's decimals are that group's
        // alone.
        plan.groups = {few};
        document::PlanDocument document;
        document.Reset(plan);
        const int fewNeed = document.BitrateDecimals();
        model::CameraGroup many = few;
        many.cameras = 48;
        // Worked out from the model without the document, so the comparisons below check that the
        // document agrees with model::BitrateDecimals.
        const int manyNeed = model::BitrateDecimals(many, model::CalculateGroup(many));
        // Without this the later comparisons could pass even if the document never changed its
        // decimals.
        QVERIFY(manyNeed > fewNeed);
        document.ChangeGroup(0, many);
        QCOMPARE(document.BitrateDecimals(), manyNeed);
        document.History().undo();
        QCOMPARE(document.BitrateDecimals(), fewNeed);
        // Puts the 48-camera group back at index 0.
        document.History().redo();
        // An 8-camera group joins behind it, and the decimals stay at manyNeed: the largest need
        // of any group counts, not the newest group's.
        QVERIFY(document.InsertGroups(1, {few}));
        QCOMPARE(document.BitrateDecimals(), manyNeed);
        // With the 48-camera group at index 0 gone, only the 8-camera group is left, so the need
        // drops back to fewNeed.
        document.RemoveGroups({0});
        QCOMPARE(document.BitrateDecimals(), fewNeed);
    }

    // Keeping each stream under its own quota sizes a sub-stream's group for each stream's days,
    // else both for the longer: one step, undone with the figures it changed. 40 cameras at
    // 4 Mbit/s kept 30 days, the sub-stream at 1 Mbit/s 90: 194.4 TB together, 90.72 apart.
    void streamQuotasResizeTheGroups() {
        model::SitePlan plan;
        model::CameraGroup group = model::DefaultGroup();
        group.cameras = 40;
        group.days = 30;
        group.hours = 24;
        group.measuredBitrate = 4;
        group.subStream = model::SubStream();
        group.subStream->measuredBitrate = 1;
        group.subStream->days = 90;
        plan.groups = {group};
        document::PlanDocument document;
        document.Reset(plan);
        // Both streams kept the longer 90 days: 40 × 4 Mbit/s is 1728 GB a day, 155.52 TB over 90
        // days, plus 40 × 1 Mbit/s at 432 GB a day, 38.88 TB, which gives 194.4.
        QCOMPARE(document.Figures()[0].requiredTb, 194.4);
        // Without quotas the group asks for the longer of its 30 days and the sub-stream's 90.
        QCOMPARE(document.Assignment().groups[0].askedDays, 90);
        model::PlanFields fields = document.Fields();
        fields.streamQuotas = true;
        document.ChangeFields(fields);
        // Turning on quotas changes the group's figures as well as the fields, yet it is recorded
        // as a single step.
        QCOMPARE(document.History().count(), 1);
        // With quotas the main stream keeps its own 30 days, 51.84 TB, and the sub-stream its 90,
        // 38.88 TB.
        QCOMPARE(document.Figures()[0].requiredTb, 90.72);
        QCOMPARE(document.Assignment().groups[0].askedSubDays, std::optional<int>(90));
        // The undo brings back the figures too, not only the fields.
        document.History().undo();
        QCOMPARE(document.Figures()[0].requiredTb, 194.4);
    }

    void everyEditUndoesAndRedoes_data() {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<model::SitePlan>("after");
        QTest::addColumn<QString>("step"); // what 撤销 and 重做 name it
        const model::SitePlan site = ThreeGroupSite();

        model::SitePlan added = site;
        added.groups.push_back(Renamed(model::DefaultGroup(), "分组4"));
        QTest::addRow("add a group")
            << Edit([](auto& d) { d.AddGroup(Renamed(model::DefaultGroup(), "分组4")); }) << added
            << u"加入分组"_s;

        model::SitePlan inserted = site;
        // Group 2 goes in at 1 first and group 0 then goes in at 1 in front of it. The result is
        // g0, g0, g2, g1, g2, the order InsertGroups(1, {g0, g2}) must give.
        inserted.groups.insert(inserted.groups.begin() + 1, site.groups[2]);
        inserted.groups.insert(inserted.groups.begin() + 1, site.groups[0]);
        QTest::addRow("insert two in the middle") << Edit([site](auto& d) {
            d.InsertGroups(1, {site.groups[0], site.groups[2]});
        }) << inserted << u"加入2个分组"_s;
        // A name passed in replaces the step's default name; the plan comes out the same as in the
        // row above.
        QTest::addRow("insert two named") << Edit([site](auto& d) {
            d.InsertGroups(1, {site.groups[0], site.groups[2]}, u"导入2个分组"_s);
        }) << inserted << u"导入2个分组"_s;

        model::SitePlan removed = site;
        removed.groups = {site.groups[1]};
        QTest::addRow("remove the first and the last") << Edit([](auto& d) {
            // Index 2 appears twice but is removed once, and the order of the indices does not
            // matter. Two groups go, leaving group 1, and the step is named for two.
            d.RemoveGroups({2, 0, 2});
        }) << removed << u"删除2个分组"_s;

        model::SitePlan none = site;
        none.groups.clear();
        QTest::addRow("remove every group") << Edit([](auto& d) {
            // Emptying the plan is still one step that can be undone.
            d.RemoveGroups({0, 1, 2});
        }) << none << u"删除3个分组"_s;

        model::SitePlan duplicated = site;
        // The expected copies sit right after their originals, named with a suffix. The later
        // position is filled first, so the insert at 1 does not shift index 3; the result is g0,
        // g0 copy, g1, g2, g2 copy.
        duplicated.groups.insert(duplicated.groups.begin() + 3,
                                 Renamed(site.groups[2], "云台 副本"));
        duplicated.groups.insert(duplicated.groups.begin() + 1,
                                 Renamed(site.groups[0], "半球 副本"));
        QTest::addRow("duplicate the first and the last") << Edit([](auto& d) {
            d.DuplicateGroups({2, 0});
        }) << duplicated << u"复制2个分组"_s;

        model::SitePlan changed = site;
        changed.groups[1].cameras = 12;
        changed.groups[1].measuredBitrate = 4;
        QTest::addRow("change a group")
            << Edit([changed](auto& d) { d.ChangeGroup(1, changed.groups[1]); }) << changed
            << u"修改分组"_s;

        // Several fields changed in one call make one step under the general name.
        model::SitePlan fields = site;
        fields.fields.customer = "新客户";
        fields.fields.diskTb = 12345.678;
        fields.fields.layoutIndex = 5;
        fields.fields.recorder.bays = 24;
        QTest::addRow("change the fields")
            << Edit([fields](auto& d) { d.ChangeFields(fields.fields); }) << fields
            << u"修改方案信息"_s;

        // A change to the reserve alone gets its own step name.
        model::SitePlan reserved = site;
        reserved.fields.reservePercent = model::kReservePercentMost;
        QTest::addRow("change the reserve")
            << Edit([reserved](auto& d) { d.ChangeFields(reserved.fields); }) << reserved
            << u"修改预留空间"_s;

        // The disk and recorder counts fall under the general name.
        model::SitePlan fixed = site;
        fixed.fields.disksPerRecorder = 12;
        fixed.fields.recorderCount = 3;
        QTest::addRow("fix the disks and the recorders")
            << Edit([fixed](auto& d) { d.ChangeFields(fixed.fields); }) << fixed
            << u"修改方案信息"_s;

        model::SitePlan typed = site;
        typed.fields.customer = "华东物流";
        // Three calls with the same field id merge into one step named for that field.
        QTest::addRow("type the customer") << Edit([](auto& d) {
            model::PlanFields fields = d.Fields();
            for (const char* text : {"华", "华东", "华东物流"}) {
                fields.customer = text;
                d.ChangeFields(fields, model::PlanFieldId::Customer);
            }
        }) << typed << u"修改客户"_s;
    }

    void everyEditUndoesAndRedoes() {
        QFETCH(Edit, edit);
        QFETCH(model::SitePlan, after);
        QFETCH(QString, step);
        document::PlanDocument document;
        document.Reset(ThreeGroupSite());
        // Reset leaves an empty history and a plan that counts as unmodified.
        QVERIFY(!document.IsModified());

        edit(document);
        // However many calls the edit makes, it must leave exactly one step.
        QCOMPARE(document.History().count(), 1);
        QCOMPARE(document.History().undoText(), step);
        QVERIFY(document.Plan() == after);
        // Checked against figures worked out from the expected plan, so the document's figures
        // must follow every change of the plan.
        QVERIFY(SameFigures(document.Figures(), FiguresOf(after)));
        QVERIFY(document.IsModified());

        document.History().undo();
        QCOMPARE(document.History().redoText(), step);
        QVERIFY(document.Plan() == ThreeGroupSite());
        QVERIFY(SameFigures(document.Figures(), FiguresOf(ThreeGroupSite())));
        // Undoing to the index of the Reset makes the plan unmodified again.
        QVERIFY(!document.IsModified());

        document.History().redo();
        QVERIFY(document.Plan() == after);
        QVERIFY(SameFigures(document.Figures(), FiguresOf(after)));
    }

    void anEditThatChangesNothingIsNoStep() {
        document::PlanDocument document;
        document.Reset(ThreeGroupSite());
        // Changing a group to what it already is, or the fields to themselves, makes no step.
        document.ChangeGroup(0, ThreeGroupSite().groups[0]);
        document.ChangeFields(document.Fields());
        // Indices out of range, here 7 and -1, are passed over, and an empty insert does nothing,
        // so neither makes a step.
        document.RemoveGroups({7, -1});
        document.InsertGroups(0, {});
        QCOMPARE(document.History().count(), 0);
        QVERIFY(!document.IsModified());
    }

    // Typing in one box is one step; typed back to what it was, no step at all.
    void typingInOneBoxIsOneStep() {
        document::PlanDocument document;
        document.Reset(ThreeGroupSite());
        model::PlanFields fields = document.Fields();
        for (const char* text : {"华", "华东", "华东物"}) {
            fields.customer = text;
            document.ChangeFields(fields, model::PlanFieldId::Customer);
        }
        QCOMPARE(document.History().count(), 1);
        fields.site = "二号仓库";
        // A different field id starts a new step, even in the same call pattern.
        document.ChangeFields(fields, model::PlanFieldId::Site);
        QCOMPARE(document.History().count(), 2);
        document.History().undo();
        document.History().undo();
        QVERIFY(document.Plan() == ThreeGroupSite());

        document::PlanDocument again;
        again.Reset(ThreeGroupSite());
        fields = again.Fields();
        fields.customer = "华";
        again.ChangeFields(fields, model::PlanFieldId::Customer);
        // Passing the document's own current fields changes nothing.
        again.ChangeFields(again.Fields(), model::PlanFieldId::Customer);
        fields.customer = ThreeGroupSite().fields.customer;
        // Typed back to its first value, the plan matches the clean state, so IsModified is false.
        again.ChangeFields(fields, model::PlanFieldId::Customer);
        QVERIFY(!again.IsModified());
    }

    void savedStateIsTheCleanIndex_data() {
        QTest::addColumn<Edit>("edit");
        QTest::addRow("remove a group") << Edit([](auto& d) { d.RemoveGroups({0}); });
        QTest::addRow("change the reserve") << Edit([](auto& d) {
            model::PlanFields fields = d.Fields();
            fields.reservePercent = 15;
            d.ChangeFields(fields);
        });
    }

    // Saved after the edit, the file holds the edited plan; undone, the plan differs from the
    // file again, and redone it is the saved one.
    void savedStateIsTheCleanIndex() {
        QFETCH(Edit, edit);
        QTemporaryDir folder;
        const QString path = folder.filePath(u"site.sorvanta"_s);
        document::PlanDocument document;
        // The spy is set up before Reset, so every FileChanged from Reset on is counted. The test
        // asks for at least three, not an exact number.
        QSignalSpy file(&document, &document::PlanDocument::FileChanged);
        document.Reset(ThreeGroupSite());
        edit(document);
        QVERIFY(document.IsModified());
        QString error;
        // Saving moves the clean index to the current step, so the document counts as unmodified
        // after it.
        QVERIFY2(document.SaveAs(path, &error), qPrintable(error));
        QVERIFY(!document.IsModified());
        QCOMPARE(document.Path(), path);
        document::PlanDocument opened;
        // A separate document reads the file back, so the comparison is against what was actually
        // written.
        QVERIFY2(opened.Open(path, &error), qPrintable(error));
        QVERIFY(opened.Plan() == document.Plan());
        document.History().undo();
        QVERIFY(document.IsModified());
        QVERIFY(document.Plan() == ThreeGroupSite());
        document.History().redo();
        // Redo returns to the saved index, so the plan is unmodified again without a new save.
        QVERIFY(!document.IsModified());
        QVERIFY(opened.Plan() == document.Plan());
        QVERIFY(file.size() >= 3);
    }

    void aPlanWithoutGroupsReopensWithout() {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"empty.sorvanta"_s);
        document::PlanDocument document;
        document.Reset(ThreeGroupSite());
        document.RemoveGroups({0, 1, 2});
        QString error;
        QVERIFY2(document.SaveAs(path, &error), qPrintable(error));
        document::PlanDocument opened;
        QVERIFY2(opened.Open(path, &error), qPrintable(error));
        QVERIFY(opened.Plan().groups.empty());
        QVERIFY(opened.Plan() == document.Plan());
        // A plan without groups totals zero cameras.
        QCOMPARE(opened.Total().cameras, 0);
    }

    // No edit takes a plan past the groups a project file holds: a plan that could not be
    // opened again is never made.
    void noEditPassesTheGroupLimit_data() {
        QTest::addColumn<int>("groups"); // before the edit
        QTest::addColumn<Edit>("edit");
        // AddGroup reports the refusal with false and leaves the plan as it was.
        QTest::addRow("add at the limit")
            << model::kMostGroups
            << Edit([](auto& d) { QVERIFY(!d.AddGroup(model::DefaultGroup())); });
        // With room for only one, neither group is inserted; the edit is refused whole and not cut
        // short.
        QTest::addRow("insert two into room for one")
            << model::kMostGroups - 1 << Edit([](auto& d) {
                   QVERIFY(!d.InsertGroups(0, {model::DefaultGroup(), model::DefaultGroup()}));
               });
        QTest::addRow("copy two with room for one") << model::kMostGroups - 1 << Edit([](auto& d) {
            QVERIFY(!d.DuplicateGroups({0, 1}));
        });
    }

    // Each row checks that a refused edit left the plan, its history and its modified state
    // untouched.
    void noEditPassesTheGroupLimit() {
        QFETCH(int, groups);
        QFETCH(Edit, edit);
        document::PlanDocument document;
        document.Reset(ManyGroups(groups));
        const model::SitePlan before = document.Plan();
        edit(document);
        QVERIFY(document.Plan() == before);
        QCOMPARE(document.History().count(), 0);
        QVERIFY(!document.IsModified());
    }

    // A plan as full as every box and limit lets it be is saved and opened again whole.
    void aPlanAtTheLimitReopens() {
        // One below the limit, so the AddGroup below must still succeed and fill the last place.
        model::SitePlan plan = ManyGroups(model::kMostGroups - 1);
        plan.fields.customer = std::string(model::kHandOverMostCharacters, 'c');
        plan.fields.site = plan.fields.author = plan.fields.company = plan.fields.customer;
        plan.fields.planNumber = std::string(model::kPlanNumberMostCharacters, 'n');
        for (model::CameraGroup& group : plan.groups) {
            // As many characters as a name takes, of four bytes each.
            group.name.clear();
            for (std::size_t c = 0; c < model::kGroupNameMostCharacters; ++c) {
                // Each name is as long as allowed in characters and at the four-byte end of UTF-8,
                // so a limit counted in bytes would not let the file reopen.
                group.name += "\U0001F4F9";
            }
            group.eventRecording = true;
            group.eventShare = 37;
            group.measuredBitrate = 99999.99;
        }
        document::PlanDocument document;
        document.Reset(plan);
        // Fills the last free place, so no room for another group is left.
        QVERIFY(document.AddGroup(plan.groups.back()));
        QCOMPARE(document.RoomForGroups(), 0);
        QTemporaryDir folder;
        const QString path = folder.filePath(u"full.sorvanta"_s);
        QString error;
        QVERIFY2(document.SaveAs(path, &error), qPrintable(error));
        document::PlanDocument opened;
        QVERIFY2(opened.Open(path, &error), qPrintable(error));
        QCOMPARE(opened.Plan().groups.size(), std::size_t(model::kMostGroups));
        QVERIFY(opened.Plan() == document.Plan());
    }

    void aFailedOpenChangesNothing() {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"bad.sorvanta"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Content that Open must reject with the error checked below.
        file.write("[]");
        file.close();
        document::PlanDocument document;
        document.Reset(ThreeGroupSite());
        // The document is edited first, so a failed open must keep the edited plan and its one
        // step.
        document.RemoveGroups({0});
        QString error;
        QVERIFY(!document.Open(path, &error));
        QCOMPARE(error, u"这不是Sorvanta方案文件"_s);
        QCOMPARE(document.Plan().groups.size(), std::size_t(2));
        QVERIFY(document.IsModified());
        QCOMPARE(document.History().count(), 1);
    }

    void anotherProgramsChangeIsSeen() {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"site.sorvanta"_s);
        document::PlanDocument document;
        document.Reset(ThreeGroupSite());
        QString error;
        QVERIFY(document.SaveAs(path, &error));
        // Right after its own save, the document does not see a change on disk.
        QVERIFY(!document.ChangedOnDisk());
        model::SitePlan theirs = ThreeGroupSite();
        theirs.fields.author = "别人";
        // Writes the file straight through the project code, as another program would, not through
        // the document.
        QVERIFY(project::SaveProjectFile(path, theirs, &error));
        QVERIFY(document.ChangedOnDisk());
        QVERIFY(QFile::remove(path));
        // A removed file is not reported as changed.
        QVERIFY(!document.ChangedOnDisk());
    }
};

// Runs the tests with a QCoreApplication and no GUI application.
QTEST_GUILESS_MAIN(PlanDocumentTest)
#include "plan_document_test.moc"
