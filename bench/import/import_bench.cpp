// The memory the import of groups takes, against the size of the file it reads: the peak
// while reading and what stays after the file is refused, for files near the size limit.
//
//   bench_import
//
// Linux only (it reads /proc/self/statm and getrusage).
#include "common/resident_memory.h"
#include "exports/group_import.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

namespace {

using namespace sorvanta;

double ResidentMiB() {
    return bench::ResidentBytes() / 1024 / 1024;
}

double PeakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

void Measure(const char* what, const QByteArray& file) {
    const double before = ResidentMiB();
    const exports::ImportResult read = exports::ImportGroupsCsv(file);
    std::printf("%-44s %6.1f MiB file  peak %7.1f MiB  after %7.1f MiB (+%.1f)  %s\n", what,
                double(file.size()) / 1024 / 1024, PeakMiB(), ResidentMiB(), ResidentMiB() - before,
                read.error.isEmpty() ? "read" : qPrintable(read.error.left(24)));
}

} // namespace

int main() {
    std::printf("at start: %.1f MiB resident\n", ResidentMiB());
    // Four million one-letter lines: no table at all.
    QByteArray letters;
    letters.reserve(8 * 1000 * 1000);
    for (int i = 0; i < 4 * 1000 * 1000; ++i) {
        letters += "a\n";
    }
    Measure("4,000,000 one-letter lines", letters);

    // The groups' limit, then one row over it.
    QByteArray groups =
        "名称,数量,压缩格式,分辨率,视频质量,场景活动,帧数,每天录像(小时),存储天数\r\n";
    for (qsizetype i = 0; i <= exports::kMostImportGroups; ++i) {
        groups += "大厅,8,H.265,1080p (1920x1080),中,中,12,24,30\r\n";
    }
    Measure("10,001 groups", groups);
    return 0;
}
