// Project files on disk: a saved plan opens as the same plan; a save that cannot finish
// leaves the old file as it was; a path that holds no project gives a message.
#include "project/project_file.h"
#include "project/project_format.h"
#include "project/project_writer.h"
#include "sample_plans.h"
#include "scratch_files.h"
#include "scratch_mounts.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace sorvanta;
using namespace sorvanta::testing;
using namespace Qt::StringLiterals;

namespace {

// Each value selects one setup in failedSaveKeepsTheOldFile that makes a save fail before it can
// replace the old file.
enum class Obstacle {
    PathBelowPlainFile, // no one, not even the superuser, can make a file there
    ReadOnlyFolder,
    FullDisk,
    ReadOnlyFile,
};

} // namespace

// The declaration lets Obstacle be a QTest column type and be read back with QFETCH.
Q_DECLARE_METATYPE(Obstacle)

class ProjectFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every test function gets a new temporary directory. The mounts are made on its subfolder, so
    // they stay inside the scratch tree.
    void init() {
        scratch_.emplace();
        QVERIFY(scratch_->isValid());
        folder_ = QDir(scratch_->path()).filePath(u"folder"_s);
        QVERIFY(QDir().mkpath(folder_));
    }

    // Mounts are undone in reverse order, last first, and before scratch_ is reset, so that
    // QTemporaryDir can remove the tree once nothing is mounted on it.
    void cleanup() {
        for (auto at = mounts_.crbegin(); at != mounts_.crend(); ++at) {
            Unmount(*at);
        }
        mounts_.clear();
        scratch_.reset();
    }

    // Comparing the whole folder with exactly one entry, holding WriteProject's bytes, shows that
    // the save leaves no other file behind. The name with a space and Chinese characters exercises
    // such paths.
    void savedFileOpensAsThePlan() {
        const QString path = QDir(folder_).filePath(u"华东 物流园.sorvanta"_s);
        QString error;
        QVERIFY2(project::SaveProjectFile(path, ThreeGroupSite(), &error), qPrintable(error));
        QCOMPARE(Contents(folder_),
                 (QMap<QString, QByteArray>{
                     {u"华东 物流园.sorvanta"_s, project::WriteProject(ThreeGroupSite())}}));
        const project::ProjectReadResult read = project::OpenProjectFile(path);
        QVERIFY2(read.plan, qPrintable(read.message));
        QVERIFY(*read.plan == ThreeGroupSite());
    }

    // The second save drops a group and changes the customer. A folder that still lists only
    // site.sorvanta shows the replacement leaves nothing beside it. A null error pointer is
    // accepted.
    void saveReplacesTheOldFile() {
        const QString path = QDir(folder_).filePath(u"site.sorvanta"_s);
        QVERIFY(project::SaveProjectFile(path, ThreeGroupSite(), nullptr));
        model::SitePlan changed = ThreeGroupSite();
        changed.groups.pop_back();
        changed.fields.customer = "新客户";
        QVERIFY(project::SaveProjectFile(path, changed, nullptr));
        QCOMPARE(Contents(folder_).keys(), QStringList{u"site.sorvanta"_s});
        const project::ProjectReadResult read = project::OpenProjectFile(path);
        QVERIFY2(read.plan, qPrintable(read.message));
        QVERIFY(*read.plan == changed);
    }

    void failedSaveKeepsTheOldFile_data() {
        // How the message begins: the cause in the user's words, never the system's.
        QTest::addColumn<Obstacle>("obstacle");
        QTest::addColumn<QString>("reason");
        // When the reason holds %1, the test fills it with the native path of the plain file that
        // blocks the folder.
        QTest::addRow("folder that cannot be made")
            << Obstacle::PathBelowPlainFile << u"路径中的“%1”是文件，不是文件夹。"_s;
        QTest::addRow("read-only folder")
            << Obstacle::ReadOnlyFolder << u"没有在此文件夹中写入的权限。"_s;
        QTest::addRow("full disk") << Obstacle::FullDisk << u"磁盘空间不足。"_s;
        QTest::addRow("read-only file") << Obstacle::ReadOnlyFile << u"文件是只读的。"_s;
    }

    // Each case writes the old file and then builds its obstacle. The snapshot is taken after the
    // setup, so the final compare shows the failed save changed no file and left none behind.
    void failedSaveKeepsTheOldFile() {
        QFETCH(Obstacle, obstacle);
        QFETCH(QString, reason);
        const QDir folder(folder_);
        const QString old = folder.filePath(u"site.sorvanta"_s);
        QString target = old;
        model::SitePlan plan = ThreeGroupSite();
        plan.fields.customer = "新客户";
        switch (obstacle) {
        case Obstacle::PathBelowPlainFile:
            QVERIFY(Write(old, project::WriteProject(ThreeGroupSite())));
            // The target sits below old, which is a plain file, so no folder can be made for it.
            target = QDir(old).filePath(u"site.sorvanta"_s);
            break;
        case Obstacle::ReadOnlyFolder:
            if (!MountTmpfs(folder_, "size=1m")) {
                QSKIP("mounting a tmpfs needs the superuser");
            }
            mounts_.append(folder_);
            QVERIFY(Write(old, project::WriteProject(ThreeGroupSite())));
            // The folder is remounted read-only after the old file is written. The save then aims
            // at a new name, so the failure comes from the folder and not from the file.
            QVERIFY(RemountReadOnly(folder_));
            target = folder.filePath(u"new.sorvanta"_s);
            break;
        case Obstacle::FullDisk:
            if (!MountTmpfs(folder_, "size=64k")) {
                QSKIP("mounting a small tmpfs needs the superuser");
            }
            mounts_.append(folder_);
            QVERIFY(Write(old, project::WriteProject(ThreeGroupSite())));
            // The 64 KiB tmpfs already holds the old file, and a plan with the most groups allowed
            // is expected to need more room than is left.
            plan = ManyGroups(int(project::kMostGroups));
            break;
        case Obstacle::ReadOnlyFile:
            QVERIFY(Write(old, project::WriteProject(ThreeGroupSite())));
            // Only a user other than the superuser is held back by permission bits. For the
            // superuser, the file is bind-mounted read-only and recorded for cleanup.
            if (::geteuid() != 0) {
                QVERIFY(QFile::setPermissions(old, QFile::ReadOwner | QFile::ReadGroup));
            } else if (BindReadOnly(old)) {
                mounts_.append(old);
            } else {
                QSKIP("the superuser writes any file unless it is on a read-only mount, which "
                      "this test may not make here");
            }
            break;
        }
        const QMap<QString, QByteArray> before = Contents(folder_);

        QString error;
        QVERIFY(!project::SaveProjectFile(target, plan, &error));
        if (reason.contains(u"%1"_s)) {
            reason = reason.arg(QDir::toNativeSeparators(old));
        }
        // Only the start is compared, because the message may go on after the cause.
        QVERIFY2(error.startsWith(reason), qPrintable(error));
        QCOMPARE(Contents(folder_), before);
    }

    void pathWithoutProjectGivesItsMessage_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addRow("missing") << u"missing.sorvanta"_s << u"文件不存在"_s;
        QTest::addRow("folder") << u"folder.sorvanta"_s << u"这是文件夹，不是方案文件"_s;
        QTest::addRow("pipe") << u"pipe.sorvanta"_s << u"这不是普通文件，不是方案文件"_s;
        QTest::addRow("over 16 MiB")
            << u"big.sorvanta"_s << u"文件大于16 MiB，不是Sorvanta方案文件"_s;
        QTest::addRow("not a project") << u"list.sorvanta"_s << u"这不是Sorvanta方案文件"_s;
        QTest::addRow("unreadable") << u"secret.sorvanta"_s << u"没有读取此文件的权限"_s;
        QTest::addRow("link to itself")
            << u"loop.sorvanta"_s << u"此文件是循环的链接，找不到真正的文件。请打开原文件。"_s;
        QTest::addRow("empty") << u"empty.sorvanta"_s << u"文件是空的"_s;
        QTest::addRow("saved as UTF-16") << u"utf16.sorvanta"_s << u"文件不是UTF-8编码的方案文件"_s;
    }

    // Each name gets its own setup. "missing" and "loop" never get a real file, and a link to
    // itself cannot be followed.
    void pathWithoutProjectGivesItsMessage() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        const QString path = QDir(folder_).filePath(name);
        if (name == u"folder.sorvanta"_s) {
            QVERIFY(QDir().mkdir(path));
        } else if (name == u"pipe.sorvanta"_s) {
            // Opened, a pipe would wait for a writer that never comes.
            QCOMPARE(::mkfifo(Native(path).constData(), 0600), 0);
        } else if (name == u"big.sorvanta"_s) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The file is resized to one byte over kMostFileBytes, which is the smallest size the
            // limit must reject.
            QVERIFY(file.resize(project::kMostFileBytes + 1));
        } else if (name == u"list.sorvanta"_s) {
            QVERIFY(Write(path, "[]"));
        } else if (name == u"loop.sorvanta"_s) {
            QVERIFY(QFile::link(path, path));
        } else if (name == u"empty.sorvanta"_s) {
            QVERIFY(Write(path, QByteArray()));
        } else if (name == u"utf16.sorvanta"_s) {
            const QString text = QString::fromUtf8(project::WriteProject(ThreeGroupSite()));
            // The bytes are the FF FE byte-order mark followed by the text's UTF-16 code units as
            // the QString stores them.
            QVERIFY(Write(path, "\xFF\xFE" + QByteArray(reinterpret_cast<const char*>(text.utf16()),
                                                        text.size() * 2)));
        } else if (name == u"secret.sorvanta"_s) {
            if (::geteuid() == 0) {
                QSKIP("the superuser reads any file");
            }
            QVERIFY(Write(path, project::WriteProject(ThreeGroupSite())));
            // Leaving only the owner's write permission removes every read permission, so opening
            // the file for reading is refused.
            QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
        }
        const project::ProjectReadResult read = project::OpenProjectFile(path);
        // Unlike a failed save, the message here must match in full.
        QVERIFY(!read.plan);
        QCOMPARE(read.message, message);
    }

private:
    std::optional<QTemporaryDir> scratch_;
    QString folder_;
    // mounts_ holds the mount points in the order they were mounted, and cleanup walks it
    // backwards.
    QStringList mounts_;
};

QTEST_GUILESS_MAIN(ProjectFileTest)
#include "project_file_test.moc"
