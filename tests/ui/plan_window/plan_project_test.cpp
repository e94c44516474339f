// The plan window's project file: saved and opened through its tool bar, its name and mark of
// unsaved changes in the caption, the five recent projects, and the question before unsaved
// changes are lost.
#include "plan_fixture.h"
#include "project/project.h"
#include "ui/plan_window/plan_window.h"
#include "ui/plan_window/project_actions.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace sorvanta::ui;
using namespace plan_test;
using namespace Qt::StringLiterals;
using Answer = sorvanta::ui::PlanServices::UnsavedAnswer;

namespace {

void Click(const QWidget& window, const QString& button) {
    QTest::mouseClick(Find<QAbstractButton>(window, button), Qt::LeftButton);
}

int GroupCount(const QWidget& window) {
    return Find<QTableView>(window, u"Table_Groups"_s)->model()->rowCount();
}

} // namespace

class PlanProjectTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        desktop_ = FakeDesktop{};
        desktop_.documents = folder_->path();
    }

    void saveAndOpenGiveTheSamePlan() {
        const QString path = folder_->filePath(u"site.sorvanta"_s);
        PlanWindow window(desktop_.Services());
        window.Show(InputsFor(StartUpChoices()));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), u"方案明细 - 未命名[*]"_s);
        QVERIFY(!window.isWindowModified());

        Click(window, u"Button_AddGroup"_s);
        Find<QLineEdit>(window, u"Text_Customer"_s)->insert(u"某某物流园"_s);
        QVERIFY(window.isWindowModified());

        desktop_.answer = path;
        Click(window, u"Button_Save"_s);
        QVERIFY2(desktop_.warnings.isEmpty(), qPrintable(desktop_.warnings.value(0)));
        // Named after the customer and the date, in the documents folder.
        QCOMPARE(desktop_.suggested, folder_->filePath(u"某某物流园-20261213.sorvanta"_s));
        QCOMPARE(window.windowTitle(), u"方案明细 - site.sorvanta[*]"_s);
        QVERIFY(!window.isWindowModified());
        QCOMPARE(desktop_.recent, QStringList{path});

        PlanWindow second(desktop_.Services());
        second.Update(InputsFor(StartUpChoices()));
        QVERIFY(second.Project().OpenPath(path));
        QCOMPARE(second.Site(), window.Site());
        QCOMPARE(Find<QLineEdit>(second, u"Text_Result"_s)->text(),
                 Find<QLineEdit>(window, u"Text_Result"_s)->text());
        QVERIFY(!second.isWindowModified());
    }

    // The keys of the four actions.
    void shortcuts() {
        const QString path = folder_->filePath(u"keys.sorvanta"_s);
        PlanWindow window(desktop_.Services());
        window.Show(InputsFor(StartUpChoices()));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        Click(window, u"Button_AddGroup"_s);
        desktop_.answer = path;
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFile::exists(path));
        QVERIFY(!window.isWindowModified());

        QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(GroupCount(window), 0);
        QCOMPARE(window.windowTitle(), u"方案明细 - 未命名[*]"_s);

        QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(GroupCount(window), 1);

        const QString copy = folder_->filePath(u"copy.sorvanta"_s);
        desktop_.answer = copy;
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(QFile::exists(copy));
        QCOMPARE(window.windowTitle(), u"方案明细 - copy.sorvanta[*]"_s);
        QCOMPARE(desktop_.recent, (QStringList{copy, path}));
    }

    void aBadFileChangesNothing() {
        const QString path = folder_->filePath(u"bad.sorvanta"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"format\": \"something else\"}");
        file.close();

        PlanWindow window(desktop_.Services());
        window.Update(InputsFor(StartUpChoices()));
        Click(window, u"Button_AddGroup"_s);
        const auto before = window.Site();
        QVERIFY(!window.Project().OpenPath(path));
        QCOMPARE(desktop_.warnings.size(), 1);
        QVERIFY2(desktop_.warnings.first().contains(u"bad.sorvanta"_s),
                 qPrintable(desktop_.warnings.first()));
        QCOMPARE(window.Site(), before);
        QCOMPARE(window.windowTitle(), u"方案明细 - 未命名[*]"_s);
    }

    void unsavedChangesAreAskedFor_data() {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<int>("groupsAfter");
        QTest::addColumn<bool>("saved");
        QTest::addRow("保存") << Answer::Save << true << 1 << true;
        QTest::addRow("不保存") << Answer::Discard << true << 0 << false;
        QTest::addRow("取消") << Answer::Cancel << false << 1 << false;
    }

    void unsavedChangesAreAskedFor() {
        QFETCH(Answer, answer);
        QFETCH(bool, closed);
        QFETCH(int, groupsAfter);
        QFETCH(bool, saved);
        const QString path = folder_->filePath(u"asked.sorvanta"_s);
        desktop_.answer = path;
        desktop_.unsavedAnswer = answer;

        PlanWindow window(desktop_.Services());
        window.Show(InputsFor(StartUpChoices()));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.close()); // nothing to lose: no question
        QVERIFY(desktop_.asked.isEmpty());

        window.Show(InputsFor(StartUpChoices()));
        Click(window, u"Button_AddGroup"_s);
        window.close();
        QCOMPARE(desktop_.asked, QStringList{u"未命名"_s});
        QCOMPARE(!window.isVisible(), closed);
        QCOMPARE(GroupCount(window), groupsAfter);
        QCOMPARE(QFile::exists(path), saved);
    }

    void recentProjectsReopen() {
        PlanWindow first(desktop_.Services());
        first.Update(InputsFor(StartUpChoices()));
        QStringList paths;
        for (int i = 1; i <= 6; ++i) {
            paths.prepend(folder_->filePath(u"site%1.sorvanta"_s.arg(i)));
            Click(first, u"Button_AddGroup"_s);
            desktop_.answer = paths.first();
            Click(first, u"Button_SaveAs"_s);
        }
        // The five newest, the newest first.
        QCOMPARE(desktop_.recent, paths.mid(0, 5));

        PlanWindow second(desktop_.Services());
        second.Update(InputsFor(StartUpChoices()));
        auto* menu = Find<QToolButton>(second, u"Button_Recent"_s)->menu();
        QVERIFY(menu != nullptr);
        Q_EMIT menu->aboutToShow();
        const auto actions = menu->actions();
        QCOMPARE(actions.size(), 5);
        actions.at(2)->trigger();
        QCOMPARE(GroupCount(second), 4);
        QCOMPARE(second.windowTitle(), u"方案明细 - site4.sorvanta[*]"_s);
    }

    void openedDiskAndLayoutGoToTheMainWindow() {
        const QString path = folder_->filePath(u"disk.sorvanta"_s);
        sorvanta::model::SitePlan site;
        site.groups.push_back(sorvanta::model::DefaultGroup());
        site.groups.back().name = "分组1";
        site.diskTb = 8;
        site.layoutIndex = 5;
        QString error;
        QVERIFY2(sorvanta::project::SaveProjectFile(path, site, &error), qPrintable(error));

        PlanWindow window(desktop_.Services());
        window.Update(InputsFor(StartUpChoices()));
        QSignalSpy opened(&window.Project(), &ProjectActions::DiskAndLayoutOpened);
        QVERIFY(window.Project().OpenPath(path));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().at(0).toDouble(), 8.0);
        QCOMPARE(opened.first().at(1).toInt(), 5);
    }

    void escapeCloses() {
        PlanWindow window(desktop_.Services());
        window.Show(InputsFor(StartUpChoices()));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }

private:
    std::unique_ptr<QTemporaryDir> folder_;
    FakeDesktop desktop_;
};

QTEST_MAIN(PlanProjectTest)
#include "plan_project_test.moc"
