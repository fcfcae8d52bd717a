#pragma once

// The calling thread's CPU time as a chrono clock: what the benchmarks time frames with, so that a frame's
// figure is the time its thread ran (the kernel's count), not the wall time around it, which on a shared,
// loaded machine also holds the time the thread waited for a core.

#include <time.h>

#include <chrono>

namespace Tovak::Benchmarks {

struct ThreadCpuClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<ThreadCpuClock>;
    static constexpr bool is_steady = true;

    static time_point now() noexcept {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return time_point(duration(static_cast<rep>(now.tv_sec) * 1'000'000'000 + now.tv_nsec));
    }
};

}  // namespace Tovak::Benchmarks
