#pragma once

// The benchmarks' smoke run: CI runs every benchmark once for a few frames, untimed, so that one that no
// longer runs fails the build. The variable VANDREL_BENCHMARK_SMOKE (any value but "0") asks for it; the
// benchmarks then shorten their runs through these helpers.

#include <cstdlib>
#include <cstring>

namespace Tovak::Benchmarks {

inline bool Smoke() {
    static const bool smoke = [] {
        const char* value = std::getenv("VANDREL_BENCHMARK_SMOKE");
        return value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0;
    }();
    return smoke;
}

// The count a benchmark runs to, or the few of the smoke run.
inline int Runs(int count, int smoke = 3) {
    return Smoke() && smoke < count ? smoke : count;
}

// A benchmark's minimum time in seconds, or the least there is in the smoke run (one iteration).
inline double MinTime(double seconds) {
    return Smoke() ? 1e-9 : seconds;
}

}  // namespace Tovak::Benchmarks
