// Throughput of the main-thread queue: other threads post small closures while the main thread
// drains, as network callbacks do.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Liveness.h"
#include "platform/core/MainThreadQueue.h"

namespace Tovak::Core {
namespace {

enum class Route { Queue, OwnerBound, PostToMainThread };

// Each iteration: `posters` threads post `items` closures between them while this thread drains
// (through frames, for PostToMainThread) until every closure has run.
void PostAndDrain(benchmark::State& state, Route route) {
    const auto items = static_cast<std::int64_t>(state.range(0));
    const auto posters = static_cast<int>(state.range(1));
    ManualClock clock;
    FrameLoop loop(clock);
    MainThreadQueue& queue = loop.Queue();
    Liveness owner;
    const LivenessToken token = owner.Token();
    std::int64_t ran = 0;

    for (auto _ : state) {
        ran = 0;
        std::vector<std::thread> threads;
        for (int p = 0; p < posters; ++p) {
            threads.emplace_back([&, p] {
                for (std::int64_t i = p; i < items; i += posters) {
                    switch (route) {
                        case Route::Queue:
                            queue.Post([&ran] { ++ran; });
                            break;
                        case Route::OwnerBound:
                            queue.Post(token, [&ran] { ++ran; });
                            break;
                        case Route::PostToMainThread:
                            Tovak::Core::PostToMainThread([&ran] { ++ran; });
                            break;
                    }
                }
            });
        }
        while (ran < items) {
            if (route == Route::PostToMainThread) {
                loop.RunFrame();
            } else {
                queue.Drain();
            }
        }
        for (auto& thread : threads) {
            thread.join();
        }
    }
    state.SetItemsProcessed(state.iterations() * items);
}

void Args(benchmark::internal::Benchmark* b) {
    for (int posters : {1, 4}) {
        b->Args({100'000, posters});
    }
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK_CAPTURE(PostAndDrain, Queue, Route::Queue)->Apply(Args);
BENCHMARK_CAPTURE(PostAndDrain, OwnerBound, Route::OwnerBound)->Apply(Args);
BENCHMARK_CAPTURE(PostAndDrain, PostToMainThread, Route::PostToMainThread)->Apply(Args);

// The cost on one thread, without contention: post a batch, then drain it.
void PostThenDrainOneThread(benchmark::State& state) {
    const auto items = static_cast<std::int64_t>(state.range(0));
    MainThreadQueue queue;
    std::int64_t ran = 0;
    for (auto _ : state) {
        for (std::int64_t i = 0; i < items; ++i) {
            queue.Post([&ran] { ++ran; });
        }
        queue.Drain();
    }
    benchmark::DoNotOptimize(ran);
    state.SetItemsProcessed(state.iterations() * items);
}

BENCHMARK(PostThenDrainOneThread)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tovak::Core
