#pragma once

// Mounts for tests of full and read-only disks: a small tmpfs, a read-only remount, a file
// bound read-only onto itself. They live in a mount namespace of the test's own, so that
// they go away with the test however it ends. Each needs the superuser (or CAP_SYS_ADMIN) and
// says false without it, for the test to skip with its reason.
#include <QFile>
#include <QString>
#ifdef __linux__
#include <sched.h>
#include <sys/mount.h>
#endif

namespace sorvanta::testing {

inline QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

#ifdef __linux__

inline bool OwnMountNamespace() {
    static const bool made = ::unshare(CLONE_NEWNS) == 0 &&
                             ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return made;
}

inline bool MountTmpfs(const QString& folder, const char* options) {
    return OwnMountNamespace() &&
           ::mount("tmpfs", Native(folder).constData(), "tmpfs", 0, options) == 0;
}

inline bool RemountReadOnly(const QString& folder) {
    return ::mount(nullptr, Native(folder).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) ==
           0;
}

// A read-only file the superuser cannot replace either: the file bound read-only onto itself.
inline bool BindReadOnly(const QString& file) {
    const QByteArray path = Native(file);
    return OwnMountNamespace() &&
           ::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) == 0 &&
           ::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) ==
               0;
}

inline void Unmount(const QString& path) {
    ::umount2(Native(path).constData(), MNT_DETACH);
}
#else
// Elsewhere there is no mount to make: the tests that need one skip with the reason.
inline bool MountTmpfs(const QString&, const char*) {
    return false;
}
inline bool RemountReadOnly(const QString&) {
    return false;
}
inline bool BindReadOnly(const QString&) {
    return false;
}
inline void Unmount(const QString&) {}
#endif

} // namespace sorvanta::testing
