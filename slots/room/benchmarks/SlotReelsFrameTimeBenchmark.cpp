// Main-thread time per frame of the room machine's five reels, as the room draws them (the cabinet, the real
// reel views and their symbol pools, on the 1080 x 1920 frame): each cycle spins the reels up, lets them run
// and lands them one after the other along an overshooting curve, the clock moved 1/64 s a frame. Headless
// without drawing (draw 0) and with drawing to the off-screen surface (draw 1). The counters give the frames'
// mean, median, 95th percentile and worst in milliseconds; the drawn run gives its ratios to the replay of
// its own frames and to its bare floor (platform/engine/benchmarks/ScreenFloors.h).
//
// SlotReelsFrameTimeFloor, the bare floor, is SDL alone drawing, each frame, as many copies over as many
// pixels as the drawn reels' frames did on average (its "copies" and "pixels").
//
//   build/bench/slots/room/slots_room_benchmarks --benchmark_filter=SlotReelsFrameTime

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/benchmarks/Smoke.h"
#include "platform/engine/benchmarks/RawSdlFrame.h"
#include "platform/engine/benchmarks/ScreenFloors.h"
#include "platform/engine/render/DrawList.h"
#include "slots/room/benchmarks/SlotFrameTime.h"
#include "slots/room/tests/SlotReelsFixture.h"

namespace Tovak::SlotClient {
namespace {

using Testing::ReelFixture;

// One cycle: 20 frames of spin-up and run, then a landing every 6 frames, then the last landing's 0.6 s.
constexpr int CycleFrames = 100;
const int AllFrames = Tovak::Benchmarks::Runs(10 * CycleFrames, CycleFrames);

struct Machine {
    explicit Machine(bool draw) : fixture(9, {8}, 1080, 1920) {
        Testing::BuildLandedMachine(fixture);
        if (!draw) {
            fixture.render.renderer.reset();
        }
    }
    // The frame's work: the reels' operations that start in it, the frame loop's step and the late respawn.
    void Frame(int frame) {
        const int at = frame % CycleFrames;
        if (at == 0) {
            for (SlotReelView* reel : fixture.reels) {
                fixture.subscriptions.push_back(
                    reel->Spin(20, 0.2f, std::nullopt).Subscribe([](Rx::Unit) {}));
            }
        }
        if (at >= 20 && at < 50 && (at - 20) % 6 == 0) {
            SlotReelView& reel = *fixture.reels[static_cast<std::size_t>((at - 20) / 6)];
            fixture.subscriptions.push_back(
                reel.LandToTarget((frame / CycleFrames) % 8, nullptr, &overshoot, 0.6f, 1, 0, std::nullopt)
                    .Subscribe([](Rx::Unit) {}));
        }
        fixture.Step();
        if (fixture.subscriptions.size() > 200) {
            fixture.subscriptions.clear();
        }
    }

    Engine::Testing::RenderFixture& Render() { return fixture.render; }

    ReelFixture fixture;
    const Engine::AnimationCurve overshoot{{{0, 0}, {0.8f, 1.05f}, {1, 1}}};
};

void SlotReelsFrameTime(benchmark::State& state) {
    Benchmarks::MeasureFrameTimes(state, AllFrames,
                                  [](bool draw) { return std::make_unique<Machine>(draw); });
}
BENCHMARK(SlotReelsFrameTime)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"draw"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The bare floor alone, its copies and pixels measured on a cycle of the drawn reels.
void SlotReelsFrameTimeFloor(benchmark::State& state) {
    std::vector<double> copies;
    std::vector<double> pixels;
    {
        Machine machine(true);
        for (int frame = 0; frame < Tovak::Benchmarks::Runs(CycleFrames); ++frame) {
            machine.Frame(frame);
            Engine::Benchmarks::CountLastFrame(*machine.fixture.render.renderer, copies, pixels);
        }
    }
    Benchmarks::BareFloor bare(Engine::Benchmarks::Mean(copies), Engine::Benchmarks::Mean(pixels));
    for (auto _ : state) {
        bare.Draw();
    }
    state.counters["copies"] = static_cast<double>(bare.frame.Copies());
    state.counters["pixels"] = static_cast<double>(bare.frame.Pixels());
}
BENCHMARK(SlotReelsFrameTimeFloor)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tovak::SlotClient
