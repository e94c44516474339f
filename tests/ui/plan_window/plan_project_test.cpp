// The plan window's project file: saved and opened through its tool bar, its name and mark of
// unsaved changes in the caption, the five recent projects, and the question before unsaved
// changes are lost.
#include "plan_fixture.h"
#include "project/project.h"
#include "ui/plan_window/plan_window.h"
#include "ui/plan_window/project_actions.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace sorvanta::ui;
using namespace plan_test;
using namespace Qt::StringLiterals;
using Answer = sorvanta::ui::PlanServices::UnsavedAnswer;
using Changed = sorvanta::ui::PlanServices::ChangedAnswer;

namespace {

// Clicks the named button with the left mouse button, so the window's own click handling runs just
// as it would for a user.
void Click(const QWidget& window, const QString& button) {
    QTest::mouseClick(Find<QAbstractButton>(window, button), Qt::LeftButton);
}

// Counts groups as rows of the groups table's model, so the test reads what the window shows
// rather than asking the plan object.
int GroupCount(const QWidget& window) {
    return Find<QTableView>(window, u"Table_Groups"_s)->model()->rowCount();
}

// Returns the whole file, or an empty array when it cannot be opened, so a missing file reads the
// same as an empty one.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the file opened and every byte was written; opening with WriteOnly truncates
// whatever the file held before.
bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// How another program changes a project the window has open.
enum class ForeignEdit { Rewritten, SameSizeAndTime, Deleted };

} // namespace

// Registered with the meta-type system so the enum can be a column of QTest data rows in
// foreignChangeIsAskedFor_data.
Q_DECLARE_METATYPE(ForeignEdit)

class PlanProjectTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test function and every data row: a fresh temporary folder and a fresh
    // fake desktop, so paths, answers, warnings and the recent list never carry over between rows;
    // the fake's documents folder is pointed at the temporary one.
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
        // The [*] in the caption is Qt's placeholder, shown as the modified mark only while
        // isWindowModified is true.
        QCOMPARE(window.windowTitle(), u"方案明细 - 未命名[*]"_s);
        QVERIFY(!window.isWindowModified());

        Click(window, u"Button_AddGroup"_s);
        Find<QLineEdit>(window, u"Text_Customer"_s)->insert(u"某某物流园"_s);
        QVERIFY(window.isWindowModified());

        // The fake save dialog answers with this path; the path it was offered is recorded
        // separately in suggested.
        desktop_.answer = path;
        Click(window, u"Button_Save"_s);
        QVERIFY2(desktop_.warnings.isEmpty(), qPrintable(desktop_.warnings.value(0)));
        // Named after the customer and the date, in the documents folder.
        QCOMPARE(desktop_.suggested, folder_->filePath(u"某某物流园-20261213.sorvanta"_s));
        QCOMPARE(window.windowTitle(), u"方案明细 - site.sorvanta[*]"_s);
        QVERIFY(!window.isWindowModified());
        // A successful save puts its path in the recent list.
        QCOMPARE(desktop_.recent, QStringList{path});

        PlanWindow second(desktop_.Services());
        // The second window gets the same start-up inputs through Update without being shown, so
        // only the opened file can make its plan match the first.
        second.Update(InputsFor(StartUpChoices()));
        QVERIFY(second.Project().OpenPath(path));
        QCOMPARE(second.SitePlan(), window.SitePlan());
        QCOMPARE(Find<QLineEdit>(second, u"Text_Result"_s)->text(),
                 Find<QLineEdit>(window, u"Text_Result"_s)->text());
        // Opening a file counts as unchanged.
        QVERIFY(!second.isWindowModified());
    }

    // The keys of the actions.
    void shortcuts() {
        const QString path = folder_->filePath(u"keys.sorvanta"_s);
        PlanWindow window(desktop_.Services());
        window.Show(InputsFor(StartUpChoices()));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        // Key clicks reach the active window, so the test waits until the window is active before
        // sending shortcuts.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        Click(window, u"Button_AddGroup"_s);
        desktop_.answer = path;
        // Ctrl+S on an unnamed plan asks for a path, answered here by desktop_.answer.
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFile::exists(path));
        QVERIFY(!window.isWindowModified());

        // A new plan is the main window's current choices as one group.
        QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(GroupCount(window), 1);
        QCOMPARE(window.windowTitle(), u"方案明细 - 未命名[*]"_s);
        QVERIFY(!window.isWindowModified());

        // Ctrl+O takes the same answered path, the file saved above, which held two groups.
        QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(GroupCount(window), 2);

        // Undo and redo from the keyboard; undone back to the saved plan, the mark goes.
        Click(window, u"Button_AddGroup"_s);
        QVERIFY(window.isWindowModified());
        // Undoing back to the two saved groups makes the plan match the file again, so the mark
        // clears.
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(GroupCount(window), 2);
        QVERIFY(!window.isWindowModified());
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(GroupCount(window), 3);
        // Undone once more so the plan matches the saved file before Save As.
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);

        const QString copy = folder_->filePath(u"copy.sorvanta"_s);
        desktop_.answer = copy;
        // Ctrl+Shift+S asks for a new path even though the plan already has one; the copy goes to
        // the front of the recent list and the caption takes its name.
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(QFile::exists(copy));
        QCOMPARE(window.windowTitle(), u"方案明细 - copy.sorvanta[*]"_s);
        QCOMPARE(desktop_.recent, (QStringList{copy, path}));
    }

    void aBadFileChangesNothing() {
        const QString path = folder_->filePath(u"bad.sorvanta"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A valid JSON object whose format field is not the project's, so it fails on content, not
        // on syntax.
        file.write("{\"format\": \"something else\"}");
        file.close();

        PlanWindow window(desktop_.Services());
        window.Update(InputsFor(StartUpChoices()));
        // A group is added first so that any reset or partial load would make the plan differ from
        // before.
        Click(window, u"Button_AddGroup"_s);
        const auto before = window.SitePlan();
        QVERIFY(!window.Project().OpenPath(path));
        // Exactly one warning, and it names the file.
        QCOMPARE(desktop_.warnings.size(), 1);
        QVERIFY2(desktop_.warnings.first().contains(u"bad.sorvanta"_s),
                 qPrintable(desktop_.warnings.first()));
        QCOMPARE(window.SitePlan(), before);
        QCOMPARE(window.windowTitle(), u"方案明细 - 未命名[*]"_s);
    }

    void unsavedChangesAreAskedFor_data() {
        // Each row gives the fake's answer to the unsaved-changes question, whether the window
        // ends up closed, how many groups remain, and whether the file was written.
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<int>("groupsAfter");
        QTest::addColumn<bool>("saved");
        // The plan starts with one group; a second one is the change.
        QTest::addRow("保存") << Answer::Save << true << 2 << true;
        QTest::addRow("不保存") << Answer::Discard << true << 1 << false;
        QTest::addRow("取消") << Answer::Cancel << false << 2 << false;
    }

    void unsavedChangesAreAskedFor() {
        QFETCH(Answer, answer);
        QFETCH(bool, closed);
        QFETCH(int, groupsAfter);
        QFETCH(bool, saved);
        const QString path = folder_->filePath(u"asked.sorvanta"_s);
        desktop_.answer = path;
        // The fake answers the unsaved-changes question with the row's answer; desktop_.answer
        // supplies the path if Save asks for one.
        desktop_.unsavedAnswer = answer;

        PlanWindow window(desktop_.Services());
        window.Show(InputsFor(StartUpChoices()));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.close()); // nothing to lose: no question
        QVERIFY(desktop_.asked.isEmpty());

        // The same window object is shown again after the quiet close.
        window.Show(InputsFor(StartUpChoices()));
        Click(window, u"Button_AddGroup"_s);
        // Closing with an added group asks once, naming the unnamed plan.
        window.close();
        QCOMPARE(desktop_.asked, QStringList{u"未命名"_s});
        QCOMPARE(!window.isVisible(), closed);
        // Discard reverts the plan to its single group even though the window closes, and Cancel
        // keeps both groups with the window open.
        QCOMPARE(GroupCount(window), groupsAfter);
        QCOMPARE(QFile::exists(path), saved);
    }

    void recentProjectsReopen() {
        PlanWindow first(desktop_.Services());
        first.Update(InputsFor(StartUpChoices()));
        QStringList paths;
        // Six Save As steps, each after one more added group; prepend keeps paths newest first, so
        // site6 leads and site1 falls off the five-entry list.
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
        // Emitting aboutToShow by hand stands in for opening the menu; the entries are checked
        // right after it.
        Q_EMIT menu->aboutToShow();
        const auto actions = menu->actions();
        QCOMPARE(actions.size(), 5);
        // The third entry is site4, saved right after the fourth added group.
        actions.at(2)->trigger();
        QCOMPARE(GroupCount(second), 4);
        QCOMPARE(second.windowTitle(), u"方案明细 - site4.sorvanta[*]"_s);
    }

    // The disk size and layout are the plan's own: its boxes show what the file holds.
    void openedDiskAndLayoutAreThePlans() {
        const QString path = folder_->filePath(u"disk.sorvanta"_s);
        sorvanta::model::SitePlan site;
        site.groups.push_back(sorvanta::model::DefaultGroup());
        site.groups.back().name = "分组1";
        site.fields.diskTb = 8;
        site.fields.layoutIndex = 5;
        QString error;
        // The file is written by the project library, not through a window, so the window's boxes
        // can only get 8 and 5 from the file.
        QVERIFY2(sorvanta::project::SaveProjectFile(path, site, &error), qPrintable(error));

        PlanWindow window(desktop_.Services());
        window.Update(InputsFor(StartUpChoices()));
        QVERIFY(window.Project().OpenPath(path));
        QCOMPARE(Find<QLineEdit>(window, u"Text_DiskSize"_s)->text(), u"8"_s);
        QCOMPARE(Find<QComboBox>(window, u"Combo_Layout"_s)->currentIndex(), 5);
        QVERIFY(!window.isWindowModified());
    }

    // Another program's change is never written over unasked: 覆盖 writes, 另存为… asks for
    // another path, 取消 leaves the file and the mark. A file deleted meanwhile is written
    // again without a question.
    void foreignChangeIsAskedFor_data() {
        QTest::addColumn<ForeignEdit>("edit");
        QTest::addColumn<Changed>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("overwritten");
        QTest::addRow("rewritten, 覆盖")
            << ForeignEdit::Rewritten << Changed::Overwrite << true << true;
        QTest::addRow("rewritten, 取消")
            << ForeignEdit::Rewritten << Changed::Cancel << true << false;
        QTest::addRow("rewritten, 另存为…")
            << ForeignEdit::Rewritten << Changed::SaveAs << true << false;
        // The bytes differ but the size and modification time are restored, so any question here
        // rests on the contents; 分组1 and 分组2 have the same UTF-8 length.
        QTest::addRow("same size and time, other bytes")
            << ForeignEdit::SameSizeAndTime << Changed::Cancel << true << false;
        // A deleted file raises no question and is written again, so overwritten is true.
        QTest::addRow("deleted") << ForeignEdit::Deleted << Changed::Cancel << false << true;
    }

    void foreignChangeIsAskedFor() {
        QFETCH(ForeignEdit, edit);
        QFETCH(Changed, answer);
        QFETCH(bool, asked);
        QFETCH(bool, overwritten);
        const QString path = folder_->filePath(u"shared.sorvanta"_s);
        const QString other = folder_->filePath(u"other.sorvanta"_s);
        PlanWindow window(desktop_.Services());
        window.Update(InputsFor(StartUpChoices()));
        Click(window, u"Button_AddGroup"_s);
        desktop_.answer = path;
        Click(window, u"Button_Save"_s);
        QVERIFY(QFile::exists(path));

        // theirs holds the foreign version, compared afterwards to show the file was left alone
        // when it should not have been written.
        QByteArray theirs = Bytes(path);
        switch (edit) {
        case ForeignEdit::Rewritten:
            theirs.replace("分组1", "他们的分组");
            QVERIFY(Write(path, theirs));
            break;
        case ForeignEdit::SameSizeAndTime: {
            // The modification time is read before the rewrite and put back afterwards.
            const QDateTime time = QFileInfo(path).lastModified();
            theirs.replace("分组1", "分组2");
            QVERIFY(Write(path, theirs));
            // setFileTime needs an open file; ReadWrite opens it without truncating, unlike
            // WriteOnly in Write.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
            break;
        }
        case ForeignEdit::Deleted:
            QVERIFY(QFile::remove(path));
            break;
        }
        // A local change after the foreign edit, so the save has something new and the customer
        // field shows whether it reached the file.
        Find<QLineEdit>(window, u"Text_Customer"_s)->insert(u"新客户"_s);
        desktop_.changedAnswer = answer;
        // Used only if 另存为… is chosen; the file's existence afterwards shows that branch ran.
        desktop_.answer = other;
        Click(window, u"Button_Save"_s);

        // askedChanged records the file name shown in the question, not the full path.
        QCOMPARE(desktop_.askedChanged, asked ? QStringList{u"shared.sorvanta"_s} : QStringList());
        const sorvanta::project::ProjectReadResult read = sorvanta::project::OpenProjectFile(path);
        QVERIFY2(read.plan, qPrintable(read.message));
        QCOMPARE(read.plan->fields.customer == "新客户", overwritten);
        if (!overwritten) {
            QCOMPARE(Bytes(path), theirs);
        }
        QCOMPARE(QFile::exists(other), answer == Changed::SaveAs && asked);
        // The mark stays only when the save was cancelled; Save As to the other path clears it
        // like an overwrite.
        QCOMPARE(window.isWindowModified(), !overwritten && answer == Changed::Cancel);
    }

    // A save that fails says why, keeps the caption's mark and the recent list, and leaves
    // the file as it was.
    void failedSaveKeepsTheMark() {
        const QString folder = folder_->filePath(u"site"_s);
        QVERIFY(QDir().mkpath(folder));
        const QString path = QDir(folder).filePath(u"site.sorvanta"_s);
        PlanWindow window(desktop_.Services());
        window.Update(InputsFor(StartUpChoices()));
        Click(window, u"Button_AddGroup"_s);
        desktop_.answer = path;
        Click(window, u"Button_Save"_s);
        // The recent list after the good save, kept to show the failed save leaves it untouched.
        const QStringList recent = desktop_.recent;

        // The project's folder is gone and a plain file has its name.
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(Write(folder, "not a folder"));
        // A further group gives the failed save an unsaved change to keep.
        Click(window, u"Button_AddGroup"_s);
        Click(window, u"Button_Save"_s);
        QCOMPARE(desktop_.warnings.size(), 1);
        QVERIFY2(desktop_.warnings.first().contains(u"是文件，不是文件夹"_s),
                 qPrintable(desktop_.warnings.first()));
        QVERIFY(window.isWindowModified());
        QCOMPARE(desktop_.recent, recent);
        // The plain file standing in the folder's place is left with its bytes.
        QCOMPARE(Bytes(folder), QByteArray("not a folder"));
    }

    // What the file holds, the window holds: opening marks nothing as changed, and saving at
    // once writes the same bytes.
    void openingChangesNothing_data() {
        QTest::addColumn<double>("diskTb");
        QTest::addColumn<QString>("customer");
        // 12345.678 has eight significant digits, more than single precision holds, so any pass
        // through float would change the value or the saved bytes.
        QTest::addRow("a disk size beyond single precision") << 12345.678 << u"客户"_s;
        QTest::addRow("no disk size") << 0.0 << u"客户"_s;
        QTest::addRow("the smallest disk size") << 0.001 << u"客户"_s;
        // The count comes from the model's limit constant; each emoji takes two UTF-16 units in
        // the QString.
        QTest::addRow("a hundred emoji")
            << 8.0 << QString(u"😀"_s).repeated(int(sorvanta::model::kHandOverMostCharacters));
    }

    void openingChangesNothing() {
        QFETCH(double, diskTb);
        QFETCH(QString, customer);
        const QString path = folder_->filePath(u"exact.sorvanta"_s);
        sorvanta::model::SitePlan site;
        site.groups.push_back(sorvanta::model::DefaultGroup());
        site.groups.back().name = "分组1";
        // toStdString converts to UTF-8 for the plan's std::string field.
        site.fields.customer = customer.toStdString();
        site.fields.diskTb = diskTb;
        site.fields.layoutIndex = 3;
        QString error;
        QVERIFY2(sorvanta::project::SaveProjectFile(path, site, &error), qPrintable(error));
        // The bytes the library wrote; saving from the window at once must reproduce them exactly.
        const QByteArray stored = Bytes(path);

        PlanWindow window(desktop_.Services());
        window.Update(InputsFor(StartUpChoices()));
        QVERIFY(window.Project().OpenPath(path));
        QVERIFY(!window.isWindowModified());
        QCOMPARE(window.SitePlan(), site);
        QCOMPARE(Find<QLineEdit>(window, u"Text_Customer"_s)->text(), customer);
        Click(window, u"Button_Save"_s);
        QVERIFY2(desktop_.warnings.isEmpty(), qPrintable(desktop_.warnings.value(0)));
        QCOMPARE(Bytes(path), stored);
    }

    // One-line fields stay one line, and a text over the limit is refused, never cut.
    void handOverFieldsHoldOneLine_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("held");
        // The line break becomes one space and the text after it stays.
        QTest::addRow("a line break") << u"Text_Site"_s << u"华东\n=2+3"_s << u"华东 =2+3"_s;
        // Tab and CR each become a space, keeping the length: "A\tB\r" gives "A B ".
        QTest::addRow("a tab and a CR") << u"Text_Customer"_s << u"A\tB\r"_s << u"A B "_s;
        // 101 emoji are over the limit, so the box stays empty rather than holding the first 100.
        QTest::addRow("101 emoji")
            << u"Text_Author"_s << QString(u"😀"_s).repeated(101) << QString();
        QTest::addRow("100 emoji")
            << u"Text_Author"_s << QString(u"😀"_s).repeated(100) << QString(u"😀"_s).repeated(100);
    }

    void handOverFieldsHoldOneLine() {
        QFETCH(QString, box);
        QFETCH(QString, pasted);
        QFETCH(QString, held);
        PlanWindow window(desktop_.Services());
        window.Update(InputsFor(StartUpChoices()));
        auto* edit = Find<QLineEdit>(window, box);
        // insert stands for a paste: the whole text arrives in one edit.
        edit->insert(pasted);
        QCOMPARE(edit->text(), held);
    }

    // 导入分组… adds a CSV's groups as one step: the plan's own CSV, imported into a plan of
    // none, gives its groups back; a bad file is refused whole, naming its row and column.
    void groupsImportedFromACsv() {
        PlanWindow window(desktop_.Services());
        window.Show(InputsFor(StartUpChoices()));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto read = sorvanta::project::OpenProjectFile(
            QFINDTESTDATA("../../project/three_group_site.sorvanta"));
        QVERIFY2(read.plan, qPrintable(read.message));
        // Reset replaces the plan outright with the three groups read from the test data file.
        window.PlanDocument().Reset(*read.plan);
        const auto groups = window.SitePlan().groups;
        QCOMPARE(groups.size(), 3u);
        const QString csv = QDir(folder_->path()).filePath(u"分组.csv"_s);
        desktop_.answer = csv;
        // Exports the groups as CSV to the answered path.
        Click(window, u"Button_Csv"_s);
        QVERIFY(QFileInfo::exists(csv));

        // Emptied to a plan of no groups, so after the import the groups must equal the originals
        // exactly.
        window.PlanDocument().Reset(sorvanta::model::SitePlan{});
        // desktop_.answer still points at the CSV just written, so the import reads it back.
        Click(window, u"Button_Import"_s);
        QCOMPARE(window.SitePlan().groups, groups);
        QCOMPARE(Find<QLabel>(window, u"Label_Status"_s)->text(), u"已导入3个分组（Ctrl+Z撤销）"_s);
        // The whole import is one undo step: a single undo removes all three groups.
        Click(window, u"Button_Undo"_s);
        QCOMPARE(GroupCount(window), 0);

        const QString bad = QDir(folder_->path()).filePath(u"坏.csv"_s);
        QByteArray bytes = Bytes(csv);
        // The resolution cell gets a value not in the list, so the whole file must be refused.
        bytes.replace("4MP (2688x1520)", "9K");
        QVERIFY(Write(bad, bytes));
        desktop_.answer = bad;
        Click(window, u"Button_Import"_s);
        // Nothing is added: no partial import of the good rows.
        QCOMPARE(GroupCount(window), 0);
        QCOMPARE(desktop_.warnings.size(), 1);
        QVERIFY2(desktop_.warnings.first().contains(u"“分辨率”列的“9K”不在列表中"_s),
                 qPrintable(desktop_.warnings.first()));
    }

    // The company is the installer's: typed once, it is kept, and every new plan has it.
    void companyCarriesToNewPlans() {
        // The fake desktop holds the kept company, which the window's starting plan takes.
        desktop_.company = u"华安安防"_s;
        PlanWindow window(desktop_.Services());
        window.Show(InputsFor(StartUpChoices()));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.SitePlan().fields.company, std::string("华安安防"));
        QCOMPARE(Find<QLineEdit>(window, u"Text_Company"_s)->text(), u"华安安防"_s);

        auto* company = Find<QLineEdit>(window, u"Text_Company"_s);
        company->selectAll();
        company->insert(u"华东工程"_s); // typed through an input method
        // Typing writes the company straight through to the fake desktop, without any save of the
        // plan.
        QCOMPARE(desktop_.company, u"华东工程"_s);
        // The company edit changed the plan, so New asks first; Discard lets it go on.
        desktop_.unsavedAnswer = Answer::Discard;
        Click(window, u"Button_New"_s);
        QCOMPARE(window.SitePlan().fields.company, std::string("华东工程"));
        QVERIFY(!window.isWindowModified());
    }

    void escapeCloses() {
        PlanWindow window(desktop_.Services());
        window.Show(InputsFor(StartUpChoices()));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Escape alone, with no modifiers, closes the active window.
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }

private:
    // Recreated in init for every test and row; replacing it removes the previous folder and its
    // files.
    std::unique_ptr<QTemporaryDir> folder_;
    // The fake desktop: dialog answers go in, and warnings, questions asked, the suggested path
    // and the recent list come out.
    FakeDesktop desktop_;
};

QTEST_MAIN(PlanProjectTest)
#include "plan_project_test.moc"
