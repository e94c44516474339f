// The one writer of every file the program writes: a file is replaced whole or not at all.
// A write that fails, at whatever byte, leaves the old file byte for byte, nothing beside it,
// and a message in the user's words; a full disk says so.
#include "project/file_writer.h"
#include "scratch_files.h"
#include "scratch_mounts.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <optional>
#ifdef __linux__
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#endif

using namespace sorvanta;
using namespace sorvanta::testing;
using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kKiB = 1024;
constexpr qsizetype kOldBytes = 10 * 1000; // a project of a few groups

QByteArray Output(qsizetype size) {
    QByteArray bytes(size, 'n');
    for (qsizetype i = 0; i < size; i += 64) {
        bytes[i] = '\n';
    }
    return bytes;
}

std::optional<qint64> FreeBytes(const QString& folder) {
#ifdef __linux__
    struct statvfs info {};
    if (::statvfs(Native(folder).constData(), &info) != 0) {
        return std::nullopt;
    }
    return qint64(info.f_bavail) * qint64(info.f_frsize);
#else
    Q_UNUSED(folder);
    return std::nullopt;
#endif
}

// The system's own target, with a disk that holds only `room` more bytes: the write that
// meets the limit is short, the next one fails as a full disk does. Or a sync that fails.
class CrampedTarget final : public project::SaveTarget {
public:
    CrampedTarget(const QString& path, qint64 room, bool syncFails)
        : inner_(project::MakeSystemSaveTarget(path)), room_(room), syncFails_(syncFails) {}

    bool Open() override { return inner_->Open(); }

    qint64 Write(const char* data, qint64 size) override {
        if (room_ == 0 && size > 0) {
            error_ = ENOSPC;
            return -1;
        }
        const qint64 written = inner_->Write(data, std::min(size, room_));
        room_ -= std::max<qint64>(written, 0);
        return written;
    }

    bool Sync() override {
        if (syncFails_) {
            error_ = EIO;
            return false;
        }
        return inner_->Sync();
    }

    bool Commit() override { return inner_->Commit(); }
    void Cancel() override { inner_->Cancel(); }
    int SystemError() const override { return error_ != 0 ? error_ : inner_->SystemError(); }

private:
    std::unique_ptr<project::SaveTarget> inner_;
    qint64 room_;
    bool syncFails_;
    int error_ = 0;
};

} // namespace

class FileWriterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        scratch_.emplace();
        QVERIFY(scratch_->isValid());
        folder_ = QDir(scratch_->path()).filePath(u"folder"_s);
        QVERIFY(QDir().mkpath(folder_));
    }

    void cleanup() {
        if (mounted_) {
            Unmount(folder_);
            mounted_ = false;
        }
        scratch_.reset();
    }

    void replacesTheFileAndLeavesNothingElse() {
        const QString path = QDir(folder_).filePath(u"方案.csv"_s);
        QVERIFY(Write(path, Output(kOldBytes)));
        QString error;
        QVERIFY2(project::WriteFileWhole(path, "a,b\r\n", &error), qPrintable(error));
        QCOMPARE(Contents(folder_), (QMap<QString, QByteArray>{{u"方案.csv"_s, "a,b\r\n"}}));
    }

    // Outputs on both sides of Qt's 16 KiB write buffer, against a disk with no room, one
    // page and five pages.
    void fullDisk_data() {
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<qsizetype>("room");
        for (const qsizetype size : {qsizetype(0), kKiB, 15 * kKiB, 17 * kKiB, 200 * kKiB}) {
            for (const qsizetype room : {qsizetype(0), 4 * kKiB, 20 * kKiB}) {
                QTest::addRow("%lld B into %lld B", qlonglong(size), qlonglong(room))
                    << size << room;
            }
        }
    }

    // Runs everywhere: the disk's limit is the target's.
    void fullDisk() {
        QFETCH(qsizetype, size);
        QFETCH(qsizetype, room);
        const QString path = QDir(folder_).filePath(u"site.sorvanta"_s);
        QVERIFY(Write(path, Output(kOldBytes)));
        CheckWrite(path, size, size <= room, [room](const QString& target) {
            return std::make_unique<CrampedTarget>(target, room, false);
        });
    }

    // The same rows on a real file system that is full but for `room` bytes.
    void fullDiskOnTmpfs_data() { fullDisk_data(); }

    void fullDiskOnTmpfs() {
        QFETCH(qsizetype, size);
        QFETCH(qsizetype, room);
        if (!MountTmpfs(folder_, "size=512k")) {
            QSKIP("mounting a tmpfs needs Linux and the superuser");
        }
        mounted_ = true;
        const QString path = QDir(folder_).filePath(u"site.sorvanta"_s);
        QVERIFY(Write(path, Output(kOldBytes)));
        const std::optional<qint64> free = FreeBytes(folder_);
        QVERIFY(free && *free > room);
        QVERIFY(Write(QDir(folder_).filePath(u"filler"_s), QByteArray(*free - room, 'f')));
        QCOMPARE(FreeBytes(folder_), std::optional<qint64>(room));
        // tmpfs gives whole pages of 4 KiB.
        const qsizetype pages = (size + 4 * kKiB - 1) / (4 * kKiB);
        CheckWrite(path, size, pages * 4 * kKiB <= room, project::MakeSystemSaveTarget);
    }

    void failedSyncKeepsTheOldFile() {
        const QString path = QDir(folder_).filePath(u"site.sorvanta"_s);
        QVERIFY(Write(path, Output(kOldBytes)));
        const QMap<QString, QByteArray> before = Contents(folder_);
        QString error;
        QVERIFY(!project::WriteFileWhole(path, Output(kKiB), &error, [](const QString& target) {
            return std::make_unique<CrampedTarget>(target, 1 << 30, true);
        }));
        QCOMPARE(error, u"写入失败。请重试，或保存到其他位置。"_s);
        QCOMPARE(Contents(folder_), before);
    }

    void failedWriteSaysWhyInChinese_data() {
        QTest::addColumn<QString>("name"); // under the folder; "blocker" is a plain file there
        QTest::addColumn<QString>("reason");
        QTest::addRow("folder is a file")
            << u"blocker/plan.csv"_s << u"路径中的“%1”是文件，不是文件夹。请另选保存位置。"_s;
        QTest::addRow("folder below a file")
            << u"blocker/a/plan.csv"_s << u"路径中的“%1”是文件，不是文件夹。请另选保存位置。"_s;
        QTest::addRow("folder missing")
            << u"missing/plan.csv"_s << u"所在的文件夹不存在。请另选保存位置。"_s;
        QTest::addRow("a folder of that name")
            << u"taken"_s << u"已有同名的文件夹。请换一个文件名。"_s;
        // Names of up to 255 bytes.
        const QString tooLong = u"文件名过长，此处的文件系统不接受。请改用较短的文件名。"_s;
        QTest::addRow("a name of 300 characters") << u"a"_s.repeated(296) + u".csv"_s << tooLong;
        QTest::addRow("a name of 86 Chinese characters, 262 bytes")
            << u"方"_s.repeated(86) + u".csv"_s << tooLong;
    }

    void failedWriteSaysWhyInChinese() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        const QDir folder(folder_);
        QVERIFY(Write(folder.filePath(u"blocker"_s), QByteArray()));
        QVERIFY(folder.mkdir(u"taken"_s));

        QString error;
        QVERIFY(!project::WriteFileWhole(folder.filePath(name), "a,b\r\n", &error));
        QCOMPARE(error, reason.contains(u"%1"_s)
                            ? reason.arg(QDir::toNativeSeparators(folder.filePath(u"blocker"_s)))
                            : reason);
        QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{u"blocker"_s, u"taken"_s}));
        QVERIFY(QDir(folder.filePath(u"taken"_s))
                    .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }

