#pragma once

#include <cstdio>
#include <cstdlib>

namespace sorvanta::fuzz {

// A broken property is a finding: say which one and abort, so that libFuzzer keeps the
// input as a crash artifact.
inline void Check(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}

} // namespace sorvanta::fuzz
