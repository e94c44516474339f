// Loaded ahead of a test program (LD_PRELOAD) by tls_block_at_page_edge.cmake: takes
// SORVANTA_HEAP_SHIFT blocks of 16 bytes from the allocator and keeps them, so that every
// later block of that size the program asks for lands that many places further on. Built
// without the sanitizers' instrumentation; its calls to malloc reach the sanitizer's.
#include <cstdlib>

namespace {

constexpr long kMostBlocks = 4096;
void* kept[kMostBlocks];

struct HeapShift {
    HeapShift() {
        const char* text = std::getenv("SORVANTA_HEAP_SHIFT");
        const long count = text == nullptr ? 0 : std::strtol(text, nullptr, 10);
        for (long i = 0; i < count && i < kMostBlocks; ++i) {
            kept[i] = std::malloc(16);
        }
    }
};
const HeapShift shift;

} // namespace
