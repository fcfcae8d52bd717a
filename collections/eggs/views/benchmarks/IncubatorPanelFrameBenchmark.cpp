// Main-thread time per frame of the collections pop-up on its incubator: the album opened over the eggs
// views' fakes, its four slots holding eggs that incubate and count down, their clips playing, 3 s of frames
// on the clock moved 1/60 s a frame. Headless without drawing (draw 0) and with drawing to the off-screen
// surface (draw 1); the counters give the frames' mean, median, 95th percentile and worst in milliseconds.
// The drawn run gives its ratios to the replay of its own frames and to its bare floor run as many frames
// after it (replay_ratio and bare_ratio, platform/engine/benchmarks/ScreenFloors.h).
//
// IncubatorPanelFloor, the bare floor, is SDL alone drawing, each frame, as many copies over as many pixels
// as the drawn album's frames did on average (its "copies" and "pixels"), as RoundFrameTime's floor does.
//
//   build/bench/collections/eggs/views/collections_eggs_views_benchmarks --benchmark_filter=IncubatorPanel

#include <gtest/gtest.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "collections/eggs/views/tests/EggsViewsFixture.h"
#include "platform/core/benchmarks/Smoke.h"
#include "platform/engine/benchmarks/ScreenMeasure.h"

namespace Tovak::Application::Views::Testing {
namespace {

constexpr int PanelFrames = 180;
constexpr SDL_Color Background{0x24, 0x10, 0x4A, 255};

// The album open on the incubator, four eggs counting down in its slots, with a renderer when drawn.
struct IncubatorScreen : EggsViewsFixture {
    explicit IncubatorScreen(bool draw) {
        Give({Egg("silver", Api::EggsSilver, 60, 10.0), Egg("gold", Api::EggsGold, 90, 5.0),
              Egg("plain", Api::EggsPlain, 45, 20.0), Egg("second-silver", Api::EggsSilver, 120, 1.0)});
        eggs->hasAnyEggInProgress = true;
        album = &Album();
        if (draw) {
            renderer = std::make_unique<Engine::SceneRenderer>(f.world, screen.Target(), false);
        }
    }
    void TestBody() override {}
    using EggsViewsFixture::screen;

    // The frames timed, `after` called after each outside its time.
    template <class After>
    std::vector<double> Play(int frames, After&& after) {
        return Engine::Benchmarks::TimeFrames(
            frames,
            [this] {
                f.driver.Step();
                if (renderer) {
                    renderer->DrawFrame();
                }
            },
            after);
    }
    // The slots that show an egg counting down.
    int Counting() {
        EggsController* panel = PanelIn(*album);
        int counting = 0;
        for (std::size_t index = 0; panel != nullptr && index < panel->_incubators.size(); ++index) {
            counting += Slot(*panel, index).CurrentState() == IncubatorController::State::Incubating ? 1 : 0;
        }
        return counting;
    }

    CollectionsPopUpView* album = nullptr;
    std::unique_ptr<Engine::SceneRenderer> renderer;
};

void IncubatorPanelFrame(benchmark::State& state) {
    const bool draw = state.range(0) != 0;
    const int frames = Tovak::Benchmarks::Runs(PanelFrames);
    IncubatorScreen screen(draw);
    Engine::Benchmarks::ScreenMeasure measure(frames);
    // On show before the timed frames (the album has been open a second before the timed frames), as a player
    // has seen it: its first painting is drawn before them and given apart.
    measure.DrawFirst(screen.renderer.get());
    for (auto _ : state) {
        measure.Add(
            screen.Play(frames, [&](int) { measure.After(screen.renderer.get(), screen.screen.Target()); }));
    }
    if (!Tovak::Benchmarks::Smoke() && screen.Counting() == 0) {
        state.SkipWithError("no slot counted down");
    }
    state.counters["counting"] = screen.Counting();
    measure.Report(state, Background);
}
BENCHMARK(IncubatorPanelFrame)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"draw"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The bare floor alone, its copies and pixels measured on a second of the drawn album's frames.
void IncubatorPanelFloor(benchmark::State& state) {
    double copies = 0;
    double pixels = 0;
    {
        const int frames = Tovak::Benchmarks::Runs(60);
        IncubatorScreen screen(true);
        Engine::Benchmarks::ScreenMeasure measure(frames);
        screen.Play(frames, [&](int) { measure.After(screen.renderer.get(), screen.screen.Target()); });
        copies = measure.Copies();
        pixels = measure.Pixels();
    }
    Engine::Benchmarks::RunBareFloor(state, copies, pixels, Background);
}
BENCHMARK(IncubatorPanelFloor)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tovak::Application::Views::Testing