#ifdef __linux__
    // A short name in a folder so deep that the whole path is longer than the system takes
    // (4,096 bytes).
    void tooLongPathSaysSo() {
        QString deep = folder_;
        while (deep.size() < 3950) {
            deep =
                QDir(deep).filePath(u"d"_s.repeated(std::min<qsizetype>(200, 4000 - deep.size())));
            QVERIFY2(QDir().mkdir(deep), qPrintable(deep));
        }
        const QString path = QDir(deep).filePath(u"p"_s.repeated(150) + u".csv"_s);
        QString error;
        QVERIFY(!project::WriteFileWhole(path, "a,b\r\n", &error));
        QCOMPARE(
            error,
            u"路径过长，此处的文件系统不接受。请保存到层级较浅的文件夹，或改用较短的文件名。"_s);
        QVERIFY(QDir(deep).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }

    // Something at the path that is not a plain file is left as it was, with its own reason;
    // a reader of the pipe would otherwise get nothing, a device would become a file.
    void onlyPlainFilesAreWritten_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::addRow("a pipe") << u"fifo"_s
                                << u"这是管道（FIFO），不是普通文件，不能写入。请另选文件名。"_s;
        QTest::addRow("a link to a pipe")
            << u"link"_s << u"这是管道（FIFO），不是普通文件，不能写入。请另选文件名。"_s;
        QTest::addRow("a socket") << u"socket"_s
                                  << u"这是套接字，不是普通文件，不能写入。请另选文件名。"_s;
        QTest::addRow("a device") << u"device"_s
                                  << u"这是设备，不是普通文件，不能写入。请另选文件名。"_s;
        QTest::addRow("no name") << QString() << u"没有给出文件名。请给出要保存的文件名。"_s;
    }

    void onlyPlainFilesAreWritten() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QDir folder(folder_);
        const QString path = kind.isEmpty() ? QString() : folder.filePath(u"out.csv"_s);
        const QByteArray native = Native(path);
        if (kind == u"fifo"_s) {
            QVERIFY(::mkfifo(native.constData(), 0600) == 0);
        } else if (kind == u"link"_s) {
            QVERIFY(::mkfifo(Native(folder.filePath(u"pipe"_s)).constData(), 0600) == 0);
            QVERIFY(QFile::link(folder.filePath(u"pipe"_s), path));
        } else if (kind == u"socket"_s) {
            const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
            QVERIFY(socket >= 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            QVERIFY(std::size_t(native.size()) < sizeof address.sun_path);
            std::memcpy(address.sun_path, native.constData(), std::size_t(native.size()));
            const bool bound =
                ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
            ::close(socket);
            QVERIFY(bound);
        } else if (kind == u"device"_s) {
            // The null device's numbers, made in the scratch folder, never the system's own.
            if (::mknod(native.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0) {
                QSKIP("making a device node needs the superuser");
            }
        }
        struct stat before {};
        const bool existed = !path.isEmpty() && ::lstat(native.constData(), &before) == 0;
        const QStringList entries =
            folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);

        QString error;
        QVERIFY(!project::WriteFileWhole(path, "a,b\r\n", &error));
        QCOMPARE(error, reason);
        QCOMPARE(
            folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            entries);
        if (existed) {
            struct stat after {};
            QVERIFY(::lstat(native.constData(), &after) == 0);
            QCOMPARE(after.st_mode, before.st_mode);
            QCOMPARE(after.st_ino, before.st_ino);
        }
    }
#endif

private:
    // Writes `size` bytes over the old file: on success they are the file's; otherwise the
    // folder is as it was and the message names the full disk.
    void CheckWrite(const QString& path, qsizetype size, bool fits,
                    const project::SaveTargetMaker& makeTarget) {
        const QMap<QString, QByteArray> before = Contents(folder_);
        const QByteArray output = Output(size);
        QString error;
        const bool written = project::WriteFileWhole(path, output, &error, makeTarget);
        QCOMPARE(written, fits);
        if (written) {
            QMap<QString, QByteArray> after = before;
            after.insert(QFileInfo(path).fileName(), output);
            QCOMPARE(Contents(folder_), after);
            return;
        }
        QVERIFY2(error.startsWith(u"磁盘空间不足"_s), qPrintable(error));
        QCOMPARE(Contents(folder_), before);
    }

    std::optional<QTemporaryDir> scratch_;
    QString folder_;
    bool mounted_ = false;
};

QTEST_GUILESS_MAIN(FileWriterTest)
#include "file_writer_test.moc"
