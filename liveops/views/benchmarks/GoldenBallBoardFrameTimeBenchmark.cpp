// Main-thread time per frame of the golden ball drop's pop-up while its balls fall: the pop-up over the
// views' scripted event (the balance enough for every drop, the multiplier x1), a drop from each tube in
// turn, 3 s of frames on the clock moved 1/60 s a frame, then the drop ended as the service ends it. Headless
// without drawing (draw 0) and with drawing to the off-screen surface (draw 1); the counters give the frames'
// mean, median, 95th percentile and worst in milliseconds. The drawn run gives its ratios to the replay of
// its own frames and to RawSdlFrame drawing, each frame, as many copies over as many pixels as the drawn
// pop-up's frames did on average, run as many frames after it in the same process (replay_ratio and
// bare_ratio, platform/engine/benchmarks/ScreenFloors.h).
//
//   build/bench/liveops/views/liveops_views_benchmarks --benchmark_filter=GoldenBallBoardFrameTime

#include <gtest/gtest.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "liveops/views/tests/GoldenBallDropPopUpFixture.h"
#include "platform/core/benchmarks/Smoke.h"
#include "platform/engine/benchmarks/ScreenMeasure.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Views::Testing {
namespace {

constexpr int DropFrames = 180;
constexpr int Tubes = 3;

// The drop pop-up opened over the scripted event, with a renderer when drawn.
struct BoardScreen : Application::Views::Testing::EventViewsFixture {
    explicit BoardScreen(bool draw) {
        Core::Random::Shared().Reseed(11);
        model->balance = 1000000;
        container.Bind<Application::IGoldenBallDropViewModel>().FromInstance(
            std::static_pointer_cast<Application::IGoldenBallDropViewModel>(model));
        container.Bind<Application::IGoldenBallDropRewardViewModel>().FromInstance(
            std::static_pointer_cast<Application::IGoldenBallDropRewardViewModel>(rewards));
        view = &Instantiate<GoldenBallDropPopupView>(GoldenBallDropPopUpTemplate::Build());
        view->Open();
        Wait(0.5);
        if (draw) {
            renderer = std::make_unique<Engine::SceneRenderer>(f.world, screen.Target(), false);
        }
    }
    // One drop from the tube, its frames timed, `after` called after each outside its time; then the drop
    // ended, as the service ends it once its report is answered.
    template <class After>
    std::vector<double> Drop(int tube, int frames, After&& after) {
        view->_dropBallButtons[static_cast<std::size_t>(tube)]->OnClick().Raise();
        std::vector<double> ms = Engine::Benchmarks::TimeFrames(
            frames,
            [this] {
                f.driver.Step();
                if (renderer) {
                    renderer->DrawFrame();
                }
            },
            after);
        model->onGameReset.Raise(false);
        return ms;
    }

    std::shared_ptr<EventModel> model = std::make_shared<EventModel>();
    std::shared_ptr<Application::FakeGoldenBallDropRewardViewModel> rewards =
        std::make_shared<Application::FakeGoldenBallDropRewardViewModel>();
    GoldenBallDropPopupView* view = nullptr;
    std::unique_ptr<Engine::SceneRenderer> renderer;
};

void GoldenBallBoardFrameTime(benchmark::State& state) {
    const bool draw = state.range(0) != 0;
    const int frames = Tovak::Benchmarks::Runs(DropFrames);
    BoardScreen screen(draw);
    Engine::Benchmarks::ScreenMeasure measure(frames * Tubes);
    // On show before the timed frames (the board has been open half a second before the first drop), as a
    // player has seen it: its first painting is drawn before them and given apart.
    measure.DrawFirst(screen.renderer.get());
    int tube = 0;
    for (auto _ : state) {
        measure.Add(screen.Drop(tube, frames,
                                [&](int) { measure.After(screen.renderer.get(), screen.screen.Target()); }));
        tube = (tube + 1) % Tubes;
    }
    if (!Tovak::Benchmarks::Smoke() && screen.model->landed.empty()) {
        state.SkipWithError("no ball landed");
    }
    state.counters["landed"] = static_cast<double>(screen.model->landed.size());
    measure.Report(state, {0x24, 0x10, 0x4A, 255});
}
BENCHMARK(GoldenBallBoardFrameTime)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"draw"})
    ->Iterations(Tubes)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tovak::Views::Testing
