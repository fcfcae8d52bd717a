#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/engine/benchmarks/RawSdlFrame.h"
#include "platform/engine/benchmarks/ScreenFloors.h"
#include "platform/engine/testing/RenderTesting.h"

namespace Tovak::SlotClient::Benchmarks {

// The bare floor: SDL alone drawing as many copies over as many pixels on the slot screens' night.
struct BareFloor {
    BareFloor(double copies, double pixels) : frame(1080, 1920) { frame.AddSquares(copies, pixels); }
    void Draw() { frame.Draw({0x1B, 0x0B, 0x2E, 255}); }
    Engine::Benchmarks::RawSdlFrame frame;
};

// A slot screen's frames timed, each iteration on a screen made anew outside the time (make(draw) gives a
// unique_ptr to a screen with Frame(int) and Render(), what draws it: its renderer and target): the frames'
// counters, and with drawing (the benchmark's range 0) the ratios to the replay of its own frames and to its
// bare floor. A drawn screen is on show before its first spin, as the player sees it before tapping SPIN: its
// first painting is drawn before the timed frames and given apart ("first_ms", the iterations' mean); a
// screen with Opened() (one that opens over frames drawn before it) plays it after that painting, untimed.
template <class Make>
void MeasureFrameTimes(benchmark::State& state, int frames, Make make) {
    const bool draw = state.range(0) != 0;
    std::vector<double> all;
    std::vector<double> copies;
    std::vector<double> pixels;
    std::vector<double> firsts;
    Engine::Benchmarks::ScreenRecording recording(frames);
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = make(draw);
        if (draw) {
            firsts.push_back(Engine::Benchmarks::DrawFirstPainting(screen->Render().renderer.get()));
        }
        // A screen that opens before its first spin plays what follows its opening, untimed.
        if constexpr (requires { screen->Opened(); }) {
            screen->Opened();
        }
        state.ResumeTiming();
        const std::vector<double> played = Engine::Benchmarks::TimeFrames(
            frames, [&, frame = 0]() mutable { screen->Frame(frame++); },
            [&](int frame) {
                if (draw) {
                    auto& render = screen->Render();
                    recording.After(frame, *render.renderer, *render.target);
                    Engine::Benchmarks::CountLastFrame(*render.renderer, copies, pixels);
                }
            });
        all.insert(all.end(), played.begin(), played.end());
    }
    state.counters["frames"] = static_cast<double>(all.size());
    Engine::Benchmarks::ReportFrameTimes(state, all);
    if (draw) {
        state.counters["first_ms"] = Engine::Benchmarks::Mean(firsts);
        state.counters["copies"] = Engine::Benchmarks::Mean(copies);
        state.counters["pixels"] = Engine::Benchmarks::Mean(pixels);
        BareFloor bare(Engine::Benchmarks::Mean(copies), Engine::Benchmarks::Mean(pixels));
        recording.Report(state, all,
                         Engine::Benchmarks::TimeFrames(static_cast<int>(all.size()), [&] { bare.Draw(); }));
    }
}

}  // namespace Tovak::SlotClient::Benchmarks
