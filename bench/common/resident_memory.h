#pragma once

// The process's resident memory, as the benchmarks report it. Linux only: it reads
// /proc/self/statm.
#include <cstdio>
#include <unistd.h>

namespace sorvanta::bench {

inline double ResidentBytes() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}

} // namespace sorvanta::bench
