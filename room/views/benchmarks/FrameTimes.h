#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace Tovak::Application {

// The frames' times in milliseconds as the run's counters: mean, median, 95th percentile and worst.
inline void ReportFrameTimes(benchmark::State& state, std::vector<double> frames) {
    if (frames.empty()) {
        return;
    }
    const double sum = std::accumulate(frames.begin(), frames.end(), 0.0);
    std::sort(frames.begin(), frames.end());
    const auto at = [&frames](double share) {
        return frames[static_cast<std::size_t>(share * static_cast<double>(frames.size() - 1) + 0.5)];
    };
    state.counters["mean_ms"] = sum / static_cast<double>(frames.size());
    state.counters["median_ms"] = at(0.5);
    state.counters["p95_ms"] = at(0.95);
    state.counters["worst_ms"] = frames.back();
}

}  // namespace Tovak::Application
