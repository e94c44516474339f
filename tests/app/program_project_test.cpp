// A project through the program: opened at start as "sorvanta FILE" does, its disk size and
// layout put back into the main window, and its unsaved changes asked for before the main
// window closes.
#include "app/program.h"
#include "project/project.h"
#include "ui/main_window/window_driver.h" // tests/ on the include path
#include "ui/plan_window/plan_window.h"
#include "ui/plan_window/project_actions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using sorvanta::app::Program;
using sorvanta::ui::testing::Find;
using sorvanta::ui::testing::FixedSettings;
using sorvanta::ui::testing::TextOf;

namespace {

// The site of three groups with 8 TB disks in RAID 6.
sorvanta::model::SitePlan ThreeGroups() {
    sorvanta::model::SitePlan site;
    site.fields.customer = "某某物流园";
    for (const char* name : {"分组1", "分组2", "分组3"}) {
        site.groups.push_back(sorvanta::model::DefaultGroup());
        site.groups.back().name = name;
    }
    site.groups[1].cameras = 4;
    site.groups[2].eventRecording = true;
    site.groups[2].eventShare = 20;
    site.fields.diskTb = 8;
    site.fields.layoutIndex = 5;
    site.fields.recorder.channels = 16;
    return site;
}

// The message box the program shows, once it is on screen.
QMessageBox* ShownQuestion() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

void Answer(QMessageBox* box, const QString& button) {
    for (QAbstractButton* candidate : box->buttons()) {
        if (candidate->text() == button) {
            QTest::mouseClick(candidate, Qt::LeftButton);
            return;
        }
    }
    qFatal("no button %s", qPrintable(button));
}

} // namespace

class ProgramProjectTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void openedAtStartComesBackWhole() {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"物流园 site.sorvanta"_s);
        QString error;
        QVERIFY2(sorvanta::project::SaveProjectFile(path, ThreeGroups(), &error),
                 qPrintable(error));

        Program program({}, FixedSettings());
        program.Start();
        program.OpenProjectAtStart(path);
        sorvanta::ui::PlanWindow* plan = program.PlanOpener().Window();
        QVERIFY(plan != nullptr);
        QVERIFY(plan->isVisible());
        QCOMPARE(plan->SitePlan(), ThreeGroups());
        QVERIFY(!plan->isWindowModified());
        QCOMPARE(plan->windowTitle(), u"方案明细 - 物流园 site.sorvanta[*]"_s);
        // The disk size and layout are the plan's; the main window's calculators are as
        // they were.
        QCOMPARE(TextOf(*plan, u"Text_DiskSize"), u"8"_s);
        QCOMPARE(Find<QComboBox>(*plan, u"Combo_Layout")->currentIndex(), 5);
        QCOMPARE(TextOf(program.Window(), u"Text_CapacityNums"), u"1"_s);
        QCOMPARE(Find<QComboBox>(program.Window(), u"Combo_Array")->currentIndex(), 0);
        QVERIFY(&program.Plan() == &plan->PlanDocument());
        QCOMPARE(TextOf(*plan, u"Text_TotalCameras"), u"20"_s);
        QCOMPARE(TextOf(*plan, u"Text_Recorders"), u"2"_s);
    }

    void aFileThatCannotBeOpenedLeavesTheProgramAsUsual() {
        Program program({}, FixedSettings());
        program.Start();
        program.OpenProjectAtStart(u"/nonexistent/folder/site.sorvanta"_s);
        QTRY_VERIFY_WITH_TIMEOUT(ShownQuestion() != nullptr, 5000);
        QVERIFY2(ShownQuestion()->text().contains(u"site.sorvanta"_s),
                 qPrintable(ShownQuestion()->text()));
        ShownQuestion()->accept();
        QVERIFY(program.Window().isVisible());
        QCOMPARE(TextOf(program.Window(), u"Text_Result"), u"2.031"_s);
    }

    // 取消 keeps every window open; 不保存 lets the main window close.
    void closingAsksForUnsavedChanges() {
        Program program({}, FixedSettings());
        program.Start();
        program.Window().OpenPlan();
        sorvanta::ui::PlanWindow* plan = program.PlanOpener().Window();
        QVERIFY(plan != nullptr);
        QTest::mouseClick(Find<QAbstractButton>(*plan, u"Button_AddGroup"), Qt::LeftButton);
        QVERIFY(plan->isWindowModified());

        QVERIFY(!program.Window().close());
        QTRY_VERIFY_WITH_TIMEOUT(ShownQuestion() != nullptr, 5000);
        Answer(ShownQuestion(), u"取消"_s);
        QVERIFY(program.Window().isVisible());
        QVERIFY(plan->isVisible());
        // The plan's first group and the one added.
        QCOMPARE(Find<QTableView>(*plan, u"Table_Groups")->model()->rowCount(), 2);

        program.Window().close();
        QTRY_VERIFY_WITH_TIMEOUT(ShownQuestion() != nullptr, 5000);
        Answer(ShownQuestion(), u"不保存"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!program.Window().isVisible(), 5000);
        QVERIFY(!plan->isVisible());
    }
};

QTEST_MAIN(ProgramProjectTest)
#include "program_project_test.moc"
