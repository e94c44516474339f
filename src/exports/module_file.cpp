#include "exports/module_file.h"

#include <QFile>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#if defined(__ELF__)
#include <cstdint>
#include <cstring>
#include <elf.h>
#include <link.h>
#include <vector>
#endif

using namespace Qt::StringLiterals;

namespace sorvanta::exports {
namespace {

using State = ModuleFileCheck::State;

ModuleFileCheck Damaged(const QString& why) {
    return {State::Damaged, why};
}

#if defined(Q_OS_UNIX)

// Closes the descriptor whichever way the check ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }

private:
    int fd_;
};

// Reads exactly `size` bytes at `offset`, or says it could not.
bool ReadAt(int fd, void* into, std::size_t size, off_t offset) {
    auto* bytes = static_cast<unsigned char*>(into);
    while (size > 0) {
        const ssize_t got = ::pread(fd, bytes, size, offset);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        bytes += got;
        size -= static_cast<std::size_t>(got);
        offset += got;
    }
    return true;
}

// Whether `count` entries of `entry` bytes from `offset` lie within `fileSize`, without the
// product or the sum wrapping.
bool Within(std::uint64_t offset, std::uint64_t count, std::uint64_t entry,
            std::uint64_t fileSize) {
    if (offset > fileSize) {
        return false;
    }
    const std::uint64_t room = fileSize - offset;
    return entry == 0 || count <= room / entry;
}

#endif

#if defined(__ELF__)

using FileHeader = ElfW(Ehdr);
using Segment = ElfW(Phdr);
using Section = ElfW(Shdr);

const auto kTruncated = u"文件不完整"_s;
const auto kNotALibrary = u"不是本机的程序库"_s;

// The ELF header and tables of a library like the program itself: the same class and byte
// order, a shared object, and every table and segment the headers name inside the file.
ModuleFileCheck CheckElf(int fd, std::uint64_t fileSize) {
    // An empty file is a cut one; a file that does not start as a library is none, however
    // short; one that does but ends within its header is cut.
    if (fileSize == 0) {
        return Damaged(kTruncated);
    }
    FileHeader header{};
    const std::size_t start = fileSize < sizeof header ? fileSize : sizeof header;
    if (!ReadAt(fd, &header, start, 0)) {
        return Damaged(u"无法读取"_s);
    }
    if (std::memcmp(header.e_ident, ELFMAG, start < SELFMAG ? start : SELFMAG) != 0) {
        return Damaged(kNotALibrary);
    }
    if (start < sizeof header) {
        return Damaged(kTruncated);
    }
    constexpr unsigned char kClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
    constexpr unsigned char kData =
        __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;
    if (header.e_ident[EI_CLASS] != kClass || header.e_ident[EI_DATA] != kData ||
        header.e_ident[EI_VERSION] != EV_CURRENT || header.e_type != ET_DYN ||
        header.e_phentsize != sizeof(Segment) || header.e_phnum == 0) {
        return Damaged(kNotALibrary);
    }
    if (!Within(header.e_phoff, header.e_phnum, header.e_phentsize, fileSize)) {
        return Damaged(kTruncated);
    }
    std::vector<Segment> segments(header.e_phnum);
    if (!ReadAt(fd, segments.data(), segments.size() * sizeof(Segment),
                static_cast<off_t>(header.e_phoff))) {
        return Damaged(u"无法读取"_s);
    }
    bool loads = false;
    for (const Segment& segment : segments) {
        loads = loads || segment.p_type == PT_LOAD;
        if (!Within(segment.p_offset, 1, segment.p_filesz, fileSize)) {
            return Damaged(kTruncated);
        }
    }
    if (!loads) {
        return Damaged(kNotALibrary);
    }
    // The section table lies at the end of the file the linker writes, so a file cut anywhere
    // loses it. With more sections than the header's field holds, the field is 0 and the
    // table's first entry counts them; that entry at least must be there.
    if (header.e_shoff != 0) {
        if (header.e_shentsize != sizeof(Section)) {
            return Damaged(kNotALibrary);
        }
        const std::uint64_t sections = header.e_shnum == 0 ? 1 : header.e_shnum;
        if (!Within(header.e_shoff, sections, header.e_shentsize, fileSize)) {
            return Damaged(kTruncated);
        }
    }
    return {State::Usable, {}};
}

#endif

} // namespace

ModuleFileCheck CheckModuleFile(const QString& path) {
#if defined(Q_OS_UNIX)
    const QByteArray name = QFile::encodeName(path);
    struct stat before {};
    if (::stat(name.constData(), &before) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return {State::Missing, {}};
        }
        return Damaged(u"无法读取"_s);
    }
    // Decided before the file is opened: opening a FIFO waits for a writer.
    if (!S_ISREG(before.st_mode)) {
        return Damaged(u"不是普通文件"_s);
    }
    // Without waiting, should a FIFO have taken the file's place since.
    const Descriptor file(::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat opened {};
    if (file.get() < 0 || ::fstat(file.get(), &opened) != 0) {
        return Damaged(u"无法读取"_s);
    }
    if (!S_ISREG(opened.st_mode) || opened.st_dev != before.st_dev ||
        opened.st_ino != before.st_ino) {
        return Damaged(u"不是普通文件"_s);
    }
#if defined(__ELF__)
    return CheckElf(file.get(), static_cast<std::uint64_t>(opened.st_size));
#else
    return {State::Usable, {}};
#endif
#else
    // Elsewhere the system's loader reads the library's headers itself.
    return {QFile::exists(path) ? State::Usable : State::Missing, {}};
#endif
}

} // namespace sorvanta::exports
