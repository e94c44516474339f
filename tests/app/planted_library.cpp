// A library that someone other than the installer could put where the program might look for
// a library (the current folder, a folder beside a copy of the program). Loading it runs its
// constructor, which leaves a file behind: the tests assert that the file never appears.
#include <cstdio>
#include <cstdlib>

namespace {

__attribute__((constructor)) void LeaveMark() {
    const char* marker = std::getenv("SORVANTA_PLANTED_MARKER");
    if (marker == nullptr) {
        return;
    }
    if (std::FILE* file = std::fopen(marker, "w")) {
        std::fputs("loaded\n", file);
        std::fclose(file);
    }
}

} // namespace
