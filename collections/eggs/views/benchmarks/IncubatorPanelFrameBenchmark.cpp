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
#include "platform/engine/benchmarks/RawSdlFrame.h"
#include "platform/engine/benchmarks/ScreenFloors.h"

namespace Tovak::Application::Views::Testing {
namespace {

constexpr int PanelFrames = 180;
constexpr SDL_Color Background{0x24, 0x10, 0x4A, 255};

// The bare floor's frames: SDL alone copying, each frame, as many squares of rounded pictures as the frames'
// mean copies over their mean pixels.
std::vector<double> BareFrames(const std::vector<double>& copies, const std::vector<double>& pixels,
                               int frames) {
    Engine::Benchmarks::RawSdlFrame bare(1080, 1920);
    bare.AddSquares(Engine::Benchmarks::Mean(copies), Engine::Benchmarks::Mean(pixels));
    return Engine::Benchmarks::TimeFrames(frames, [&bare] { bare.Draw(Background); });
}

// The album open on the incubator, four eggs counting down in its slots, with a renderer when drawn.
struct IncubatorScreen : EggsViewsFixture {
    explicit IncubatorScreen(bool draw) {
        Give({Egg("silver", Api::EggsSilver, 60, 10.0), Egg("gold", Api::EggsGold, 90, 5.0),
              Egg("plain", Api::EggsPlain, 45, 20.0), Egg("second-silver", Api::EggsSilver, 120, 1.0)});
        eggs->hasAnyEggInProgress = true;
        album = &Album();
        if (draw) {
            renderer = std::make_unique<Engine::SceneRenderer>(f.world, *target, false);
        }
    }
    void TestBody() override {}
    using EggsViewsFixture::target;

    // The frames timed, `after` called after each outside its time, with the frame's copies and pixels kept
    // when drawn.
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
            [this, &after](int frame) {
                if (renderer) {
                    copies.push_back(static_cast<double>(renderer->LastFrame().copies));
                    pixels.push_back(static_cast<double>(renderer->LastFrame().copiedPixels));
                }
                after(frame);
            });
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
    std::vector<double> copies;
    std::vector<double> pixels;
};

void IncubatorPanelFrame(benchmark::State& state) {
    const bool draw = state.range(0) != 0;
    const int frames = Tovak::Benchmarks::Runs(PanelFrames);
    IncubatorScreen screen(draw);
    Engine::Benchmarks::ScreenRecording recording(frames);
    std::vector<double> all;
    for (auto _ : state) {
        const std::vector<double> played = screen.Play(frames, [&](int frame) {
            if (screen.renderer) {
                recording.After(static_cast<int>(all.size()) + frame, *screen.renderer, *screen.target);
            }
        });
        all.insert(all.end(), played.begin(), played.end());
    }
    if (!Tovak::Benchmarks::Smoke() && screen.Counting() == 0) {
        state.SkipWithError("no slot counted down");
    }
    state.counters["counting"] = screen.Counting();
    Engine::Benchmarks::ReportFrameTimes(state, all);
    if (draw) {
        state.counters["copies"] = Engine::Benchmarks::Mean(screen.copies);
        state.counters["pixels"] = Engine::Benchmarks::Mean(screen.pixels);
        recording.Report(state, all, BareFrames(screen.copies, screen.pixels, static_cast<int>(all.size())));
    }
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
        IncubatorScreen screen(true);
        screen.Play(Tovak::Benchmarks::Runs(60), [](int) {});
        copies = Engine::Benchmarks::Mean(screen.copies);
        pixels = Engine::Benchmarks::Mean(screen.pixels);
    }
    Engine::Benchmarks::RawSdlFrame bare(1080, 1920);
    bare.AddSquares(copies, pixels);
    for (auto _ : state) {
        bare.Draw(Background);
    }
    state.counters["copies"] = static_cast<double>(bare.Copies());
    state.counters["pixels"] = static_cast<double>(bare.Pixels());
}
BENCHMARK(IncubatorPanelFloor)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tovak::Application::Views::Testing
