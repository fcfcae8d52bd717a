// Main-thread time per frame of the pull-tab pop-up while a row is torn: the pop-up over the views' fake
// event with a Gold card on show, each iteration a row's strip dragged to the left over half a second (its
// bend, the paper's pieces) and let go past half, the server's winning answer a frame later, and the
// completion effect's 1.38 s played out, on the clock moved 1/60 s a frame. Headless without drawing (draw 0)
// and with drawing to the off-screen surface (draw 1); the counters give the frames' mean, median, 95th
// percentile and worst in milliseconds. The drawn run gives its ratios to the replay of its own frames and to
// RawSdlFrame drawing, each frame, as many copies over as many pixels as the drawn pop-up's frames did on
// average, run as many frames after it in the same process (replay_ratio and bare_ratio,
// platform/engine/benchmarks/ScreenFloors.h).
//
//   build/bench/liveops/views/liveops_views_benchmarks --benchmark_filter=PullTabTearingFrameTime

#include <gtest/gtest.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "liveops/views/pulltab/PullTabRowItemView.h"
#include "liveops/views/tests/PullTabPopUpFixture.h"
#include "platform/core/benchmarks/Smoke.h"
#include "platform/engine/benchmarks/ScreenMeasure.h"
#include "platform/engine/render/SceneRenderer.h"
#include "protocol/api/PullTabRowRevealResponse.pb.h"

namespace Tovak::Views::Testing {
namespace {

constexpr int DragFrames = 30;
constexpr int TearFrames = 120;
constexpr int Rows = 5;

// The pop-up on a Gold card whose rows all win, with a renderer when drawn.
struct TearingScreen : Application::Views::Testing::PullTabPopUpFixture {
    explicit TearingScreen(bool draw) {
        Deal("gold-1", Api::PullTabCardRarityGold);
        auto reply = std::make_shared<Api::PullTabRowRevealResponse>();
        *reply->mutable_row() = Row(1, true);
        *reply->mutable_payout() = reply->row().symbols();
        model->revealReply = reply;
        model->answerRevealNextFrame = true;
        view = &Open();
        if (draw) {
            renderer = std::make_unique<Engine::SceneRenderer>(f.world, screen.Target(), false);
        }
    }
    // The row's strip torn by a drag over its frames, the rest of the tear's frames for the answer and the
    // effect; each frame timed, `after` called after each outside its time.
    template <class After>
    std::vector<double> Tear(int row, int frames, After&& after) {
        PullTabRowItemView& torn = *view->RowViews(Api::PullTabCardRarityGold)[static_cast<std::size_t>(row)];
        const float from = 900;
        const float width = 780;
        torn.DragHandler().OnBeginDrag({from, 700});
        int frame = 0;
        return Engine::Benchmarks::TimeFrames(
            frames,
            [&] {
                if (frame < DragFrames) {
                    torn.DragHandler().OnDrag(
                        {from - width * 0.6F * static_cast<float>(frame + 1) / DragFrames, 700});
                } else if (frame == DragFrames) {
                    torn.DragHandler().OnEndDrag({from - width * 0.6F, 700});
                }
                ++frame;
                f.driver.Step();
                if (renderer) {
                    renderer->DrawFrame();
                }
            },
            after);
    }

    PullTabPartyPopupView* view = nullptr;
    std::unique_ptr<Engine::SceneRenderer> renderer;
};

void PullTabTearingFrameTime(benchmark::State& state) {
    const bool draw = state.range(0) != 0;
    const int frames = Tovak::Benchmarks::Runs(TearFrames);
    TearingScreen screen(draw);
    Engine::Benchmarks::ScreenMeasure measure(frames * Rows);
    // On show before the timed frames (the pop-up has been open 0.6 s before the first tear),
    // as a player has seen it: its first painting is drawn before them and given apart.
    measure.DrawFirst(screen.renderer.get());
    int row = 0;
    for (auto _ : state) {
        measure.Add(screen.Tear(row, frames,
                                [&](int) { measure.After(screen.renderer.get(), screen.screen.Target()); }));
        row = (row + 1) % Rows;
    }
    const int reveals = static_cast<int>(
        std::count_if(screen.model->calls->begin(), screen.model->calls->end(),
                      [](const std::string& call) { return call.rfind("RevealRow", 0) == 0; }));
    if (!Tovak::Benchmarks::Smoke() && reveals == 0) {
        state.SkipWithError("no row was torn");
    }
    state.counters["torn"] = static_cast<double>(reveals);
    measure.Report(state, {0x24, 0x10, 0x4A, 255});
}
BENCHMARK(PullTabTearingFrameTime)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"draw"})
    ->Iterations(Rows)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tovak::Views::Testing
