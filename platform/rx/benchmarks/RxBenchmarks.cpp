/*
 * Times how a subject fans out its values and what a frame costs with 10,000 live timers or
 * streams. Most cases subscribe before the measured loop, so only emissions or driver steps are
 * timed; the start-and-dispose case subscribes inside it. Callbacks add to a local total, and the
 * item counts turn the time into a rate per callback or timer.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/core/TestDriver.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace Tovak::Rx {
namespace {

using Core::TestDriver;
using Core::TimeSpan;

// Each emission runs 100 callbacks: the value 3 adds 300 to the sum.
void OnNextTo100Subscribers(benchmark::State& state) {
    Subject<int> subject;
    std::int64_t sum = 0;
    CompositeDisposable subscriptions;
    for (int i = 0; i < 100; ++i) {
        subject.Subscribe([&sum](int x) { sum += x; }).AddTo(subscriptions);
    }
    int value = 0;
    for (auto _ : state) {
        subject.OnNext(++value);
    }
    // Makes the sum count as used, so the compiler can't drop the additions.
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(OnNextTo100Subscribers);

// The same through a Where and a Select on each subscription.
void OnNextTo100SubscribersThroughOperators(benchmark::State& state) {
    Subject<int> subject;
    std::int64_t sum = 0;
    CompositeDisposable subscriptions;
    for (int i = 0; i < 100; ++i) {
        // Values start at 1, so the filter passes them: 3 becomes 6 for each subscriber and adds
        // 600 to the sum.
        subject.Where([](int x) { return x >= 0; })
            .Select([](int x) { return x * 2; })
            .Subscribe([&sum](int x) { sum += x; })
            .AddTo(subscriptions);
    }
    int value = 0;
    for (auto _ : state) {
        subject.OnNext(++value);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(OnNextTo100SubscribersThroughOperators);

// A frame with 10,000 live timers of which none is due.
void FrameWith10000WaitingTimers(benchmark::State& state) {
    // Declared before the timers, so it is destroyed after them.
    TestDriver driver;
    CompositeDisposable timers;
    for (int i = 0; i < 10'000; ++i) {
        // The due times lie about ten years ahead, out of reach of the steps below, and i makes
        // each one different.
        Observable<>::Timer(TimeSpan::FromDays(3650) + TimeSpan(i)).Subscribe().AddTo(timers);
    }
    for (auto _ : state) {
        driver.Step();
    }
}
BENCHMARK(FrameWith10000WaitingTimers);

// A frame in which 10,000 interval timers all tick (each has a period of one frame).
void FrameWith10000TickingTimers(benchmark::State& state) {
    TestDriver driver;
    CompositeDisposable timers;
    std::int64_t ticks = 0;
    for (int i = 0; i < 10'000; ++i) {
        Observable<>::Interval(TestDriver::DefaultFrame)
            .Subscribe([&ticks](std::int64_t) { ++ticks; })
            .AddTo(timers);
    }
    for (auto _ : state) {
        driver.Step();
    }
    benchmark::DoNotOptimize(ticks);
    state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK(FrameWith10000TickingTimers);

// A frame with 10,000 per-frame streams.
void FrameWith10000EveryUpdateStreams(benchmark::State& state) {
    TestDriver driver;
    CompositeDisposable streams;
    std::int64_t frames = 0;
    for (int i = 0; i < 10'000; ++i) {
        Observable<>::EveryUpdate().Subscribe([&frames](std::int64_t) { ++frames; }).AddTo(streams);
    }
    for (auto _ : state) {
        driver.Step();
    }
    benchmark::DoNotOptimize(frames);
    state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK(FrameWith10000EveryUpdateStreams);

// Starting and disposing 10,000 timers, as a screen does that opens and closes.
void StartAndDispose10000Timers(benchmark::State& state) {
    TestDriver driver;
    for (auto _ : state) {
        CompositeDisposable timers;
        for (int i = 0; i < 10'000; ++i) {
            Observable<>::Timer(TimeSpan::FromSeconds(10)).Subscribe().AddTo(timers);
        }
        timers.Dispose();
        // The step after disposal is timed too, so any work the loop still does for disposed
        // timers is part of the result.
        driver.Step();
    }
    state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK(StartAndDispose10000Timers);

}  // namespace
}  // namespace Tovak::Rx
